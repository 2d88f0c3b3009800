/*
 * Builds the settings rows shared by the games and keeps them in step with each other. The range
 * list opens or closes the custom box, the mode list shows or hides the minutes box, and the
 * scroll bar writes the minutes text. readInto copies the current texts into what Start reads,
 * while snapshot and restore keep indices and texts so "取消" can put the rows back. The frame rows
 * the panel may lack (penalty, 60/100, music) are touched only when the panel has them.
 */
#include "games/ui/GameSettingsRows.h"

#include "core/ui/FrameSettingsPanel.h"
#include "core/ui/FrameSpinBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {
const QString kCustom = QStringLiteral("自定义");

// Negative or out-of-range indices leave the box unchanged, so a snapshot holding -1 (music's
// default) or made against a longer list is ignored rather than clearing the choice.
void setIndex(QComboBox* box, int index) {
    if (box && index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}
} // namespace

QComboBox* settingsCombo(const QString& name, const QStringList& items) {
    auto* c = new QComboBox;
    c->setObjectName(name);
    c->addItems(items);
    c->setCurrentIndex(0);
    return c;
}

GameSettingsRows::GameSettingsRows(FrameSettingsPanel* panel, const QStringList& countItems,
                                   const QStringList& rangeItems)
    : QObject(panel), m_panel(panel) {
    m_mode = settingsCombo(QStringLiteral("ComMs"), {QStringLiteral("通关模式"), QStringLiteral("限时模式")});
    m_count = settingsCombo(QStringLiteral("ComSL"), countItems);
    m_range = settingsCombo(QStringLiteral("ComFw"), rangeItems);
    m_range->setMaxVisibleItems(20);
    m_custom = new QLineEdit;
    m_custom->setObjectName(QStringLiteral("TxtZdy"));
    m_custom->setPlaceholderText(QStringLiteral("自定义数据内容"));

    m_minutesBox = new QWidget;
    m_minutesBox->setObjectName(QStringLiteral("FraMs"));
    auto* row = new QHBoxLayout(m_minutesBox);
    row->setContentsMargins(0, 0, 0, 0);
    m_minutes = new QLineEdit(QStringLiteral("5"), m_minutesBox);
    m_minutes->setObjectName(QStringLiteral("txtSj"));
    m_minutes->setFixedWidth(60);
    // The bar runs 1 to 60 and starts at 5, matching the box's initial text; only the bar writes
    // into the box, and typing into the box does not move the bar.
    m_minutesBar = new FrameSpinBar(QStringLiteral("VSSj"), 1, 60, 5, m_minutesBox);
    row->addWidget(m_minutes);
    row->addWidget(m_minutesBar);
    row->addWidget(new QLabel(QStringLiteral("分钟"), m_minutesBox));
    row->addStretch();
    connect(m_minutesBar, &QScrollBar::valueChanged, this, [this](int v) { m_minutes->setText(QString::number(v)); });

    // activated fires only for a user's choice, not for setCurrentIndex, so restore must follow a
    // restored range itself through rangeRestored and the custom box's visibility.
    connect(m_range, &QComboBox::activated, this, [this](int index) { rangeChosen(index); });
    // currentIndexChanged also fires on programmatic changes, so restoring the mode brings the
    // minutes rows' visibility with it.
    connect(m_mode, &QComboBox::currentIndexChanged, this, &GameSettingsRows::modeChosen);
}

// The three rows take panel rows row, row+1 and row+2 and start hidden until a range or mode
// choice shows them.
void GameSettingsRows::placeRangeRows(int row) {
    m_panel->insertRow(row, QStringLiteral("数字范围"), m_range);
    m_customLabel = m_panel->insertRow(row + 1, QString(), m_custom);
    m_minutesLabel = m_panel->insertRow(row + 2, QStringLiteral("时间"), m_minutesBox);
    m_custom->hide();
    m_customLabel->hide();
    m_minutesBox->hide();
    m_minutesLabel->hide();
}

void GameSettingsRows::rangeChosen(int index) {
    const bool custom = m_range->itemText(index) == kCustom;
    // Choosing the custom item again while its box is open leaves the focus where it is; only
    // opening the box moves the focus into it.
    if (custom && m_custom->isHidden()) {
        m_custom->show();
        m_custom->setFocus(Qt::OtherFocusReason);
    } else if (!custom) {
        m_custom->hide();
    }
}

void GameSettingsRows::modeChosen(int index) {
    // Index 1 is the timed mode, the second item of the mode list.
    m_minutesBox->setVisible(index == 1);
    m_minutesLabel->setVisible(index == 1);
}

bool GameSettingsRows::customChosen() const {
    return m_range->currentText() == kCustom;
}

void GameSettingsRows::readInto(GameSettings& s) const {
    s.modeIndex = m_mode->currentIndex();
    s.countText = m_count->currentText();
    s.rangeText = m_range->currentText();
    s.customText = m_custom->text();
    s.minutesText = m_minutes->text();
    // count100 and percent are read whenever count60 exists, so the panel has those three rows
    // together or not at all.
    if (m_panel->penalty())
        s.penaltyText = m_panel->penalty()->currentText();
    if (m_panel->count60()) {
        s.count60Text = m_panel->count60()->text();
        s.count100Text = m_panel->count100()->text();
        s.percentScale = m_panel->percent()->isChecked();
    }
}

GameSettingsRows::Snapshot GameSettingsRows::snapshot() const {
    Snapshot s;
    s.mode = m_mode->currentIndex();
    s.count = m_count->currentIndex();
    s.range = m_range->currentIndex();
    s.custom = m_custom->text();
    s.minutes = m_minutes->text();
    if (m_panel->penalty())
        s.penalty = m_panel->penalty()->currentIndex();
    if (m_panel->count60()) {
        s.count60 = m_panel->count60()->text();
        s.count100 = m_panel->count100()->text();
        s.percent = m_panel->percent()->isChecked();
    }
    if (m_panel->music()) {
        s.music = m_panel->music()->currentIndex();
        s.musicOn = m_panel->musicOn()->isChecked();
    }
    for (QComboBox* box : m_remembered)
        s.remembered.append(box->currentIndex());
    return s;
}

void GameSettingsRows::restore(const Snapshot& s) {
    setIndex(m_mode, s.mode);
    setIndex(m_count, s.count);
    setIndex(m_range, s.range);
    // The range index is set before the state that depends on it, so the subclass hook and the
    // custom box both follow the restored choice.
    rangeRestored(m_range->currentIndex());
    m_custom->setText(s.custom);
    m_custom->setVisible(customChosen());
    m_minutes->setText(s.minutes);
    setIndex(m_panel->penalty(), s.penalty);
    if (m_panel->count60()) {
        m_panel->count60()->setText(s.count60);
        m_panel->count100()->setText(s.count100);
        m_panel->percent()->setChecked(s.percent);
    }
    if (m_panel->music()) {
        setIndex(m_panel->music(), s.music);
        m_panel->musicOn()->setChecked(s.musicOn);
    }
    for (int i = 0; i < m_remembered.size() && i < s.remembered.size(); ++i)
        setIndex(m_remembered[i], s.remembered[i]);
}
