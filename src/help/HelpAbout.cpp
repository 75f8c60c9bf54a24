// The About panel of the help page: the logo, who makes the program and how to reach them, and
// the licence agreement. Text typed into the agreement lasts only as long as the window.
#include "help/ContainerControlHelp.h"
#include "platform/Separator.h"

#include <QPalette>

namespace {

// Ten lines in a label 150 high leave 15 pixels a line; AddText makes the label taller when the
// font needs more.
const QString kAbout = QStringLiteral("Tolvo Quillmark\n"
                                      "Patchbay label editor\n"
                                      "Tolvo Audio Software\n"
                                      "Designed by the Tolvo studio tools team\n"
                                      "\n"
                                      "Contact :\n"
                                      "support@tolvo.example\n"
                                      "www.tolvo.example\n"
                                      "\n"
                                      "Copyright Tolvo Audio Software. All rights reserved.");

// One paragraph a line.
const QString kLicence = QStringLiteral(
    "END-USER LICENCE AGREEMENT\n"
    "This agreement is between you and Tolvo Audio Software for Tolvo Quillmark, the program, its "
    "pictures, its data files and its help. By installing or using the program you accept it.\n"
    "Tolvo Audio Software grants you a licence to install and use the program on the computers "
    "you use for your own work and to print as many labels with it as you like. The labels and "
    "label files you make are yours.\n"
    "You may not sell, rent or lend the program, nor pass it on as part of another product, "
    "without written permission. You may not remove or change its copyright notices.\n"
    "The program is provided as it is, without any warranty. Tolvo Audio Software is not liable "
    "for any loss that comes from using it or from being unable to use it, including lost data, "
    "lost time and mislabelled equipment, as far as the law allows.\n"
    "This licence ends when you break its terms; you then delete every copy of the program. The "
    "rest of this agreement stays in force.");

} // namespace

// The panel starts at the page's corner, so positions within it and on the page are the same here.
// The agreement's top at 210 is fixed: nothing moves it down if the text above grows.
void ContainerControlHelp::CreateAbout(QWidget* panel) {
    AddIcon(QStringLiteral("CanvasTolvo"), panel, QStringLiteral("TolvoWhite"), 157, 81, 75, 75);
    platform::SetBounds(Add(QStringLiteral("Separator8"), new platform::Separator(panel)), 72, 168,
                        710, 40);
    // The label reaches down to 182, past the separator's top at 168. It is transparent, so the
    // separator behind it is not covered by a background.
    AddText(QStringLiteral("HelpLabel6"), panel, 262, 32, 520, 150, kAbout);

    auto* eula = Add(QStringLiteral("TextEULA"), new platform::TextArea(panel));
    platform::SetBounds(eula, 72, 210, 710, 145);
    eula->SetMultiLine(true);
    eula->SetScrollBarVertical(true);
    // The licence keeps each paragraph on one long line, so with no horizontal bar the wrapping
    // set next is what keeps the line ends readable.
    eula->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    eula->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    eula->setFrameShape(QFrame::NoFrame);
    platform::ApplyTextStyle(eula, QStringLiteral("System"), 0, false);
    // This is a copy; the colours take effect only with setPalette below. Base and Text are both
    // set, so the agreement stays black on white whatever colours the desktop uses.
    QPalette p = eula->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    // The selection shows only while the agreement has the focus.
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        p.setColor(QPalette::Inactive, role,
                   role == QPalette::Highlight ? QColor(Qt::white) : QColor(Qt::black));
    eula->setPalette(p);
    // Tab leaves the field instead of typing a tab into the agreement.
    eula->setTabChangesFocus(true);
    // The field takes the focus by a click only, so tabbing through the window does not stop in
    // it.
    eula->setFocusPolicy(Qt::ClickFocus);
    eula->SetText(kLicence);
}
