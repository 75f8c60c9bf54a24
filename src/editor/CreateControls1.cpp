// The patchbay face with the label strips and jack rows, the notes and client fields, and the
// main toolbar band with the font menu and the four spacing fields.
#include "editor/ContainerControl1.h"

namespace {

constexpr platform::Color White = platform::RGB(255, 255, 255);
constexpr platform::Color Black = platform::RGB(0, 0, 0);

// Changes a copy of the palette and sets it back, since editing the copy alone has no effect on
// the widget. As no colour group is named, Qt applies both colours to the active, inactive and
// disabled states alike.
void SetColors(QWidget* w, platform::Color text, platform::Color back) {
    QPalette p = w->palette();
    p.setColor(QPalette::Text, platform::ToQColor(text));
    p.setColor(QPalette::Base, platform::ToQColor(back));
    w->setPalette(p);
}

// A jack row: one painted row of patch points, 30 high, without columns until the label layout
// gives it some. Disabled, so it takes no clicks and no keys.
void SetUpJackRow(platform::Listbox* row) {
    row->SetBorder(false);
    row->SetHasHeading(false);
    row->SetColumnCount(0);
    row->SetGridLinesHorizontal(platform::BorderNone);
    row->SetGridLinesVertical(platform::BorderNone);
    // The row height equals the 30 pixels the callers give the whole list, so one row fills it.
    // Change the two together.
    row->SetDefaultRowHeight(30);
    row->setFont(ContainerControl1::SystemFont(0, true));
    row->SetScrollBarVertical(false);
    row->SetScrollBarHorizontal(false);
    row->setFocusPolicy(Qt::NoFocus);
    row->setEnabled(false);
    // Where no jack is painted the face shows through.
    row->setAutoFillBackground(false);
    // A scroll area draws its contents on its viewport, so the list and the viewport both have to
    // stop filling their background.
    row->viewport()->setAutoFillBackground(false);
    // With this attribute on, Qt takes the viewport to paint all its pixels and does not draw the
    // face beneath it first; unpainted spots could then show stale pixels.
    row->viewport()->setAttribute(Qt::WA_OpaquePaintEvent, false);
}

// A label strip: 48 columns and no rows until the start-up and the label layout fill it.
void SetUpStrip(grid::ListboxMergable* strip) {
    strip->SetBorder(true);
    // The same count as the text "48" that TextFieldPoints starts with below.
    strip->SetColumnCount(48);
    strip->SetHasHeading(false);
    strip->SetGridLinesHorizontal(platform::BorderNone);
    strip->SetGridLinesVertical(platform::BorderNone);
    strip->SetDefaultRowHeight(-1);
    strip->setFont(ContainerControl1::SystemFont(10, false));
    strip->SetScrollBarVertical(false);
    strip->SetScrollBarHorizontal(false);
    // Each column sits over its jack: a strip never scrolls sideways.
    strip->SetHorizontalScrolling(false);
    strip->SetHierarchical(false);
    strip->BackColor = 0;
    strip->AltBackColor = 0;
    strip->WrapByDefault = true;
    // Index 0 would name a real row or column, so -1 stands for no current cell; the strip has no
    // rows yet at this point.
    strip->CurrentRow = -1;
    strip->CurrentColumn = -1;
}

} // namespace

