/*
 * Builds the three trainer variants, each once, as function-local statics, and fills their place
 * texts with the free formatting functions below through function pointers. Each of the three make
 * functions sets the same fields with its own values, and of() maps a VoucherKind to the matching
 * variant. role() and prompt() read a variant's key table and place formatter, so callers never
 * switch on the kind themselves.
 */
#include "vouchers/VoucherVariant.h"

namespace {

QString num(int n) {
    return QString::number(n);
}

// Face "B", page 3, row 2 and last page 22 give "B面[3—22]页2行".
QString nineLabel(const VoucherPlace& s, int lastPage) {
    return s.face + QStringLiteral("面[") + num(s.page) + QStringLiteral("—") + num(lastPage) + QStringLiteral("]页") +
           num(s.row) + QStringLiteral("行");
}
QString ninePlace(const VoucherPlace& p) {
    return p.face + QStringLiteral("面") + num(p.page) + QStringLiteral("页") + num(p.row) + QStringLiteral("行");
}
// Only the start place and the group number appear; group 4 starting on face B row 2 gives
// "4组B篇2行结束".
QString nineEnd(const VoucherPlace& s, int groupNo) {
    return num(groupNo) + QStringLiteral("组") + s.face + QStringLiteral("篇") + num(s.row) + QStringLiteral("行") +
           QStringLiteral("结束");
}

// The same shape as the nine-digit texts without the face, since these books have no faces.
QString fiveLabel(const VoucherPlace& s, int lastPage) {
    return QStringLiteral("[") + num(s.page) + QStringLiteral("—") + num(lastPage) + QStringLiteral("]页") +
           num(s.row) + QStringLiteral("行");
}
QString fivePlace(const VoucherPlace& p) {
    return num(p.page) + QStringLiteral("页") + num(p.row) + QStringLiteral("行");
}
QString fiveEnd(const VoucherPlace& s, int groupNo) {
    return num(groupNo) + QStringLiteral("组") + num(s.row) + QStringLiteral("行") + QStringLiteral("结束");
}

// The row becomes a half name instead of a number: row 1 is "甲篇" and every other row is "乙篇".
QString diagonalLabel(const VoucherPlace& s, int lastPage) {
    return VoucherVariant::halfName(s.row) + QStringLiteral("[") + num(s.page) + QStringLiteral("—") + num(lastPage) +
           QStringLiteral("]页");
}
QString diagonalPlace(const VoucherPlace& p) {
    return VoucherVariant::halfName(p.row) + num(p.page) + QStringLiteral("页");
}
QString diagonalEnd(const VoucherPlace& s, int groupNo) {
    return VoucherVariant::halfName(s.row) + num(groupNo) + QStringLiteral("组") + QStringLiteral("结束");
}

// Shared by the five-row and diagonal variants, which take the same keys.
QStringList hundredSheetHelp() {
    return {QStringLiteral("1、\"回车\"：跳到下一格"), QStringLiteral("2、\"+\" ：跳到下一组"),
            QStringLiteral("3、\"—\"：退格键"),        QStringLiteral("4、\"ESC\"：本题结束"),
            QStringLiteral("5、\"←→\"：翻看前后页"),   QStringLiteral("6、\"F6\"：显示详细信息")};
}

// equalsRole copies plusRole and equalsIsPlus keeps its default true, so "=" behaves like "+";
// only Enter both marks a wrong number and ends the group.
VoucherVariant makeNineDigit() {
    VoucherVariant v;
    v.kind = VoucherKind::NineDigit;
    v.book = BookKindId::NineDigit;
    v.caption = QStringLiteral("翰林提传票");
    v.idleTitle = QStringLiteral("zavudido");
    v.rowCount = 5;
    v.hasFaces = true;
    v.roundTypedTotal = true;
    v.pagesWrapToNextRow = false;
    v.fixedStartFromSpinners = false;
    v.fixedStartStepsRow = true;
    // "+" is the adding machine's key: it takes the number and goes on; Enter closes the group.
    v.plusRole = {false, false};
    v.enterRole = {true, true};
    v.equalsRole = v.plusRole;
    v.waitingText = QStringLiteral("回车键继续下一组");
    v.startCheckText = QStringLiteral("起始位");
    v.startHeading = QStringLiteral("区     行      页");
    const QString crlf = QStringLiteral("\r\n");
    v.description = QStringLiteral("本模块兼容爱丁九位传票本，该传票本正反左右都含5排数据。特点如下：") + crlf + crlf +
                    QStringLiteral("1、完全兼容“爱丁九位传票本”，如没带翰林提数码设备，可用本软件训练。") + crlf +
                    crlf + QStringLiteral("2、在没带传票本的情况下，按F6也可以对照录入训练。") + crlf + crlf +
                    QStringLiteral("3、传票数据可随机产生，也可由导入文件。") + crlf + crlf +
                    QStringLiteral("4、训练完后可查看录入数据的正确情况。") + crlf + crlf +
                    QStringLiteral("5、20个数据为一组，每一组的起始位置都随机。");
    v.helpLines = {QStringLiteral("1、\"+\" 跳到下一格"), QStringLiteral("2、\"—\"：退格键"),
                   QStringLiteral("3、回车：本题结束"), QStringLiteral("4、←→翻看前后页"), QStringLiteral("5、F6查看")};
    v.groupLabel = nineLabel;
    v.placeText = ninePlace;
    v.groupEndText = nineEnd;
    return v;
}

// Here "=" keeps its own role, the same as Enter, and equalsIsPlus is false, so it reaches the
// entry step as itself.
VoucherVariant makeFiveRow() {
    VoucherVariant v;
    v.kind = VoucherKind::FiveRow;
    v.book = BookKindId::FiveRow;
    v.caption = QStringLiteral("百张五排传票");
    v.idleTitle = QStringLiteral("百张五排传票系统");
    v.rowCount = 5;
    v.hasFaces = false;
    v.roundTypedTotal = false;
    v.pagesWrapToNextRow = true;
    v.fixedStartFromSpinners = false;
    v.fixedStartStepsRow = true;
    // Enter and "=" take the number into the next cell; "+" closes the group.
    v.plusRole = {false, true};
    v.enterRole = {true, false};
    v.equalsRole = {true, false};
    v.equalsIsPlus = false;
    v.waitingText = QStringLiteral("'＋'继续下一组");
    v.startCheckText = QStringLiteral("起始位置");
    v.startHeading = QStringLiteral("行        页");
    v.helpLines = hundredSheetHelp();
    v.groupLabel = fiveLabel;
    v.placeText = fivePlace;
    v.groupEndText = fiveEnd;
    return v;
}

// Two rows stand for the two halves; a fixed start takes the spinner values and stays in its row,
// and "=" copies the "+" role that ends the group.
VoucherVariant makeDiagonal() {
    VoucherVariant v;
    v.kind = VoucherKind::Diagonal;
    v.book = BookKindId::Diagonal;
    v.caption = QStringLiteral("百张对角传票");
    v.idleTitle = QStringLiteral("百张传票对角系统");
    v.rowCount = 2;
    v.hasFaces = false;
    v.roundTypedTotal = true;
    v.pagesWrapToNextRow = false;
    v.fixedStartFromSpinners = true;
    v.fixedStartStepsRow = false;
    v.plusRole = {false, true};
    v.enterRole = {true, false};
    v.equalsRole = v.plusRole;
    v.waitingText = QStringLiteral("'＋'继续下一组");
    v.startCheckText = QStringLiteral("起始位置");
    v.startHeading = QStringLiteral("行        页");
    v.helpLines = hundredSheetHelp();
    v.groupLabel = diagonalLabel;
    v.placeText = diagonalPlace;
    v.groupEndText = diagonalEnd;
    return v;
}

} // namespace

