/*
 * Builds the ledger window on LedgerWindow with every row, the ledger shape and the default grid
 * metrics. It then places the page line, the page arrows and the notes in a strip under the grid,
 * and only after that calls finishLoading.
 */
#include "entry/ui/frmTz.h"

#include <QFrame>
#include <QLabel>

namespace {
FrameOptions ledgerOptions() {
    FrameOptions o;
    o.windowTitle = QStringLiteral("台账录入");
    o.title = QStringLiteral("台账录入");
    o.description = QStringLiteral(
        "在Excel中录入数据，不能及时知道对错，无法自动统计结果，本系统可不一样，录入数据，敲回车就能实时显示对错情况，"
        "并自动进入下一格，一页打完，如果时间还没到，则自动切换到下一页。进度条显示您所用时间情况。如果想设置各类参数，"
        "按F1，开始游戏按F2，结束游戏按F4，祝您玩得开心。");
    o.rows = FrameOptions::AllRows;
    return o;
}
} // namespace

frmTz::frmTz(Services& services, QWidget* parent)
    : LedgerWindow(services, ledgerOptions(), LedgerShape::ledger(), LedgerGrid::Metrics(), parent) {
    setObjectName(QStringLiteral("frmTz"));
    // The page line, the page arrows and the notes in one strip below the grid.
    const int top = grid()->height() + 4;
    // The page line sits 8 px lower than the top of the strip, beside the arrows.
    pageLine()->move(12, top + 8);
    pageStrip()->move(190, top);
    notes()->move(470, top);
    finishLoading();
}
