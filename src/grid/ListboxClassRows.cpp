// Hierarchical rows of the grid base: records of rows added while a folder expands, the
// connection codes of the tree lines, and expansion by key and click.
#include "grid/ListboxClass.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"
#include "platform/TextEdit.h"

#include <QMouseEvent>

namespace grid {

using platform::Listbox;

// --- adding rows
// ----------------------------------------------------------------------------------

void ListboxClass::ApplyConnectionRule(const std::shared_ptr<RowInfo>& child) {
    // Needs a non-empty ParentStack. The child copies the parent's levels and adds one of its own.
    // Under a parent at Indent 1 that is a last child, the list becomes ConnectNone,
    // ConnectThrough: no line continues below that parent, while the child's own level stays
    // provisional until SettleChildren runs.
    const RowInfo& parent = *ParentStack.back();
    child->Indent = parent.Indent + 1;
    if (child->Indent == 1) {
        child->ConnectionList.assign(1, ConnectThrough);
        return;
    }
    // A folder inserted at an indent has no list of its own; its unknown levels draw no line.
    std::vector<quint8> inherited = parent.ConnectionList;
    if (int(inherited.size()) < parent.Indent) inherited.resize(size_t(parent.Indent), ConnectNone);
    const size_t n = inherited.size() - 1;
    std::vector<quint8> list(n + 2, ConnectThrough);
    for (size_t i = 0; i <= n; ++i) {
        list[i] = inherited[i];
    }
    // Replaces the parent's own code, which may be ConnectLast: copied as it is, it would draw a
    // half line beside each child.
    list[n] = parent.IsLastChild ? ConnectNone : ConnectThrough;
    child->ConnectionList = std::move(list);
}

void ListboxClass::AddRow(const QStringList& texts) {
    Listbox::AddRow(texts);
    // Rows added outside an expansion get no record here. Those added by an expand handler become
    // leaves under the folder on top of ParentStack. The platform's row has to exist first,
    // because LastIndex is used to find it.
    if (!Hierarchical() || ParentStack.empty()) return;
    auto record = GetAssignRowTagSubclass(LastIndex());
    record->NodeType = NodeLeaf;
    ApplyConnectionRule(record);
}

void ListboxClass::AddRow(const QString& text) {
    AddRow(QStringList{text});
}

void ListboxClass::AddFolder(const QString& text) {
    if (!Hierarchical()) {
        Listbox::AddRow(text);
        return;
    }
    Listbox::AddFolder(text);
    auto record = GetAssignRowTagSubclass(LastIndex());
    record->NodeType = NodeFolder;
    // A top-level folder still gets its record, but without a parent there are no connection codes
    // to work out.
    if (!ParentStack.empty()) ApplyConnectionRule(record);
}

void ListboxClass::InsertRow(int row, const QString& text, int indent) {
    Listbox::InsertRow(row, text, indent);
    // The indent alone is recorded, without connection codes; SettleChildren extends the list when
    // the enclosing folder's expansion ends.
    if (Hierarchical() && indent != 0) GetAssignRowTagSubclass(LastIndex())->Indent = indent;
}

void ListboxClass::InsertFolder(int row, const QString& text, int indent) {
    Listbox::InsertFolder(row, text, indent);
    if (!Hierarchical()) return;
    auto record = GetAssignRowTagSubclass(LastIndex());
    record->NodeType = NodeFolder;
    record->Indent = indent;
}

// Goes straight to the platform and makes no record. A folder created this way gets one in
// OnExpandRow when it is first expanded.
void ListboxClass::RealInsertRow(int row, const QString& text, int indent) {
    Listbox::InsertRow(row, text, indent);
}

void ListboxClass::RealInsertFolder(int row, const QString& text, int indent) {
    Listbox::InsertFolder(row, text, indent);
}

void ListboxClass::RealAddRow(const QString& text) {
    Listbox::AddRow(text);
}

int ListboxClass::RowDepth(int row) const {
    return Listbox::RowDepth(row);
}

bool ListboxClass::RowIsFolder(int row) const {
    return Listbox::RowIsFolder(row);
}

void ListboxClass::SetRowIsFolder(int row, bool folder) {
    if (!Hierarchical() || folder == Listbox::RowIsFolder(row)) return;
    // NodeType and the platform's folder flag must change together: the tree lines and the key
    // handler go by NodeType, the check above by the flag.
    GetAssignRowTagSubclass(row)->NodeType = folder ? NodeFolder : NodeLeaf;
    Listbox::SetRowIsFolder(row, folder);
    InvalidateCell(row, -1);
}

// --- expansion
// ------------------------------------------------------------------------------------

void ListboxClass::OnExpandRow(int row) {
    auto folder = RealRowTag(row).As<RowInfo>();
    if (!folder) {
        // A folder made without its record (straight through the platform) still expands.
        folder = GetAssignRowTagSubclass(row);
        folder->NodeType = NodeFolder;
        folder->Indent = RowDepth(row);
    }
    // While the handler runs, AddRow and AddFolder take the top of this stack as their parent. A
    // handler that expands another row pushes that folder on top, so nested expansions keep their
    // parents apart.
    ParentStack.push_back(folder);
    {
        // Pop on every way out: a handler that throws must not leave its folder as the parent
        // of every row added later.
        struct Pop {
            std::vector<std::shared_ptr<RowInfo>>& stack;
            ~Pop() { stack.pop_back(); }
        } pop{ParentStack};
        RaiseExpandRow(row);
    }
    // Runs after the handler, because which child is last is known only when all of them have been
    // added.
    SettleChildren(row, folder);
}

void ListboxClass::SettleChildren(int row, const std::shared_ptr<RowInfo>& folder) {
    const int J = folder->Indent;
    int last = ListCount() - 1;
    auto indentOf = [&](int k) {
        auto record = RealRowTag(k).As<RowInfo>();
        return record ? record->Indent : 0;
    };
    int lastChild = -1;
    // Deeper rows belong to children that are already open and are passed over. The first row at
    // the folder's level or above ends the subtree, and a row without a record counts as indent 0.
    for (int k = row + 1; k <= last; ++k) {
        const int indent = indentOf(k);
        if (indent == J + 1)
            lastChild = k;
        else if (indent < J + 1)
            break;
    }
    if (lastChild < 0) {
        folder->HasChildren = false;
        return;
    }
    bool connected = false;
    // Walks upward, so the lowest child that is not inhibited gets ConnectLast and the ones above
    // it ConnectThrough. With children A and B where B is inhibited, B gets ConnectNone and A
    // ConnectLast; both have IsLastChild set.
    for (int k = lastChild; k > row; --k) {
        auto child = RealRowTag(k).As<RowInfo>();
        if (!child || child->Indent > J + 1) continue;
        if (child->Indent <= J) break;
        // A child inserted at an indent has no list yet; give it the level it needs.
        if (int(child->ConnectionList.size()) <= J)
            child->ConnectionList.resize(size_t(J) + 1, ConnectNone);
        if (connected) {
            child->IsLastChild = false;
            child->ConnectionList[size_t(J)] = ConnectThrough;
        } else {
            child->IsLastChild = true;
            if (child->InhibitParentConnection) {
                child->ConnectionList[size_t(J)] = ConnectNone;
            } else {
                child->ConnectionList[size_t(J)] = ConnectLast;
                connected = true;
            }
        }
    }
    // Stays false when each direct child is inhibited, so DrawHierLines draws no line down from
    // the folder.
    folder->HasChildren = connected;

    if (!ExpandAll) return;
    for (int k = row + 1; k <= last; ++k) {
        auto record = RealRowTag(k).As<RowInfo>();
        if (!record) continue;
        if (record->Indent <= J) break;
        SetExpanded(k, true);
        // Opening a row can insert rows below it. Reading the count again brings those into this
        // walk; with the old bound the end of the subtree would be missed.
        last = ListCount() - 1;
    }
}

void ListboxClass::ExpandFully(int row) {
    if (!Hierarchical()) return;
    // The flag carries the request into SettleChildren, which opens the subtree. On the early
    // return below it stays set, since the running expansion has yet to read it; the next key
    // press or click clears it.
    ExpandAll = true;
    // Inside an expansion, the running one opens its subtree when its handler returns.
    if (!ParentStack.empty()) return;
    if (row >= 0) {
        SetExpanded(row, true);
    } else {
        // Bottom-up, so that rows an expansion inserts never shift the rows still to do.
        for (int r = ListCount() - 1; r >= 0; --r) {
            SetExpanded(r, true);
        }
    }
    ExpandAll = false;
}

void ListboxClass::CollapseAll() {
    if (!Hierarchical()) return;
    // Goes from the bottom up, so rows that vanish with a collapse lie below those still to visit.
    for (int r = ListCount() - 1; r >= 0; --r) {
        auto record = RealRowTag(r).As<RowInfo>();
        if (record && record->Indent == 0) SetExpanded(r, false);
    }
}

void ListboxClass::InhibitConnector(int row) {
    if (!Hierarchical() || !DrawNodeLines) return;
    if (ParentStack.empty())
        throw platform::UnsupportedOperationException(
            QStringLiteral("InhibitConnector May only be called from the ExpandRow Event"));
    if (RowDepth(row) == 0)
        throw platform::OutOfBoundsException(
            QStringLiteral("InhibitConnector is valid only for rows with an ident Level > 0"));
    auto record = RealRowTag(row).As<RowInfo>();
    if (!record)
        throw platform::RuntimeException(QStringLiteral(
            "Unkown Error: InhibitConnector called on Row with undefined indent leve' "));
    // Takes effect in SettleChildren, so the handler has to call this after adding the row and
    // before it returns.
    record->InhibitParentConnection = true;
}

// --- keys and clicks
// ------------------------------------------------------------------------------

bool ListboxClass::OnKeyDown(const QString& key) {
    ExpandAll = false;
    if (RaiseKeyDown(key)) return true;
    platform::TextEdit* editor = Listbox::ActiveCell();
    if (Hierarchical() && SelCount() == 1 && !(editor && editor->isVisible()))
        return HierarchicalKeyDownHandler(key, ListIndex());
    return false;
}

bool ListboxClass::HierarchicalKeyDownHandler(const QString& key, int row) {
    auto record = RealRowTag(row).As<RowInfo>();
    if (!record || record->NodeType != NodeFolder) return false;
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    if (platform::keyboard::OptionKey()) {
        if (code == 30) {
            SetExpanded(row, false);
        } else if (code == 31) {
            if (!Expanded(row)) {
                if (platform::keyboard::ShiftKey())
                    ExpandFully(row);
                else
                    SetExpanded(row, true);
            }
        } else if (platform::keyboard::AsyncKeyDown(SpaceBarKeyCode)) {
            if (Expanded(row))
                SetExpanded(row, false);
            else
                ExpandFully(row);
        }
        // With Option held, a folder row consumes the key even when none of the branches above
        // matched.
        return true;
    }
    if (code == 32) {
        SetExpanded(row, !Expanded(row));
        return true;
    }
    return false;
}

bool ListboxClass::OnCellClick(int row, int column, int x, int y) {
    ExpandAll = false;
    if (RaiseCellClick(row, column, x, y)) return true;
    // An Option-click that opens a folder opens its whole subtree.
    ExpandAll = Hierarchical() && column == 0 && platform::keyboard::OptionKey();
    return false;
}

} // namespace grid
