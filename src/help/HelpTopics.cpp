// The command topics of the help page: one icon (the editor's own picture) and one line of text a
// command, in two columns, each column of icons on a light frame.
#include "help/ContainerControlHelp.h"

#include <QRect>
#include <algorithm>

namespace {

// A row without an icon is a note; a row without a label is an icon beside the next row's.
struct Topic {
    // Also the name the control is registered under, so it must differ from the other names on the
    // page for Find to be clear. Null makes the row a note, and picture and iconAt are then not
    // read.
    const char* icon;
    const char* picture;
    QRect iconAt;
    // Null leaves labelAt and text unread. With a label, text must not be null, because TopicText
    // reads its first character.
    const char* label;
    QRect labelAt;
    const char* text;
    // Belongs to the icon, so it has no effect in a row without one. Rows that leave it out get
    // null and no tooltip.
    const char* tooltip = nullptr;
};

// The line break at the end puts the menu's name on a line of its own above the topic's text, so
// such a label needs height for at least two lines.
const char kInsideSpacing[] = "Found inside the Label Spacing Template Menu : \n";
const char kInsidePrinting[] = "Found inside the Printing Menu : \n";

// The left column, top to bottom.
const Topic kLeft[] = {
    {"CanvasHelp19",
     "combo_box_edit",
     {22, 389, 32, 32},
     "HelpLabel24",
     {75, 383, 375, 53},
     "Label Spacing Template Menu, which allows you to recall system patchbay labelling spacing "
     "presets or save and recall your own label spacings.\n"},
    {"CanvasSystemSpacing1",
     "computer_edit",
     {27, 440, 19, 18},
     "HelpLabel33",
     {75, 432, 385, 37},
     "@Allows selecting from pre designed patchbay spacings.",
     "System Spacing"},
    {"CanvasFonts3",
     "user_add",
     {27, 480, 19, 18},
     "HelpLabel25",
     {75, 471, 385, 37},
     "@Allows recalling and editing user preset patchbay spacings.",
     "User Spacing"},
    {"CanvasHeight1",
     "Height",
     {22, 510, 30, 30},
     "HelpLabel18",
     {75, 516, 388, 16},
     "The height of your label strip in millimeters."},
    {"CanvasWidth1",
     "Width",
     {22, 541, 30, 30},
     "HelpLabel19",
     {75, 550, 388, 16},
     "The spacing between and size of your patchpoint in millimeters.\n"},
    {"CanvasPoints1",
     "Points",
     {22, 572, 30, 30},
     "HelpLabel20",
     {75, 581, 388, 16},
     "The numberof patchpoints per row.\n"},
    {"CanvasGaps1",
     "Groups",
     {22, 603, 30, 30},
     "HelpLabel21",
     {75, 611, 388, 27},
     "Spacing in the middle between groups of patchpoints in millimeters.\n"},
    {"CanvasHelp22",
     "SingleLabel",
     {21, 646, 32, 32},
     "HelpLabel38",
     {75, 654, 385, 16},
     "Opens the Insert System Preset window."},
    {"CanvasHelp23",
     "DoubleLabel",
     {21, 679, 32, 32},
     "HelpLabel37",
     {75, 688, 385, 16},
     "Opens the Inset System Equipment window."},
    {"CanvasHelp20", "undo", {20, 724, 32, 32}, "HelpLabel36", {74, 734, 70, 16}, "Undo."},
    {"CanvasHelp21", "redo", {20, 757, 32, 32}, "HelpLabel35", {74, 768, 70, 16}, "Redo."},
    {"CanvasHelp24",
     "page_cut",
     {20, 794, 32, 32},
     "HelpLabel41",
     {74, 805, 238, 16},
     "Cut label or section of labels.\n"},
    {"CanvasHelp",
     "page_copy",
     {20, 828, 32, 32},
     "HelpLabel9",
     {74, 839, 238, 16},
     "Copy label or section of labels.\n"},
    {"CanvasHelp1",
     "page_paste",
     {20, 861, 32, 32},
     "HelpLabel10",
     {74, 870, 238, 16},
     "Paste label or section of labels.\n"},
};

// The middle column, top to bottom.
const Topic kMiddle[] = {
    {"CanvasHelp18",
     "color_swatch",
     {481, 389, 32, 32},
     "HelpLabel31",
     {536, 394, 315, 16},
     "Background label color options menu.\n"},
    {"CanvasHelp3",
     "shape_align_center",
     {481, 431, 32, 32},
     "HelpLabel12",
     {535, 435, 315, 16},
     "Merge/Unmerge label to right into pair.\n"},
    {"CanvasHelp4",
     "draw_line",
     {481, 464, 32, 32},
     "HelpLabel13",
     {535, 469, 315, 16},
     "Draw/Erase line to the left of patchpoint."},
    {nullptr,
     nullptr,
     {},
     "HelpLabel32",
     {557, 490, 293, 86},
     "You can select multiple cells using Shift-Click.\nYou then can click  Merge, Unmerge or "
     "Draw, or use RIGHT click or CONTROL click on Mac to bring up the drop down menu."},
    {"CanvasHelp7",
     "text_bold",
     {481, 565, 32, 32},
     "HelpLabel15",
     {535, 570, 315, 16},
     "Bold/Unbold currently selected text."},
    {"CanvasFontsSelect1",
     "font_go",
     {485, 598, 25, 25},
     "HelpLabel28",
     {535, 599, 315, 16},
     "Pick from a list of instaled fonts."},
    {"CanvasFontsPoints1",
     "document_font",
     {485, 624, 25, 25},
     "HelpLabel26",
     {535, 623, 315, 16},
     "Shows currently selected cell's text."},
    {"CanvasHelp6", "MenuEditFontBigger", {472, 650, 25, 25}, nullptr, {}, nullptr},
    {"CanvasHelp8",
     "MenuEditFontSmaller",
     {498, 650, 25, 25},
     "HelpLabel16",
     {535, 652, 315, 16},
     "Increase/Decrease font size by 1 point."},
    {"CanvasHelp14",
     "MenuHelp",
     {485, 676, 25, 25},
     "HelpLabel30",
     {536, 680, 315, 16},
     "Help / About."},
    {"ToolButtonPref",
     "MenuPref",
     {485, 728, 25, 25},
     "HelpLabel39",
     {536, 730, 315, 16},
     "Preferences.",
     "Preferences"},
    {"CanvasPrintingSlide",
     "PrintingSlide",
     {483, 760, 30, 30},
     "HelpLabel40",
     {536, 758, 315, 34},
     "#Move text left/right from edge when printing.\n",
     "Adjust Label Left/Right"},
    {"CanvasPrintingTop1",
     "PrintingTop",
     {483, 798, 30, 30},
     "HelpLabel23",
     {536, 794, 315, 34},
     "#Move top text down from line when printing.\n",
     "Adjust Top Text Down"},
    {"CanvasPrintingBottom1",
     "PrintingBottom",
     {483, 835, 30, 30},
     "HelpLabel22",
     {536, 833, 315, 35},
     "#Move bottom text up from line when printing.\n",
     "Adjust BottomText Up"},
};

// A text starting with "@" is found inside the spacing menu, one with "#" in the Printing menu.
QString TopicText(const char* text) {
    // Only the first character counts as a mark, and text + 1 drops it: "@Allows" becomes the
    // spacing menu's line followed by "Allows". The tables are read as Latin-1, so a character
    // outside ASCII in a UTF-8 source would come out wrong.
    if (text[0] == '@') return QLatin1String(kInsideSpacing) + QLatin1String(text + 1);
    if (text[0] == '#') return QLatin1String(kInsidePrinting) + QLatin1String(text + 1);
    return QLatin1String(text);
}

} // namespace

