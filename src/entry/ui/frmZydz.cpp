#include "entry/ui/frmZydz.h"

#include <QFrame>
#include <QLabel>

namespace {
FrameOptions comparisonOptions() {
    FrameOptions o;
    o.windowTitle = QStringLiteral("左右对照");
    o.title = QStringLiteral("左右对照");
    o.rows = FrameOptions::AllRows;
    // The time limit stands in its own label `LabZTim`; the clock shows the time used only.
    o.clockShowsLimit = false;
    o.scorePrefix = QStringLiteral("得分：");
    return o;
}

LedgerGrid::Metrics comparisonMetrics() {
    LedgerGrid::Metrics m;
    m.rowNumberWidth = 48;
    m.numberWidth = 170;
    m.boxWidth = 170;
    m.boxHeight = 22;
    m.markWidth = 24;
    m.cellWidth = 440;
    // Each row 1.2 box heights below the one above.
    m.rowPitch = (m.boxHeight * 12 + 5) / 10;
    return m;
}
} // namespace

frmZydz::frmZydz(Services& services, QWidget* parent)
    : LedgerWindow(services, comparisonOptions(), LedgerShape::comparison(), comparisonMetrics(), parent) {
    setObjectName(QStringLiteral("frmZydz"));
    // The rows on the left; the page line, the page arrows and the notes beside them.
    const int left = grid()->width() + 60;
    pageLine()->move(left, 24);
    pageStrip()->move(left - 4, 60);
    notes()->move(left, 130);
    finishLoading();
}
