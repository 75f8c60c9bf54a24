#!/usr/bin/env bash
# Makes docs/editor.png, the README's picture: the Release program (build/quillmark, which ./run
# builds) started on a virtual display of its own with docs/example.lbl, photographed once its main
# window has been painted. The program runs from a temporary folder with the shipped data files,
# so the picture shows the defaults and build/ (recent files, preferences, recovery copies) is left
# alone. Usage: scripts/screenshot.sh [output.png]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/editor.png}
program=build/quillmark
example=docs/example.lbl
if [ ! -x "$program" ]; then
  echo "No $program: build the Release first (./run, or its configure and build steps)." >&2
  exit 1
fi

work=$(mktemp -d)
xvfb=""
app=""
cleanup() {
  for pid in $app $xvfb; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

mkdir "$work/program" "$work/screen"
cp "$program" data/* "$work/program/"

# The server picks a free display and writes its number once it takes connections.
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nocursor -fbdir "$work/screen" -nolisten tcp \
  3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || { cat "$work/xvfb.log" >&2; exit 1; }
  sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY

QT_QPA_PLATFORM=xcb "$work/program/quillmark" "$PWD/$example" >"$work/program.log" 2>&1 &
app=$!

# The main window is there once a window titled with the example's name is mapped; xwininfo
# gives its place on the screen.
geometry=""
for _ in $(seq 600); do
  kill -0 "$app" 2>/dev/null || { cat "$work/program.log" >&2; exit 1; }
  for id in $(xwininfo -root -tree 2>/dev/null | awk '/"[^"]*example\.lbl[^"]*"/ {print $1}'); do
    if xwininfo -id "$id" | grep -q "Map State: IsViewable"; then
      geometry=$(xwininfo -id "$id" | awk '
        /Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
        /^ *Width:/ {w = $NF} /^ *Height:/ {h = $NF} END {print x, y, w, h}')
      break
    fi
  done
  [ -n "$geometry" ] && break
  sleep 0.1
done
[ -n "$geometry" ] || { echo "The main window did not appear." >&2; exit 1; }

# Painted: the window's part of the screen is not blank and stays the same between two looks.
read -r left top width height <<<"$geometry"
python3 - "$work/screen/Xvfb_screen0" "$out" "$left" "$top" "$width" "$height" <<'PY'
import struct, sys, time, zlib

screen, out = sys.argv[1], sys.argv[2]
x, y, w, h = map(int, sys.argv[3:7])

def region():
    with open(screen, "rb") as f:
        data = f.read()
    # An XWD file: a header of big-endian 32-bit fields, the window name, a colour map, pixels.
    fields = struct.unpack(">25I", data[:100])
    header, depth, bpp, bpl, ncolors = fields[0], fields[3], fields[11], fields[12], fields[19]
    if depth != 24 or bpp != 32:
        sys.exit(f"unexpected screen format: depth {depth}, {bpp} bits a pixel")
    start = header + 12 * ncolors
    rows = []
    for r in range(y, y + h):
        line = data[start + r * bpl + 4 * x : start + r * bpl + 4 * (x + w)]
        # Each pixel is B, G, R, unused (little-endian 0x00RRGGBB).
        rgb = bytearray(3 * w)
        rgb[0::3], rgb[1::3], rgb[2::3] = line[2::4], line[1::4], line[0::4]
        rows.append(bytes(rgb))
    return rows

before, deadline = None, time.monotonic() + 60
while True:
    now = region()
    if now == before and len(set(now)) > 1:
        break
    if time.monotonic() > deadline:
        sys.exit("The main window was not painted within a minute.")
    before = now
    time.sleep(0.5)

def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

raw = b"".join(b"\0" + row for row in now)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
with open(out, "wb") as f:
    f.write(png)
print(f"{out}: {w} x {h}")
PY