// The positions in the tables are counted from the page's corner, not from the parent: icons at x
// 481 belong to a frame only 60 wide that starts at 467. Moving a frame or the panel therefore
// means changing the rows as well.
void ContainerControlHelp::CreateTopics(QWidget* panel) {
    // Icons become children of the frame, but labels go on the panel. Qt clips a child to its
    // parent, and a label at x 75 lies outside the left frame, which ends at 67.
    const auto column = [&](QWidget* frame, const Topic* first, const Topic* last) {
        for (const Topic* t = first; t != last; ++t) {
            // The two halves of a row are tested separately, so a note gets just its label and an
            // icon-only row just its picture.
            if (t->icon) {
                platform::Canvas* icon =
                    AddIcon(QLatin1String(t->icon), frame, QLatin1String(t->picture), t->iconAt.x(),
                            t->iconAt.y(), t->iconAt.width(), t->iconAt.height());
                if (t->tooltip) icon->setToolTip(QLatin1String(t->tooltip));
            }
            // The two font size icons, at x 472 and 498, share the label of the second. AddText
            // may make a label taller, but the rows below keep their places, so a longer text can
            // run into the next one.
            if (t->label)
                AddText(QLatin1String(t->label), panel, t->labelAt.x(), t->labelAt.y(),
                        t->labelAt.width(), t->labelAt.height(), TopicText(t->text));
        }
    };
    // The frame must reach below its last icon, or that icon is clipped. This one ends at 899 and
    // the last icon at 893; a row added at the bottom needs a taller frame.
    column(AddFrame(QStringLiteral("Rectangle10"), panel, 7, 382, 60, 517), std::begin(kLeft),
           std::end(kLeft));
    // The same holds here: the frame ends at 870 and its last icon at 865. The selector below
    // starts at 874, which limits how far the frame can grow.
    column(AddFrame(QStringLiteral("Rectangle12"), panel, 467, 382, 60, 488), std::begin(kMiddle),
           std::end(kMiddle));

    // A picture of the patchbay selector with its caption, below the frame; it does nothing.
    platform::Canvas* selector = AddIcon(QStringLiteral("ToolButtonSmallRecall1"), panel,
                                         QStringLiteral("ButtonPatchbayNumber"), 421, 874, 105, 25);
    selector->setToolTip(QStringLiteral("Recall Listed Patchbay Label"));
    // A child of the selector, so the caption is drawn over the picture and moves with it.
    auto* bay = Add(QStringLiteral("LabelCurrentBay"), new platform::Label(selector));
    platform::SetBounds(bay, 453, 876, 65, 20);
    bay->SetTextFont(QStringLiteral("System"));
    bay->SetTextSize(12);
    bay->SetBold(false);
    bay->SetTextColor(platform::RGB(0xCD, 0xCD, 0xCD));
    bay->SetAlignment(platform::TextAlignLeft);
    bay->SetMultiline(false);
    bay->SetTransparent(true);
    // The text and font must be set before the measuring below, which reads both.
    bay->SetText(QStringLiteral("Patchbay 1"));
    // A wider system font must not cut the caption's last digit; the button has room.
    const QRect caption = bay->fontMetrics().boundingRect(QRect(0, 0, 1000, 100), 0, bay->Text());
    // Only ever widens: a caption 60 wide keeps the 65 set above, one of 70 gets 70. From x 453 to
    // the button's right edge at 526 there are 73 pixels.
    bay->resize(std::max(bay->width(), caption.width()), bay->height());
    // bay is captured by value because the local pointer is gone once this method returns. The
    // handler sets the same text that was measured above; a longer one there would not widen the
    // label.
    bay->Open = [this, bay] { LabelCurrentBay_Open(*bay); };
    AddText(QStringLiteral("HelpLabel34"), panel, 536, 869, 309, 46,
            QStringLiteral("Patchbay Selection Button :  Allows Recalling / Copying and Importing "
                           "up to 19 patchbays per project."));
}
