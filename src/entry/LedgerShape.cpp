/*
 * Builds the two page shapes a ledger run can take and fills the count placeholders of a label
 * text; every field not set here keeps the struct's default.
 */
#include "entry/LedgerShape.h"

LedgerShape LedgerShape::ledger() {
    LedgerShape s;
    s.cells = 40;
    s.columns = 4;
    s.countLabels = {{QStringLiteral("Lbduic"), QStringLiteral("√ {right}  × {wrong}")}};
    return s;
}

LedgerShape LedgerShape::comparison() {
    LedgerShape s;
    s.cells = 20;
    s.columns = 1;
    s.numberedRows = true;
    s.countLabels = {{QStringLiteral("Lbdui"), QStringLiteral("正确： {right}")},
                     {QStringLiteral("LabCw"), QStringLiteral("错误： {wrong}")}};
    s.totalTimeText = QStringLiteral("总时间：{minutes}分钟");
    s.lastLeftOutlivesWindow = false;
    s.reviewToggles = false;
    s.pageStaysAfterFarewell = true;
    return s;
}

// Each placeholder is replaced wherever it occurs, so "√ {right}  × {wrong}" with 3 and 1 gives "√
// 3  × 1".
QString LedgerShape::countText(const QString& text, int right, int wrong) {
    QString t = text;
    t.replace(QStringLiteral("{right}"), QString::number(right));
    t.replace(QStringLiteral("{wrong}"), QString::number(wrong));
    return t;
}
