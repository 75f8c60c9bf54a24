// The print offsets of the preview: the top and bottom text rows up and down (kept with the
// document), the whole sheet sideways (kept for the run).
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Keyboard.h"
#include "platform/Text.h"
#include "print/PrintPreviewWindow.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace {

constexpr int OffsetRow = 9; // the settings row of patchbay 1 holds the file-wide offsets
constexpr int TopOffsetColumn = 10;
constexpr int BottomOffsetColumn = 11;
constexpr int TweakMin = -128;
constexpr int TweakMax = 127;

// What the document keeps of an offset field: the number in use, or "" for an emptied field.
QString StoredText(const QString& text, int value) {
    return text.trimmed().isEmpty() ? QString() : QString::number(value);
}

} // namespace

int PrintPreviewWindow::SlideLimit() const {
    return std::max(CanvasPreview()->width(), 1);
}

void PrintPreviewWindow::OpenTweak(platform::TextField* field, int column,
                                   const QString& fallback) {
    if (!Editor()) return;
    // The default offsets a document gets here are not an edit.
    if (document::VG(OffsetRow, column).isEmpty()) document::SetVG(OffsetRow, column, fallback);
    const QScopedValueRollback loading(loading_, true);
    field->SetText(document::VG(OffsetRow, column));
    ShowValueInUse(field);
}

void PrintPreviewWindow::TextPrintingTweakTop_Open() {
    OpenTweak(TextPrintingTweakTop(), TopOffsetColumn, QStringLiteral("2"));
}

void PrintPreviewWindow::TextPrintingTweakBottom_Open() {
    OpenTweak(TextPrintingTweakBottom(), BottomOffsetColumn, QStringLiteral("-2"));
}

void PrintPreviewWindow::TextPrintingTweakSlide_Open() {
    if (!Editor()) return;
    const QScopedValueRollback loading(loading_, true);
    TextPrintingTweakSlide()->SetText(QString::number(Editor()->LeftMarginVariable));
}

void PrintPreviewWindow::TweakTyped(platform::TextField* field, int column, std::int8_t& tweak) {
    const QString text = field->Text();
    tweak = ContainerControl1::PrintTweakFromText(text);
    if (loading_) return;
    ShowIfClamped(field, tweak);
    const QString stored = StoredText(text, tweak);
    if (document::VG(OffsetRow, column) == stored) return;
    document::SetVG(OffsetRow, column, stored);
    Editor()->TitleUnsavedChanges();
    // The preview shows what a print would place, typed or stepped.
    Redraw();
}

void PrintPreviewWindow::TextPrintingTweakTop_TextChange() {
    if (ContainerControl1* editor = Editor())
        TweakTyped(TextPrintingTweakTop(), TopOffsetColumn, editor->PrintTweakTop);
}

void PrintPreviewWindow::TextPrintingTweakBottom_TextChange() {
    if (ContainerControl1* editor = Editor())
        TweakTyped(TextPrintingTweakBottom(), BottomOffsetColumn, editor->PrintTweakBottom);
}

void PrintPreviewWindow::TextPrintingTweakSlide_TextChange() {
    ContainerControl1* editor = Editor();
    if (!editor) return;
    const double v = platform::Val(TextPrintingTweakSlide()->Text());
    const double limit = SlideLimit();
    const int before = editor->LeftMarginVariable;
    editor->LeftMarginVariable = std::isnan(v) ? 0 : int(std::trunc(std::clamp(v, -limit, limit)));
    if (loading_) return;
    ShowIfClamped(TextPrintingTweakSlide(), editor->LeftMarginVariable);
    if (editor->LeftMarginVariable != before) Redraw();
}

// A number past a limit is used as that limit: the field shows the number in use at once, not
// only when Return is pressed or the focus leaves.
void PrintPreviewWindow::ShowIfClamped(platform::TextField* field, int value) {
    const double typed = platform::Val(field->Text());
    if (std::isnan(typed) || std::trunc(typed) == value) return;
    ShowValueInUse(field);
}

void PrintPreviewWindow::ShowValueInUse(platform::TextField* field) {
    ContainerControl1* editor = Editor();
    if (!editor || field->Text().trimmed().isEmpty()) return;
    int value = editor->LeftMarginVariable;
    if (field == TextPrintingTweakTop()) value = editor->PrintTweakTop;
    if (field == TextPrintingTweakBottom()) value = editor->PrintTweakBottom;
    const QString shown = QString::number(value);
    if (field->Text() == shown) return;
    // The value is in use already: showing it is no edit.
    const QScopedValueRollback loading(loading_, true);
    field->SetText(shown);
}

bool PrintPreviewWindow::IsOffsetCharacter(QChar c) {
    return c.isDigit() || c == u'.' || c == u'-';
}

bool PrintPreviewWindow::TweakField_KeyDown(platform::TextField& field, const QString& key) {
    // Every paste key pastes, through the same rule as typing (Shift+Insert names no character).
    if (platform::keyboard::PasteKey()) return false;
    if (key.size() != 1) return true;
    // Ctrl with a key is a command (Ctrl+A selects), not text.
    if (platform::keyboard::ControlKey()) return false;
    const QChar k = key.at(0);
    if (k.unicode() == 13) {
        ShowValueInUse(&field);
        field.selectAll();
        return false;
    }
    if (IsOffsetCharacter(k)) return false;
    switch (k.unicode()) {
    case 8:   // backspace
    case 127: // forward delete
    case 28:  // left arrow
    case 29:  // right arrow
    case 1:   // home
    case 4:   // end
    case 9:   // tab
        return false;
    default:
        return true;
    }
}

// An arrow step the user made: the field shows the new value, and its text change has the
// document keep it and the sheet drawn again. At a limit the arrow does nothing.
void PrintPreviewWindow::SetTweak(platform::TextField* field, int value) {
    if (value < TweakMin || value > TweakMax) return;
    field->SetText(QString::number(value));
}

void PrintPreviewWindow::UpDownArrows1_Up() {
    if (ContainerControl1* editor = Editor())
        SetTweak(TextPrintingTweakTop(), editor->PrintTweakTop + 1);
}
void PrintPreviewWindow::UpDownArrows1_Down() {
    if (ContainerControl1* editor = Editor())
        SetTweak(TextPrintingTweakTop(), editor->PrintTweakTop - 1);
}
// The up arrow moves the lower text row up, as it moves the upper one: its offset falls.
void PrintPreviewWindow::UpDownArrows2_Up() {
    if (ContainerControl1* editor = Editor())
        SetTweak(TextPrintingTweakBottom(), editor->PrintTweakBottom - 1);
}
void PrintPreviewWindow::UpDownArrows2_Down() {
    if (ContainerControl1* editor = Editor())
        SetTweak(TextPrintingTweakBottom(), editor->PrintTweakBottom + 1);
}

void PrintPreviewWindow::SlideArrows_Up() {
    ContainerControl1* editor = Editor();
    if (!editor || editor->LeftMarginVariable + 2 > SlideLimit()) return;
    TextPrintingTweakSlide()->SetText(QString::number(editor->LeftMarginVariable + 2));
}
void PrintPreviewWindow::SlideArrows_Down() {
    ContainerControl1* editor = Editor();
    if (!editor || editor->LeftMarginVariable - 2 < -SlideLimit()) return;
    TextPrintingTweakSlide()->SetText(QString::number(editor->LeftMarginVariable - 2));
}
