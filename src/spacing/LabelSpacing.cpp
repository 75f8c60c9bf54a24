// The strips and jack rows laid out to scale from the label dimensions: 5.4 pixels per
// millimetre on screen, 3.7 print units per millimetre on paper.
#include "document/ValueWindow.h"
#include "editor/ContainerControl1.h"
#include "platform/Dialogs.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>

using document::SetVG;
using document::VG;

namespace {
constexpr double ScreenScale = 5.4;
constexpr double PrintScale = 3.7;
constexpr double LongestLabel = 1941; // pixels: the face of a 1U patchbay

QString Decimal(double value) {
    return QString::number(value, 'g', 15);
}
} // namespace

void ContainerControl1::RestoreSpacingFields() {
    TextFieldHeight()->SetText(StoredSpacingForField(0));
    TextFieldWidth()->SetText(StoredSpacingForField(1));
    TextFieldPoints()->SetText(StoredSpacingForField(2));
    TextFieldGaps()->SetText(StoredSpacingForField(3));
    // The fields show the label again, and a pop-up names only the label's model.
    ForgetModelsNotApplied();
}

void ContainerControl1::LabelSpacing() {
    const int settings = CurrentValueRows + ValueWindow::SettingsRow;
    const double H = platform::Val(TextFieldHeight()->Text());
    const double W = platform::Val(TextFieldWidth()->Text());
    const double P = platform::Val(TextFieldPoints()->Text());
    const double G = platform::Val(TextFieldGaps()->Text());

    const double exactPitch = W * ScreenScale;
    // The length is worked out and checked in real numbers: a pitch typed huge must be refused
    // by the limit, not wrap round to a negative whole number that passes it.
    const double pitchPixels = std::floor(exactPitch);
    const int Pn = int(std::trunc(P));
    const double gap = G * ScreenScale;
    const double length = pitchPixels * Pn + gap;

    // Put the stored dimensions back and lay them out again, once: stored dimensions that are
    // refused themselves then leave the current layout as it is.
    const auto fallBack = [this] {
        RestoreSpacingFields();
        if (spacingRelayouts_ > 0) return;
        ++spacingRelayouts_;
        LabelLayoutTOValueWindow();
        --spacingRelayouts_;
    };

    if (CheckBox0()->Value()) {
        for (double n : {length, exactPitch, double(Pn), gap})
            platform::dialogs::MsgBox(Decimal(n), 0);
    }

    // Every limit is checked before the reduction erases anything.
    if (length >= LongestLabel) {
        if (spacingRelayouts_ == 0)
            platform::dialogs::MsgBox(
                QStringLiteral("The Length of the Label Exceeds a 1U patchbay. Please use smaller "
                               "numbers or less TT Patch Points."),
                platform::dialogs::IconCaution);
        fallBack();
        return;
    }

    if (VG(settings, 19) == QLatin1String("1") && platform::Val(VG(settings, 2)) > P) {
        const QString& eol = platform::EndOfLine();
        const int answer = platform::dialogs::MsgBox(
            QStringLiteral("You are attepmting to reduce the number of patch points in this "
                           "patchbay.") +
                eol +
                QStringLiteral("Doing this will erase the content behind the deleted patch "
                               "points.") +
                eol + QStringLiteral("Click OK to continue.  "),
            platform::dialogs::IconCaution | platform::dialogs::ButtonsOKCancel);
        if (answer != platform::dialogs::ResultOK) {
            fallBack();
            return;
        }
        CheckForMergedMakingSmaller();
    }

    const bool tall = overallheight >= 12;
    GridlistPatchPointsTop = tall ? -56 : -75;
    GridlistPatchPoints2Top = tall ? -100 : -119;
    platform::SetTop(GridList(), tall ? 190 : 202);
    platform::SetTop(GridList2(), tall ? 315 : 327);
    platform::SetTop(GridListPatchPoints(), int(H * ScreenScale + (tall ? 196 : 215)));
    platform::SetTop(GridListPatchPoints2(), int(H * ScreenScale + (tall ? 321 : 340)));

    LabelLength = length;
    LabelLengthPrint = (W * PrintScale) * Pn + G * PrintScale;

    QWidget* grids[4] = {GridList(), GridListPatchPoints(), GridList2(), GridListPatchPoints2()};
    platform::Listbox* lists[4] = {GridList(), GridListPatchPoints(), GridList2(),
                                   GridListPatchPoints2()};
    for (QWidget* g : grids)
        g->resize(int(LabelLength), g->height());

    const QString h = TextFieldHeight()->Text(), w = TextFieldWidth()->Text(),
                  p = TextFieldPoints()->Text(), gs = TextFieldGaps()->Text();
    SetVG(settings, 0, h);
    SetVG(settings, 1, w);
    SetVG(settings, 2, p);
    SetVG(settings, 3, gs);

    // One width for each label column, the pitch; a gap column takes the gap's width instead.
    const int widthCount = std::max(ColumsCountLabels + 1, 0);
    const QString pitchText = QString::number(int(pitchPixels));
    const auto joinWidths = [&](int gapAt, const QString& gapText) {
        QString joined;
        joined.reserve(qsizetype(widthCount) * (pitchText.size() + 1));
        for (int i = 0; i < widthCount; ++i) {
            if (i > 0) joined += u',';
            joined += i == gapAt ? gapText : pitchText;
        }
        return joined;
    };
    const int columns = gs != QLatin1String("0") ? int(std::trunc(P + 1)) : Pn;
    const int at = int(std::trunc(P / 2));
    const bool gapColumn = G != 0 && at >= 0 && at < widthCount;
    QString joined;
    // With a gap column every column's width is set again below, after the count: the widths
    // set before it would only be laid out to be replaced.
    if (!gapColumn) {
        joined = joinWidths(-1, QString());
        for (auto* list : lists)
            list->SetColumnWidths(joined);
    }
    // Columns the strips get back are added empty: what the block holds for them is shown at
    // once, or a cell that looked empty would store its emptiness once opened and left. A run
    // that reached past a new last column is shown again cut at the strips' end, as the rest of
    // the program reads it.
    const int shownColumns = std::min(GridList()->ColumnCount(), GridList2()->ColumnCount());
    for (auto* list : lists)
        list->SetColumnCount(columns);
    if (gapColumn) {
        joined = joinWidths(at, QString::number(int(std::trunc(gap))));
        for (auto* list : lists)
            list->SetColumnWidths(joined);
        GroupSpacingLocation = at;
    }

    const int stripHeight = int(H * ScreenScale + 2);
    const int rowHeight = int(H * ScreenScale / 2);
    for (grid::ListboxMergable* strip : {GridList(), GridList2()}) {
        strip->resize(strip->width(), stripHeight);
        strip->SetDefaultRowHeight(rowHeight);
    }
    const int left = int(960 - LabelLength / 2 - 3 + platform::Left(CanvasPatchbay()));
    for (QWidget* g : grids)
        platform::SetLeft(g, left);

    GridList()->setVisible(true);
    GridList2()->setVisible(true);

    // Each jack row is one row of numbers: a row already there is numbered again in place, so
    // only numbers that change repaint.
    for (platform::Listbox* jacks : {GridListPatchPoints(), GridListPatchPoints2()}) {
        if (jacks->ListCount() != 1) {
            jacks->DeleteAllRows();
            jacks->AddRow(QString());
        }
        jacks->SetColumnWidths(joined);
    }
    if (columns != shownColumns) ShowStoredCells();
    StripsLaidOut();
}

void ContainerControl1::LabelSpacingTemporary() {
    TextFieldHeight()->SetText(QStringLiteral("7"));
    TextFieldWidth()->SetText(QStringLiteral("7"));
    TextFieldPoints()->SetText(QStringLiteral("48"));
    TextFieldGaps()->SetText(QStringLiteral("10"));
    if (!IsRecalling) {
        GridList()->setVisible(false);
        GridList2()->setVisible(false);
    }
    const int columns = int(std::trunc(platform::Val(TextFieldPoints()->Text()) + 1));
    GridList()->SetColumnCount(columns);
    GridList2()->SetColumnCount(columns);
}
