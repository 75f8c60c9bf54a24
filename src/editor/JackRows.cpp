// The jack rows under the strips (the face band, one jack per patch point and its number) and the
// black or silver patchbay face. The rows paint from the dimensions laid out, not from values
// typed into the fields and not applied; their numbers are written when the layout changes,
// never while painting.
#include "editor/ContainerControl1.h"
#include "pictures/NamedPictures.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double ScreenScale = 5.4; // pixels per millimetre

struct JackLayout {
    int points = 0;
    bool gap = false;
    int gapColumn = -1;
    bool IsJack(int column) const {
        if (column < 0) return false;
        if (gap) return column <= points && column != gapColumn;
        return column < points;
    }
};

JackLayout JacksOf(const QString& pointsText, const QString& gapText) {
    JackLayout j;
    const double p = platform::Val(pointsText);
    j.points = p > 0 ? int(std::min(std::trunc(p), 1000.0)) : 0;
    j.gap = gapText != QLatin1String("0");
    if (j.gap) j.gapColumn = j.points / 2;
    return j;
}

// The digits of a jack number (1 or more) in `buffer`, to compare with a cell without making a
// text of them: a layout numbers 98 cells and changes few.
QStringView JackNumber(int n, char16_t (&buffer)[12]) {
    int i = 12;
    do {
        buffer[--i] = char16_t(u'0' + n % 10);
        n /= 10;
    } while (n > 0);
    return QStringView(buffer + i, 12 - i);
}

} // namespace

bool ContainerControl1::GridListPatchPoints_CellBackgroundPaint(platform::Listbox&,
                                                                platform::Graphics& g, int,
                                                                int column) {
    return JackBackgroundPaint(1, g, column);
}
bool ContainerControl1::GridListPatchPoints2_CellBackgroundPaint(platform::Listbox&,
                                                                 platform::Graphics& g, int,
                                                                 int column) {
    return JackBackgroundPaint(2, g, column);
}

// The band and the jack; where the face is neither black nor silver the face shows through.
bool ContainerControl1::JackBackgroundPaint(int jackRow, platform::Graphics& g, int column) {
    const JackLayout jacks = JacksOf(AppliedSpacing(2), AppliedSpacing(3));
    const double W = platform::Val(AppliedSpacing(1));
    const double H = platform::Val(AppliedSpacing(0));
    const int face = PatchbayBackground;
    if (face != 0 && face != 1) return true;

    const int offset = jackRow == 1 ? GridlistPatchPointsTop : GridlistPatchPoints2Top;
    // The band backgroundGradient (or its silver twin), drawn from a strip of its rows.
    const QImage& band = pictures::StripOf(face == 0 ? QStringLiteral("backgroundGradient")
                                                     : QStringLiteral("backgroundGradientSilver"));
    g.SetTransparency(0);
    for (int x = 0; x < g.Width(); x += band.width())
        g.DrawPicture(band, x, int(std::trunc(offset - H * ScreenScale)));

    if (!jacks.IsJack(column)) return true;
    const bool small = jacks.points > 32;
    const int diameter = small ? 24 : 30;
    const int top = small ? 3 : 0;
    const int left = int(std::trunc(W * ScreenScale / 2 - diameter / 2)); // centred on the pitch
    g.SetForeColor(platform::RGB(0, 0, 0));
    g.FillOval(left, top, diameter, diameter);
    g.SetPenSize(1);
    g.SetForeColor(face == 0 ? platform::RGB(255, 255, 255) : platform::RGB(0, 0, 0));
    g.DrawOval(left, top, diameter, diameter);
    return true;
}

bool ContainerControl1::GridListPatchPoints_CellTextPaint(platform::Listbox&, platform::Graphics& g,
                                                          int, int, int, int) {
    g.SetForeColor(platform::RGB(255, 255, 255));
    g.SetBold(true);
    return false;
}
bool ContainerControl1::GridListPatchPoints2_CellTextPaint(platform::Listbox&,
                                                           platform::Graphics& g, int, int, int,
                                                           int) {
    g.SetForeColor(platform::RGB(255, 255, 255));
    g.SetBold(true);
    return false;
}

// Top row 1..P, bottom row P+1..2P, point for point; the gap column holds no number. A cell is
// written only when its text changes, so the rows repaint only for a real change.
void ContainerControl1::NumberPatchPoints() {
    const JackLayout jacks = JacksOf(AppliedSpacing(2), AppliedSpacing(3));
    platform::Listbox* rows[2] = {GridListPatchPoints(), GridListPatchPoints2()};
    for (int k = 0; k < 2; ++k) {
        platform::Listbox* list = rows[k];
        if (list->ListCount() < 1) continue;
        int n = 0;
        char16_t digits[12];
        for (int c = 0; c < list->ColumnCount(); ++c) {
            QStringView text;
            if (jacks.IsJack(c)) {
                ++n;
                text = JackNumber(k == 0 ? n : jacks.points + n, digits);
            }
            if (list->Cell(0, c) != text) list->SetCell(0, c, text.toString());
            if (list->CellAlignment(0, c) != platform::AlignCenter)
                list->SetCellAlignment(0, c, platform::AlignCenter);
        }
    }
}

void ContainerControl1::StripsLaidOut() {
    NumberPatchPoints();
    // A lowered point count leaves no current cell beyond the label, and no clicked cell either:
    // the patchbay button takes the cell clicked last as the current one.
    const int last = std::max(GridList()->ColumnCount() - 1, 0);
    if (platform::Val(AppliedSpacing(2)) < mColumn || mColumn > last) {
        mColumn = 0;
        if (TextColumn1()->Text().isEmpty()) TextColumn()->SetText(QStringLiteral("0"));
        ShowCurrentCellText();
    }
    if (ColumnActual > last) ColumnActual = mColumn;
    // The toolbar shows the current cell as the layout leaves it: a run that fewer points
    // dissolved is no longer merged, and a cell that moved has its own bold and line.
    CellHighlightingButtons();
    // The rows repaint by themselves where the layout changed them: moved with the label's
    // height, columns of other widths, numbers that changed.
}

void ContainerControl1::PatchbayColorMethod() {
    if (PatchbayBackground != 0 && PatchbayBackground != 1) return;
    const bool silver = PatchbayBackground == 1;
    CanvasPatchbay()->SetBackdrop(silver ? pictures::PatchbaySilver() : pictures::PatchbayBlack2());
    LabelCurrentBay()->SetTextColor(silver ? platform::RGB(0, 0, 0)
                                           : platform::RGB(205, 205, 205));
    SetToolButtonPicture(ToolButtonSmallRecall1(), silver
                                                       ? QStringLiteral("ButtonPatchbayNumberTrans")
                                                       : QStringLiteral("ButtonPatchbayNumber"));
    ToolButtonSmallRecall1()->Invalidate();
    GridListPatchPoints()->InvalidateCell(-1, -1);
    GridListPatchPoints2()->InvalidateCell(-1, -1);
}

// The toggle goes by the face shown, not by the stored scheme.
void ContainerControl1::ChangeBackground_Action() {
    const qint64 shown = CanvasPatchbay()->Backdrop().cacheKey();
    if (shown == pictures::PatchbayBlack2().cacheKey())
        PatchbayBackground = 1;
    else if (shown == pictures::PatchbaySilver().cacheKey())
        PatchbayBackground = 0;
    else
        return;
    PatchbayColorMethod();
}
