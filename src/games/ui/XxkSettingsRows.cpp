/*
 * Builds the match-and-clear rows on the shared game rows, with penguin counts from "0-随机" to 8
 * and a range list that ends at the data-block entry at RandomBlockIndex. Block titles are
 * inserted after that entry. The digit rows are enabled only while the chosen range lies before
 * it, both when the user picks a range and when a remembered range is put back. read() fills the
 * shared fields and adds the digit texts, the direction index and the titles.
 */
#include "games/ui/XxkSettingsRows.h"

#include "core/ui/FrameSettingsPanel.h"
#include "games/XxkNumbers.h"

#include <QComboBox>

XxkSettingsRows::XxkSettingsRows(FrameSettingsPanel* panel)
    : GameSettingsRows(
          panel,
          {QStringLiteral("0-随机"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
           QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")},
          {QStringLiteral("随机"), QStringLiteral("自定义"), QStringLiteral("147"), QStringLiteral("258"),
           QStringLiteral("369"), QStringLiteral("0垂直随机"), QStringLiteral("0147"), QStringLiteral("0258"),
           QStringLiteral("0369"), QStringLiteral("0水平随机"), QStringLiteral("0123"), QStringLiteral("0456"),
           QStringLiteral("0789"), XxkNumbers::RandomBlock}) {
    // The direction is not passed to remember, so "取消" leaves it as the user set it.
    m_direction = settingsCombo(QStringLiteral("ComFx"), {QStringLiteral("随机"), QStringLiteral("往下"),
                                                          QStringLiteral("往右"), QStringLiteral("往左")});
    // One integer digit without decimals to begin with.
    panel->intDigits()->setCurrentIndex(panel->intDigits()->findText(QStringLiteral("1")));
    panel->decDigits()->setCurrentIndex(panel->decDigits()->findText(QStringLiteral("0")));
    // The two digit rows are passed to remember like the game's own rows.
    remember(panel->intDigits());
    remember(panel->decDigits());

    // The frame's rows stand as 整数, 小数, 错1扣, then 百分制 and the music.
    panel->insertRow(0, QStringLiteral("训练模式"), mode());
    panel->insertRow(1, QStringLiteral("企鹅数"), count());
    // Mode and count take places 0 and 1, so 整数 and 小数 sit at 2 and 3. The direction goes in at 4,
    // 错1扣 ends at 5, and the range rows start at 6.
    panel->insertRow(4, QStringLiteral("移动方向"), m_direction);
    placeRangeRows(6);
}

void XxkSettingsRows::addBlockTitles(const QStringList& titles) {
    // Adding A and then B leaves the list as "随机数据快", B, A.
    for (const QString& title : titles)
        range()->insertItem(RandomBlockIndex + 1, title);
}

QStringList XxkSettingsRows::blockTitles() const {
    QStringList titles;
    // Every entry from index 14 to the end is a title, returned in list order.
    for (int i = RandomBlockIndex + 1; i < range()->count(); ++i)
        titles.append(range()->itemText(i));
    return titles;
}

void XxkSettingsRows::enableDigits(int rangeIndex) {
    // A data block brings its own numbers: the digit counts do not apply.
    const bool digits = rangeIndex < RandomBlockIndex;
    m_panel->intDigits()->setEnabled(digits);
    m_panel->decDigits()->setEnabled(digits);
}

void XxkSettingsRows::rangeChosen(int index) {
    GameSettingsRows::rangeChosen(index);
    enableDigits(index);
}

// Unlike rangeChosen, this does not call the base version; it only sets the digit rows for the
// restored range.
void XxkSettingsRows::rangeRestored(int index) {
    enableDigits(index);
}

XxkSettings XxkSettingsRows::read() const {
    XxkSettings s;
    // When nothing is chosen, the list is set to index 0 ("随机") before it is read, even though
    // read() is const.
    if (range()->currentIndex() < 0)
        range()->setCurrentIndex(0);
    readInto(s);
    s.intDigitsText = m_panel->intDigits()->currentText();
    s.decDigitsText = m_panel->decDigits()->currentText();
    s.directionIndex = m_direction->currentIndex();
    s.blockTitles = blockTitles();
    return s;
}
