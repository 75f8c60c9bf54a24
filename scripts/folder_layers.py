#!/usr/bin/env python3
"""Lists the folder-to-folder includes under src/ and the layers they make.

Each edge line is `from -> to count`; -v adds the includes behind each edge. The editor's class
declaration, editor/ContainerControl1.h, is a node of its own ("editor-class"): the folders that
define its members include it without including the editor's behaviour. Exits 1 when the folders
include each other in a cycle, and names the folders of each cycle.
"""
import collections
import os
import re
import sys

EDITOR_CLASS = "editor/ContainerControl1.h"
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def node(path):
    if path == EDITOR_CLASS:
        return "editor-class"
    return path.split("/")[0] if "/" in path else "(top)"


def edges_under(root):
    edges = collections.defaultdict(list)
    for folder, _, files in os.walk(root):
        for name in files:
            if not name.endswith((".h", ".cpp")):
                continue
            path = os.path.relpath(os.path.join(folder, name), root)
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if not m or not os.path.exists(os.path.join(root, m.group(1))):
                        continue
                    a, b = node(path), node(m.group(1))
                    if a != b:
                        edges[(a, b)].append(f"{path} -> {m.group(1)}")
    return edges


def cycles(graph):
    """Strongly connected components of more than one node (Tarjan)."""
    index, low, stack, on, found = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on.add(v)
        for w in graph[v]:
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                found.append(sorted(part))

    for v in list(graph):
        if v not in index:
            visit(v)
    return found


def main():
    args = [a for a in sys.argv[1:] if a != "-v"]
    root = args[0] if args else os.path.join(os.path.dirname(__file__), "..", "src")
    edges = edges_under(root)
    graph = collections.defaultdict(set)
    for a, b in edges:
        graph[a].add(b)
        graph[b]
    for (a, b), why in sorted(edges.items()):
        print(f"{a:13} -> {b:13} {len(why)}")
        if "-v" in sys.argv:
            for line in why:
                print("     ", line)
    found = cycles(graph)
    if found:
        for part in found:
            print("cycle among:", " ".join(part))
        return 1
    layer = {}

    def height(v):
        if v not in layer:
            layer[v] = 1 + max((height(w) for w in graph[v]), default=-1)
        return layer[v]

    for v in graph:
        height(v)
    for n in sorted(set(layer.values()), reverse=True):
        print(f"layer {n}:", " ".join(sorted(v for v in layer if layer[v] == n)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