// Makes the face before the rows and strips on it, and each strip before the edit field that is
// constructed from it. It must run before _CreateControls2, which fetches the toolbar band made
// here. Positions are again in window coordinates: the face is at 1, 145, so a jack row at 105,
// 252 lies 104, 107 inside it.
void ContainerControl1::_CreateControls1() {
    using platform::TextAlignCenter;
    using platform::TextAlignLeft;

    // The patchbay face and what lies on it
    auto* face = AddCanvas(QStringLiteral("CanvasPatchbay"), this, 1, 145, 1940, 351,
                           QStringLiteral("PatchbayBlack2"), true);

    auto* jacks = Add(QStringLiteral("GridListPatchPoints"), new platform::Listbox(face));
    // Strip and jack row share left 105 and width 1665, so their columns can line up. The upper
    // strip ends at 202 + 50 = 252, where this row begins; the lower strip ends at 327 + 50 = 377,
    // where the second row begins.
    platform::SetBounds(jacks, 105, 252, 1665, 30);
    SetUpJackRow(jacks);
    // The handler returns the method's result to the list. Keep the return: the list asked the
    // question and gets its answer this way.
    jacks->platformEvents.CellBackgroundPaint = [this, jacks](platform::Graphics& g, int row,
                                                              int column) {
        return GridListPatchPoints_CellBackgroundPaint(*jacks, g, row, column);
    };
    auto* jacks2 = Add(QStringLiteral("GridListPatchPoints2"), new platform::Listbox(face));
    platform::SetBounds(jacks2, 105, 377, 1665, 30);
    SetUpJackRow(jacks2);
    jacks2->platformEvents.CellBackgroundPaint = [this, jacks2](platform::Graphics& g, int row,
                                                                int column) {
        return GridListPatchPoints2_CellBackgroundPaint(*jacks2, g, row, column);
    };

    auto* bayButton = AddToolButton(QStringLiteral("ToolButtonSmallRecall1"), face, 54, 150, 105,
                                    25, QStringLiteral("ButtonPatchbayNumber"), false,
                                    QStringLiteral("Recall Listed Patchbay Label"));
    QM_TOOL_BUTTON_EVENTS(ToolButtonSmallRecall1);
    auto* bayCaption = AddLabel(QStringLiteral("LabelCurrentBay"), bayButton, 80, 152, 75, 20,
                                QStringLiteral("Patchbay 1"), 12, false, TextAlignLeft,
                                platform::RGB(205, 205, 205));
    bayCaption->Open = [this, bayCaption] { LabelCurrentBay_Open(*bayCaption); };

    auto* strip2 = Add(QStringLiteral("GridList2"), new grid::ListboxMergable(face));
    platform::SetBounds(strip2, 105, 327, 1665, 50);
    SetUpStrip(strip2);
    // The field takes its strip in the constructor, so the strip has to exist first. Its top of
    // 335 lies eight pixels below the strip's, as 210 does against 202 for the other pair.
    auto* field2 = Add(QStringLiteral("MergedLBEF2"), new grid::MergedLBEF(strip2, false));
    platform::SetBounds(field2, 234, 335, 80, 22);
    field2->SetMultiLine(false);

    auto* strip = Add(QStringLiteral("GridList"), new grid::ListboxMergable(face));
    platform::SetBounds(strip, 105, 202, 1665, 50);
    SetUpStrip(strip);
    auto* field1 = Add(QStringLiteral("MergedLBEF1"), new grid::MergedLBEF(strip, false));
    platform::SetBounds(field1, 234, 210, 80, 22);
    field1->SetMultiLine(false);

    // Notes and client name, below the face
    auto* notes = Add(QStringLiteral("TextPatchbayNotes"), new platform::TextArea(this));
    platform::SetBounds(notes, 195, 538, 400, 130);
    notes->SetMultiLine(true);
    notes->SetScrollBarVertical(true);
    notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    notes->setFrameShape(QFrame::NoFrame);
    SetColors(notes, Black, platform::RGB(240, 240, 240));
    notes->setFont(SystemFont(0, false));
    // A click gives the notes the focus, but the Tab key passes them by.
    notes->setFocusPolicy(Qt::ClickFocus);
    AddLabel(QStringLiteral("CientNotesLabel"), this, 90, 539, 101, 20,
             QStringLiteral("Patchbay Notes :"), 0, false, TextAlignLeft, White);
    // Left and width match the notes, so the two fields form one column. Their labels end at 90 +
    // 101 = 191, four pixels before it.
    auto* client = AddTextField(QStringLiteral("TextClientName"), this, 195, 500, 400, 25);
    client->SetBorder(true);
    client->SetBold(true);
    client->SetBackColor(platform::RGB(240, 240, 240));
    client->SetTextColor(Black);
    client->SetAlignment(TextAlignLeft);
    AddLabel(QStringLiteral("CientNameLabel"), this, 90, 503, 101, 20,
             QStringLiteral("Client Project :"), 0, false, TextAlignLeft, White);

    // The main toolbar band
    auto* toolbar = AddCanvas(QStringLiteral("CanvasToolBar"), this, 0, 0, 1920, 70,
                              QStringLiteral("GreyBackground"), false);
    auto* fonts = AddPopupMenu(QStringLiteral("FontMenu"), toolbar, 944, 9, 124, 25, 11, true,
                               QStringLiteral("Change Font"));
    // The first entry is chosen while Change is still unset, so building the menu cannot run
    // FontMenu_Change.
    fonts->SetListIndexWithoutChange(0);
    fonts->Open = [this, fonts] { FontMenu_Open(*fonts); };
    fonts->Change = [this, fonts] { FontMenu_Change(*fonts); };
    AddSeparator(QStringLiteral("Separator5"), toolbar, 106, 6, 1, 56);
    AddSeparator(QStringLiteral("Separator1"), toolbar, 388, 6, 1, 56);

    // The four fields form a grid, with lefts 201 and 286 and tops 9 and 38. The "48" entry, for
    // example, becomes a 39 x 25 field in the right column's upper row. TextFieldGaps starts empty
    // rather than at 0, which code reading a number from it has to allow for.
    const struct {
        const char* name;
        int left, top;
        const char* text;
        const char* help;
    } spacingFields[] = {{"TextFieldGaps", 286, 38, "", "Space Between Groups"},
                         {"TextFieldPoints", 286, 9, "48", "TT Points Per Row"},
                         {"TextFieldWidth", 201, 38, "7", "Width Between Patch Points"},
                         {"TextFieldHeight", 201, 9, "8", "Label Height"}};
    for (const auto& s : spacingFields) {
        auto* f = AddTextField(QLatin1String(s.name), toolbar, s.left, s.top, 39, 25);
        f->SetBorder(true);
        f->SetAlignment(TextAlignCenter);
        f->SetBold(true);
        f->SetBackColor(platform::RGB(232, 232, 232));
        f->SetTextColor(Black);
        f->SetText(QLatin1String(s.text));
        f->setToolTip(QLatin1String(s.help));
    }

    AddSeparator(QStringLiteral("Separator2"), toolbar, 491, 6, 1, 56);
    AddSeparator(QStringLiteral("Separator6"), toolbar, 1135, 9, 1, 56);
    // AddSeparator returns the control it made, which lets this one be disabled in the same
    // statement.
    AddSeparator(QStringLiteral("Separator4"), toolbar, 858, 6, 1, 56)->setEnabled(false);
    // Each picture stands six pixels left of its field: 165 + 30 = 195 against 201, and 250 + 30 =
    // 280 against 286.
    AddCanvas(QStringLiteral("CanvasWidth"), toolbar, 165, 35, 30, 30, QStringLiteral("Width"),
              true);
    AddCanvas(QStringLiteral("CanvasHeight"), toolbar, 165, 7, 30, 30, QStringLiteral("Height"),
              true);
    AddCanvas(QStringLiteral("CanvasPoints"), toolbar, 250, 7, 30, 30, QStringLiteral("Points"),
              true);
    AddCanvas(QStringLiteral("CanvasGaps"), toolbar, 250, 35, 30, 30, QStringLiteral("Groups"),
              true);
}
