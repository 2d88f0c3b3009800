#include "games/ui/MoleSettingsRows.h"

#include "core/ui/FrameSettingsPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {
QComboBox* combo(const QString& name, const QStringList& items) {
    auto* c = new QComboBox;
    c->setObjectName(name);
    c->addItems(items);
    c->setCurrentIndex(0);
    return c;
}

const QString kCustom = QStringLiteral("自定义");

void setIndex(QComboBox* box, int index) {
    if (box && index >= 0 && index < box->count())
        box->setCurrentIndex(index);
}
} // namespace

MoleSettingsRows::MoleSettingsRows(FrameSettingsPanel* panel) : QObject(panel), m_panel(panel) {
    m_mode = combo(QStringLiteral("ComMs"), {QStringLiteral("通关模式"), QStringLiteral("限时模式")});
    m_map = combo(QStringLiteral("ComWz"), {QStringLiteral("固定"), QStringLiteral("随机")});
    m_count = combo(QStringLiteral("ComSL"),
                    {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("0-随机")});
    m_range =
        combo(QStringLiteral("ComFw"),
              {QStringLiteral("随机"), kCustom, QStringLiteral("垂直随机"), QStringLiteral("147"),
               QStringLiteral("258"), QStringLiteral("369"), QStringLiteral("0垂直随机"), QStringLiteral("0147"),
               QStringLiteral("0258/"), QStringLiteral("0.369"), QStringLiteral("水平随机"), QStringLiteral("123"),
               QStringLiteral("456"), QStringLiteral("789"), QStringLiteral("0水平随机"), QStringLiteral("0.123┛"),
               QStringLiteral("0.456+"), QStringLiteral("0.789+"), QStringLiteral("0.+-*/┛")});
    m_range->setMaxVisibleItems(19);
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
    m_minutesBar = new QScrollBar(Qt::Vertical, m_minutesBox);
    m_minutesBar->setObjectName(QStringLiteral("VSSj"));
    m_minutesBar->setRange(1, 60);
    m_minutesBar->setValue(5);
    m_minutesBar->setInvertedAppearance(true);
    m_minutesBar->setFixedHeight(26);
    row->addWidget(m_minutes);
    row->addWidget(m_minutesBar);
    row->addWidget(new QLabel(QStringLiteral("分钟"), m_minutesBox));
    row->addStretch();
    connect(m_minutesBar, &QScrollBar::valueChanged, this, [this](int v) { m_minutes->setText(QString::number(v)); });

    // Around the frame's "错1扣" row, which stands first in the panel.
    panel->insertRow(0, QStringLiteral("训练模式"), m_mode);
    panel->insertRow(1, QStringLiteral("地图"), m_map);
    panel->insertRow(2, QStringLiteral("地鼠数"), m_count);
    panel->insertRow(4, QStringLiteral("数字范围"), m_range);
    m_customLabel = panel->insertRow(5, QString(), m_custom);
    m_minutesLabel = panel->insertRow(6, QStringLiteral("时间"), m_minutesBox);
    m_custom->hide();
    m_minutesBox->hide();
    m_minutesLabel->hide();
    m_customLabel->hide();

    connect(m_range, &QComboBox::activated, this, &MoleSettingsRows::rangeChosen);
    connect(m_mode, &QComboBox::currentIndexChanged, this, &MoleSettingsRows::modeChosen);
}

void MoleSettingsRows::rangeChosen(int index) {
    // Choosing "自定义" opens the box for the characters; any other choice closes it.
    const bool custom = m_range->itemText(index) == kCustom;
    if (custom && m_custom->isHidden()) {
        m_custom->show();
        m_custom->setFocus(Qt::OtherFocusReason);
    } else if (!custom) {
        m_custom->hide();
    }
}

void MoleSettingsRows::modeChosen(int index) {
    m_minutesBox->setVisible(index == 1);
    m_minutesLabel->setVisible(index == 1);
}

bool MoleSettingsRows::customChosen() const {
    return m_range->currentText() == kCustom;
}

MoleSettings MoleSettingsRows::read() const {
    MoleSettings s;
    s.modeIndex = m_mode->currentIndex();
    s.mapIndex = m_map->currentIndex();
    s.countText = m_count->currentText();
    s.rangeText = m_range->currentText();
    s.customText = m_custom->text();
    s.minutesText = m_minutes->text();
    if (m_panel->penalty())
        s.penaltyText = m_panel->penalty()->currentText();
    if (m_panel->count60()) {
        s.count60Text = m_panel->count60()->text();
        s.count100Text = m_panel->count100()->text();
        s.percentScale = m_panel->percent()->isChecked();
    }
    return s;
}

MoleSettingsRows::Snapshot MoleSettingsRows::snapshot() const {
    Snapshot s;
    s.mode = m_mode->currentIndex();
    s.map = m_map->currentIndex();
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
    return s;
}

void MoleSettingsRows::restore(const Snapshot& s) {
    setIndex(m_mode, s.mode);
    setIndex(m_map, s.map);
    setIndex(m_count, s.count);
    setIndex(m_range, s.range);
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
}
