// Construction, declared events, tags and records, and the editor's line endings of the grid base.
#include "grid/ListboxClass.h"

#include "platform/Text.h"
#include "platform/TextEdit.h"

using platform::Variant;

namespace grid {

ListboxClass::ListboxClass(QWidget* parent) : platform::Listbox(parent) {}

ListboxClass::ListboxClass(const QString& text, bool hierarchical, QWidget* parent)
    : platform::Listbox(parent) {
    SetHierarchical(hierarchical);
    if (hierarchical) {
        // The platform's own AddFolder and AddRow are named outright, so the first row does not
        // pass through this class's overrides. Virtual calls made during construction stop at this
        // class, and classEvents is still empty, so the folder's record is a plain RowInfo even
        // when a subclass overrides RaiseMakeRowTag.
        platform::Listbox::AddFolder(text);
        GetAssignRowTagSubclass(LastIndex())->NodeType = NodeFolder;
    } else {
        platform::Listbox::AddRow(text);
    }
}

ListboxClass::~ListboxClass() = default;

ListboxClass::WinVersions ListboxClass::WinVersion() {
    static const WinVersions version = WinVersionCurrent;
    return version;
}

// --- declared events
// ------------------------------------------------------------------------------

bool ListboxClass::RaiseCellBackgroundPaint(platform::Graphics& g, int row, int column) {
    return classEvents.CellBackgroundPaint ? classEvents.CellBackgroundPaint(g, row, column)
                                           : false;
}

bool ListboxClass::RaiseCellTextPaint(platform::Graphics& g, int row, int column, int x, int y,
                                      int& VertAlign, int& VertOffset, int& LineSpacing) {
    // The three placement values go by reference, so a handler can change them and still return
    // false to leave the drawing to the grid.
    return classEvents.CellTextPaint
               ? classEvents.CellTextPaint(g, row, column, x, y, VertAlign, VertOffset, LineSpacing)
               : false;
}

std::shared_ptr<RowInfo> ListboxClass::RaiseMakeRowTag(int row) {
    return classEvents.MakeRowTag ? classEvents.MakeRowTag(row) : nullptr;
}

std::shared_ptr<ItemInfo> ListboxClass::RaiseMakeCellTag(int row, int column) {
    return classEvents.MakeCellTag ? classEvents.MakeCellTag(row, column) : nullptr;
}

void ListboxClass::RaiseExpandRow(int row) {
    if (classEvents.ExpandRow) classEvents.ExpandRow(row);
}

void ListboxClass::RaiseOpen() {
    if (classEvents.Open) classEvents.Open();
}

bool ListboxClass::RaiseKeyDown(const QString& key) {
    return classEvents.KeyDown ? classEvents.KeyDown(key) : false;
}

bool ListboxClass::RaiseSupressTextPaint(int row, int column) {
    return classEvents.SupressTextPaint ? classEvents.SupressTextPaint(row, column) : false;
}

bool ListboxClass::RaiseCellClick(int row, int column, int x, int y) {
    return classEvents.CellClick ? classEvents.CellClick(row, column, x, y) : false;
}

void ListboxClass::RaiseCellLostFocus(int row, int column) {
    if (classEvents.CellLostFocus) classEvents.CellLostFocus(row, column);
}

bool ListboxClass::RaiseCellKeyDown(int row, int column, const QString& key) {
    return classEvents.CellKeyDown ? classEvents.CellKeyDown(row, column, key) : false;
}

// --- platform events
// ------------------------------------------------------------------------------

void ListboxClass::OnOpen() {
    RaiseOpen();
}

void ListboxClass::OnCellLostFocus(int row, int column) {
    // Text pasted or typed may carry any kind of line ending; cells keep the platform's own.
    SetCell(row, column, platform::ReplaceLineEndings(Cell(row, column), platform::EndOfLine()));
    // Raised after the text is stored again, so a handler that reads the cell finds the converted
    // line endings.
    RaiseCellLostFocus(row, column);
}

bool ListboxClass::OnCellKeyDown(int row, int column, const QString& key) {
    ExpandAll = false;
    platform::TextEdit* editor = platform::Listbox::ActiveCell();
    ApplyLineEndPolicy(editor);
    // Character 13 is Return. In a text area that is not multi-line it is turned into a line
    // ending at the selection and used up, so CellKeyDown is not raised for it. In other cases,
    // including no active editor, the key goes on to the handler.
    if (AcceptLineEnds && !key.isEmpty() && key.at(0).unicode() == 13 && editor &&
        editor->IsTextArea() && !editor->MultiLine()) {
        editor->SetSelText(platform::EndOfLine());
        return true;
    }
    return RaiseCellKeyDown(row, column, key);
}

void ListboxClass::OnCellGotFocus(int row, int column) {
    ApplyLineEndPolicy(platform::Listbox::ActiveCell());
    platform::Listbox::OnCellGotFocus(row, column);
}

void ListboxClass::EditCell(int row, int column) {
    // The editor has to be opened first; ActiveCell is asked for it afterwards.
    platform::Listbox::EditCell(row, column);
    ApplyLineEndPolicy(platform::Listbox::ActiveCell());
}

void ListboxClass::ApplyLineEndPolicy(platform::TextEdit* edit) const {
    if (!edit) return;
    // Both flags are assigned in either case, so true switches them on just as false switches them
    // off. AcceptLineEnds is a plain field that can change without notice, which is why the policy
    // is applied again on editing, on focus and on each key.
    edit->AcceptsLineEnds = AcceptLineEnds;
    edit->AcceptsTabs = AcceptLineEnds;
}

// --- tags
// -----------------------------------------------------------------------------------------

Variant ListboxClass::RealCellTag(int row, int column) const {
    if (row >= ListCount()) return {};
    return platform::Listbox::CellTag(row, column);
}

void ListboxClass::SetRealCellTag(int row, int column, const Variant& tag) {
    platform::Listbox::SetCellTag(row, column, tag);
}

Variant ListboxClass::RealRowTag(int row) const {
    return platform::Listbox::RowTag(row);
}

void ListboxClass::SetRealRowTag(int row, const Variant& tag) {
    platform::Listbox::SetRowTag(row, tag);
}

Variant ListboxClass::CellTag(int row, int column) const {
    const Variant raw = platform::Listbox::CellTag(row, column);
    // A cell holds either the user's bare value or an ItemInfo with that value in its Tag; callers
    // get the same value both ways.
    if (auto record = raw.As<ItemInfo>()) return record->Tag;
    return raw;
}

void ListboxClass::SetCellTag(int row, int column, const Variant& tag) {
    // A record passed in replaces whatever the cell holds. Any other value goes into the Tag of an
    // existing record, so the rest of that record survives, and is stored bare when there is none.
    // Setting 7 on a cell with a record changes only record->Tag.
    if (tag.Is<ItemInfo>()) {
        SetRealCellTag(row, column, tag);
        return;
    }
    if (auto record = RealCellTag(row, column).As<ItemInfo>()) {
        record->Tag = tag;
        return;
    }
    SetRealCellTag(row, column, tag);
}

Variant ListboxClass::RowTag(int row) const {
    const Variant raw = RealRowTag(row);
    if (auto record = raw.As<RowInfo>()) return record->Tag;
    return raw;
}

void ListboxClass::SetRowTag(int row, const Variant& tag) {
    // An existing record is kept and only its Tag changes; without one the value is stored bare.
    // No record is created here, that is left to GetAssignRowTagSubclass.
    if (auto record = RealRowTag(row).As<RowInfo>()) {
        record->Tag = tag;
        return;
    }
    SetRealRowTag(row, tag);
}

std::shared_ptr<RowInfo> ListboxClass::GetAssignRowTagSubclass(int row) {
    const Variant raw = RealRowTag(row);
    if (auto record = raw.As<RowInfo>()) return record;
    auto record = RaiseMakeRowTag(row);
    // With no handler, or one that returns null, a plain record is used, so the result is never
    // null.
    if (!record) record = std::make_shared<RowInfo>();
    // The bare value moves into the record before the record takes its place, so RowTag gives the
    // same answer before and after: a row tagged "A" still reads "A". This overwrites a Tag the
    // handler may have set.
    record->Tag = raw;
    SetRealRowTag(row, record);
    return record;
}

std::shared_ptr<ItemInfo> ListboxClass::GetAssignCellTagSubclass(int row, int column) {
    // Past the last row this reads nil, so the record would start with a nil Tag.
    const Variant raw = RealCellTag(row, column);
    if (auto record = raw.As<ItemInfo>()) return record;
    auto record = RaiseMakeCellTag(row, column);
    if (!record) record = std::make_shared<ItemInfo>();
    record->Tag = raw;
    SetRealCellTag(row, column, record);
    return record;
}

std::shared_ptr<ItemInfo> ListboxClass::NewCellTagSubclass() {
    // The new record is handed back without being stored in any cell; attaching it is up to the
    // caller.
    auto record = RaiseMakeCellTag(-1, -1);
    return record ? record : std::make_shared<ItemInfo>();
}

std::shared_ptr<RowInfo> ListboxClass::NewRowTagSubclass() {
    auto record = RaiseMakeRowTag(-1);
    return record ? record : std::make_shared<RowInfo>();
}

} // namespace grid