// The return after the switch only serves a value outside the three keys, which then acts as "+".
VoucherKeyRole VoucherVariant::role(VoucherKey key) const {
    switch (key) {
    case VoucherKey::Plus:
        return plusRole;
    case VoucherKey::Enter:
        return enterRole;
    case VoucherKey::Equals:
        return equalsRole;
    }
    return plusRole;
}

// A cell number of 0 or less leaves the bare place; five-row page 7, row 3, cell 12 gives
// "7页3行数12". Every variant built here sets placeText.
QString VoucherVariant::prompt(const VoucherPlace& place, int cellNumber) const {
    QString text = placeText(place);
    if (cellNumber > 0)
        text += QStringLiteral("数") + QString::number(cellNumber);
    return text;
}

QString VoucherVariant::halfName(int row) {
    return row == 1 ? QStringLiteral("甲篇") : QStringLiteral("乙篇");
}

QString VoucherVariant::faceLetter(int face) {
    return QString(QChar(64 + face));
}

// The variant is built on the first call and the same object is returned afterwards; C++
// guarantees the one-time initialisation even across threads.
const VoucherVariant& VoucherVariant::nineDigit() {
    static const VoucherVariant v = makeNineDigit();
    return v;
}
const VoucherVariant& VoucherVariant::fiveRow() {
    static const VoucherVariant v = makeFiveRow();
    return v;
}
const VoucherVariant& VoucherVariant::diagonal() {
    static const VoucherVariant v = makeDiagonal();
    return v;
}
// NineDigit and any value outside the enum both fall through to the nine-digit variant.
const VoucherVariant& VoucherVariant::of(VoucherKind kind) {
    switch (kind) {
    case VoucherKind::FiveRow:
        return fiveRow();
    case VoucherKind::Diagonal:
        return diagonal();
    case VoucherKind::NineDigit:
        break;
    }
    return nineDigit();
}
