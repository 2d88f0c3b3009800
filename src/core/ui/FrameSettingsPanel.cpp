/*
 * Builds the settings panel from a bit mask of standard rows, each row a label in column 0 and a
 * field in column 1 of one grid. The tab order is rebuilt after every row so Tab follows the rows
 * from top to bottom. Controls of rows not asked for stay null, so snapshot, restore, copyTo,
 * checkedFields and problemFor test each pointer first. snapshot and restore keep values around an
 * edit that may be cancelled, and copyTo writes the chosen settings into the training context at
 * the start of a run. The static helpers pick the background and text colours and a focus ring by
 * contrast ratio.
 */
#include "core/ui/FrameSettingsPanel.h"

#include "core/NumberText.h"
#include "core/TrainingContext.h"
#include "core/ui/FramePictureButton.h"
#include "core/ui/FrameSpinBar.h"
#include "core/ui/TrainingFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {
QComboBox* combo(const QString& name, const QStringList& items, QWidget* parent) {
    auto* c = new QComboBox(parent);
    c->setObjectName(name);
    c->addItems(items);
    // With an empty item list, as for the music row, the current index stays -1.
    c->setCurrentIndex(0);
    return c;
}
} // namespace

FrameSettingsPanel::FrameSettingsPanel(const TrainingContext& context, unsigned rows, QWidget* parent)
    : QFrame(parent) {
    setObjectName(QStringLiteral("FraCs"));
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(16, 10, 16, 10);
    auto* heading = new QLabel(QStringLiteral("参数设置"), this);
    heading->setObjectName(QStringLiteral("FraCsTitle"));
    heading->setAlignment(Qt::AlignCenter);
    QFont hf = heading->font();
    hf.setPointSize(14);
    hf.setBold(true);
    heading->setFont(hf);
    outer->addWidget(heading);
    m_grid = new QGridLayout;
    m_grid->setVerticalSpacing(6);
    m_grid->setHorizontalSpacing(10);
    outer->addLayout(m_grid);

    using R = FrameOptions;
    // The rows are tested in a fixed order, and each is appended, so this order is the order on
    // screen.
    if (rows & R::RangeRow) {
        m_range = combo(QStringLiteral("ComFw"), {QStringLiteral("随机"), QStringLiteral("随机数据快")}, this);
        addRow(QStringLiteral("范  围"), m_range);
    }
    if (rows & R::DigitRows) {
        // copyTo takes the leading number of the current text, so each entry must start with its
        // digit count.
        m_intDigits = combo(QStringLiteral("ComZs"),
                            {QStringLiteral("0-随机"), QStringLiteral("7"), QStringLiteral("6"), QStringLiteral("5"),
                             QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")},
                            this);
        addRow(QStringLiteral("整数"), m_intDigits);
        // The decimal list only exists together with the integer list, so later code tests
        // m_intDigits alone before using both.
        m_decDigits =
            combo(QStringLiteral("ComXs"),
                  {QStringLiteral("9-随机"), QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")}, this);
        addRow(QStringLiteral("小数"), m_decDigits);
    }
    if (rows & R::MinutesRow) {
        // Starts at 5, with the bar's limits taken from FrameSettings.
        QWidget* w = numberWithBar(QStringLiteral("TxtSj"), QStringLiteral("VSSj"), FrameSettings::MinutesMin,
                                   FrameSettings::MinutesMax, 5, QStringLiteral("分钟"), &m_minutes, &m_minutesBar);
        addRow(QStringLiteral("时间"), w);
    }
    if (rows & R::PenaltyRow) {
        m_penalty = combo(QStringLiteral("ComCk"),
                          {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}, this);
        addRow(QStringLiteral("错1扣"), m_penalty);
    }
    if (rows & R::ShowMarksRow) {
        m_showMarks = new QCheckBox(QStringLiteral("显示对错"), this);
        m_showMarks->setObjectName(QStringLiteral("ChkTs"));
        m_showMarks->setChecked(true);
        // Check boxes carry their own text, so their row label is empty.
        addRow(QString(), m_showMarks);
    }
    if (rows & R::PercentRows) {
        m_percent = new QCheckBox(QStringLiteral("百分制"), this);
        m_percent->setObjectName(QStringLiteral("ChkBf"));
        addRow(QString(), m_percent);
        m_percentPanel = new QWidget(this);
        m_percentPanel->setObjectName(QStringLiteral("PicBfz"));
        auto* v = new QVBoxLayout(m_percentPanel);
        v->setContentsMargins(0, 0, 0, 0);
        // The 60 and 100 counts start at 120 and 160.
        v->addWidget(numberWithBar(QStringLiteral("Txt60"), QStringLiteral("VS60"), FrameSettings::Count60Min,
                                   FrameSettings::Count60Max, 120, QStringLiteral("个"), &m_count60, &m_bar60));
        v->addWidget(numberWithBar(QStringLiteral("txt100"), QStringLiteral("VS100"), FrameSettings::Count100Min,
                                   FrameSettings::Count100Max, 160, QStringLiteral("个"), &m_count100, &m_bar100));
        m_count60->setToolTip(QStringLiteral("60分       个"));
        m_count100->setToolTip(QStringLiteral("100分        个"));
        auto* l60 = new QLabel(QStringLiteral("60分"), m_percentPanel);
        auto* l100 = new QLabel(QStringLiteral("100分"), m_percentPanel);
        // Each numberWithBar wrapper has a QHBoxLayout. Items 0 and 1 of v are the two wrappers
        // just added, so inserting at 0 puts each caption in front of its entry box.
        static_cast<QHBoxLayout*>(v->itemAt(0)->widget()->layout())->insertWidget(0, l60);
        static_cast<QHBoxLayout*>(v->itemAt(1)->widget()->layout())->insertWidget(0, l100);
        l60->setFixedWidth(44);
        l100->setFixedWidth(44);
        // The row's empty label goes with the rows, or it keeps a blank line open while they are hidden.
        QLabel* percentLabel = addRow(QString(), m_percentPanel);
        // Both start hidden because the box starts unchecked; the two connections then make them
        // follow the box.
        m_percentPanel->setVisible(false);
        percentLabel->setVisible(false);
        connect(m_percent, &QCheckBox::toggled, m_percentPanel, &QWidget::setVisible);
        connect(m_percent, &QCheckBox::toggled, percentLabel, &QWidget::setVisible);
    }
    if (rows & R::ColourRow) {
        m_colour = combo(
            QStringLiteral("ComBackColor"),
            {QStringLiteral("白色"), QStringLiteral("黑色"), QStringLiteral("深蓝色"), QStringLiteral("浅蓝色")}, this);
        addRow(QStringLiteral("背景颜色"), m_colour);
    }
    if (rows & R::MusicRows) {
        // The music list starts empty for the module to fill.
        m_music = combo(QStringLiteral("ComYy"), {}, this);
        m_musicOn = new QCheckBox(QStringLiteral("播放"), this);
        m_musicOn->setObjectName(QStringLiteral("ChkPlayYY"));
        auto* w = new QWidget(this);
        auto* h = new QHBoxLayout(w);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(m_music, 1);
        h->addWidget(m_musicOn);
        addRow(QStringLiteral("背景音乐"), w);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_ok = new FramePictureButton(context, QStringLiteral("ImgCs_0"), this);
    m_cancel = new FramePictureButton(context, QStringLiteral("ImgCs_1"), this);
    for (FramePictureButton* b : {m_ok, m_cancel})
        b->setFixedSize(90, 34);
    m_ok->setTag(QStringLiteral("确定"));
    m_cancel->setTag(QStringLiteral("取消"));
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    buttons->addStretch();
    outer->addSpacing(6);
    outer->addLayout(buttons);
    // The panel opens with "确定" alone.
    showCancel(false);
}

// Builds an entry box, a FrameSpinBar and a unit label in one row and returns the row's widget;
// the box and bar are handed back through the two out-pointers. Only the bar writes to the box:
// typed text does not move the bar.
QWidget* FrameSettingsPanel::numberWithBar(const QString& name, const QString& barName, int min, int max, int value,
                                           const QString& unit, QLineEdit** edit, QScrollBar** bar) {
    auto* w = new QWidget(this);
    auto* h = new QHBoxLayout(w);
    h->setContentsMargins(0, 0, 0, 0);
    auto* e = new QLineEdit(QString::number(value), w);
    e->setObjectName(name);
    e->setFixedWidth(70);
    auto* b = new FrameSpinBar(barName, min, max, value, w);
    connect(b, &QScrollBar::valueChanged, e, [e](int v) { e->setText(QString::number(v)); });
    h->addWidget(e);
    h->addWidget(b);
    h->addWidget(new QLabel(unit, w));
    h->addStretch();
    *edit = e;
    *bar = b;
    return w;
}

QLabel* FrameSettingsPanel::addRow(const QString& label, QWidget* field) {
    // Appending is placing at the current row count.
    return placeRow(m_rowCount, label, field);
}

QLabel* FrameSettingsPanel::insertRow(int index, const QString& label, QWidget* field) {
    // An index outside 0…rowCount is clamped by placeRow to an append.
    return placeRow(index, label, field);
}

QLabel* FrameSettingsPanel::placeRow(int index, const QString& label, QWidget* field) {
    // For example, with 5 rows an index of -1 or 7 becomes 5.
    if (index < 0 || index > m_rowCount)
        index = m_rowCount;
    // Move the rows at and below the insertion point one down.
    for (int r = m_rowCount - 1; r >= index; --r) {
        for (int c = 0; c < 2; ++c) {
            QLayoutItem* item = m_grid->itemAtPosition(r, c);
            if (!item)
                continue;
            QWidget* w = item->widget();
            m_grid->removeWidget(w);
            // Labels in column 0 get their right alignment again as they move.
            m_grid->addWidget(w, r + 1, c, c == 0 ? Qt::AlignRight | Qt::AlignVCenter : Qt::Alignment());
        }
    }
    auto* l = new QLabel(label, this);
    m_grid->addWidget(l, index, 0, Qt::AlignRight | Qt::AlignVCenter);
    // Module fields may have been made with another parent, so they are reparented to the panel.
    field->setParent(this);
    m_grid->addWidget(field, index, 1);
    ++m_rowCount;
    // The tab chain is rebuilt after every placement, inserted rows included.
    orderTabsByRows();
    return l;
}

void FrameSettingsPanel::orderTabsByRows() {
    // Tab walks the rows from top to bottom, whatever order the module added them in (by default
    // Qt would follow the order the widgets were created in).
    QWidget* previous = nullptr;
    for (int r = 0; r < m_rowCount; ++r) {
        QLayoutItem* item = m_grid->itemAtPosition(r, 1);
        if (!item || !item->widget())
            continue;
        QWidget* field = item->widget();
        QList<QWidget*> chain;
        // A field and each of its focusable descendants join the chain, so a composite row such as
        // minutes contributes its entry box.
        if (field->focusPolicy() & Qt::TabFocus)
            chain.append(field);
        for (QWidget* child : field->findChildren<QWidget*>())
            if ((child->focusPolicy() & Qt::TabFocus) && !child->isWindow())
                chain.append(child);
        for (QWidget* w : chain) {
            // Links the last widget of one row to the first of the next, so the chain runs on
            // through every row.
            if (previous)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}

void FrameSettingsPanel::showCancel(bool show) {
    m_cancel->setVisible(show);
}

FrameSettingsSnapshot FrameSettingsPanel::snapshot() const {
    FrameSettingsSnapshot s;
    // Rows that are absent leave the snapshot's defaults in place.
    if (m_range)
        s.rangeIndex = m_range->currentIndex();
    if (m_intDigits) {
        s.intDigitsIndex = m_intDigits->currentIndex();
        s.decDigitsIndex = m_decDigits->currentIndex();
    }
    if (m_colour)
        s.colourIndex = m_colour->currentIndex();
    if (m_music) {
        s.musicIndex = m_music->currentIndex();
        s.musicOn = m_musicOn->isChecked();
    }
    if (m_penalty)
        s.penalty = m_penalty->currentText();
    if (m_count60) {
        s.count60 = m_count60->text();
        s.count100 = m_count100->text();
        s.percentScale = m_percent->isChecked();
    }
    if (m_minutes)
        s.minutes = m_minutes->text();
    return s;
}

void FrameSettingsPanel::restore(const FrameSettingsSnapshot& s) {
    if (m_range)
        m_range->setCurrentIndex(s.rangeIndex);
    if (m_intDigits) {
        m_decDigits->setCurrentIndex(s.decDigitsIndex);
        m_intDigits->setCurrentIndex(s.intDigitsIndex);
    }
    if (m_minutes)
        m_minutes->setText(s.minutes);
    if (m_count60) {
        m_count60->setText(s.count60);
        m_count100->setText(s.count100);
    }
    if (m_penalty) {
        const int i = m_penalty->findText(s.penalty);
        // A penalty text not in the list leaves the current choice unchanged.
        if (i >= 0)
            m_penalty->setCurrentIndex(i);
    }
}

void FrameSettingsPanel::focusFirstField() {
    // Rows whose field is disabled are skipped; the digit lists are disabled while a range other
    // than the first is chosen.
    for (int r = 0; r < m_rowCount; ++r) {
        QLayoutItem* item = m_grid->itemAtPosition(r, 1);
        QWidget* w = item ? item->widget() : nullptr;
        if (!w || !w->isEnabled())
            continue;
        // A row wrapper usually takes no focus, so the search goes on to its first enabled child
        // that does.
        if (w->focusPolicy() != Qt::NoFocus) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
        for (QWidget* child : w->findChildren<QWidget*>()) {
            if (child->focusPolicy() != Qt::NoFocus && child->isEnabled()) {
                child->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
}

QList<QWidget*> FrameSettingsPanel::checkedFields() const {
    QList<QWidget*> fields;
    // Listed in the order minutes, 60-count, 100-count; absent fields are left out.
    for (QWidget* w :
         {static_cast<QWidget*>(m_minutes), static_cast<QWidget*>(m_count60), static_cast<QWidget*>(m_count100)}) {
        if (w)
            fields.append(w);
    }
    return fields;
}

std::optional<FrameFieldProblem> FrameSettingsPanel::problemFor(const QObject* field, bool checkMinutes) const {
    if (!field)
        return std::nullopt;
    // Minutes are checked only when the caller asks; otherwise leaving that box gives no warning.
    if (field == m_minutes && checkMinutes)
        return FrameSettings::checkMinutes(m_minutes->text());
    // The 60-count is checked together with the 100-count, and the 100-count with the 60-count.
    if (field == m_count60)
        return FrameSettings::checkCount60(m_count60->text(), m_count100->text());
    if (field == m_count100)
        return FrameSettings::checkCount100(m_count100->text(), m_count60->text());
    // Any other field, or a null one, has no check.
    return std::nullopt;
}

void FrameSettingsPanel::linkRangeToDigits() {
    if (!m_range || !m_intDigits)
        return;
    // Takes effect on the next change of range; the digit lists keep their enabled state until
    // then.
    connect(m_range, &QComboBox::currentIndexChanged, this, [this](int index) {
        const bool random = index == 0;
        m_intDigits->setEnabled(random);
        m_decDigits->setEnabled(random);
    });
}

void FrameSettingsPanel::copyTo(TrainingContext& ctx, RandomSource& random) {
    using NumberText::leadingNumber;
    if (m_range) {
        // A range with no current item is set to the first one.
        if (m_range->currentIndex() < 0)
            m_range->setCurrentIndex(0);
        ctx.RangeText = m_range->currentText();
        // Entry 1 draws one of the listed entries as the range text, or falls back to entry 0 when
        // nothing is drawn. RangeChoice still records 1, not the drawn index.
        if (m_range->currentIndex() == 1) {
            const std::optional<int> pick = FrameSettings::randomBlockIndex(m_range->count(), random);
            ctx.RangeText = pick ? m_range->itemText(*pick) : m_range->itemText(0);
        }
        ctx.RangeChoice = static_cast<std::int16_t>(m_range->currentIndex());
    }
    if (m_intDigits) {
        // For example, the entry "7" gives 7 digits.
        ctx.DecDigits = static_cast<std::int16_t>(leadingNumber(m_decDigits->currentText()));
        ctx.IntDigits = static_cast<std::int16_t>(leadingNumber(m_intDigits->currentText()));
        ctx.DecDigitsChoice = static_cast<std::int16_t>(m_decDigits->currentIndex());
        ctx.IntDigitsChoice = static_cast<std::int16_t>(m_intDigits->currentIndex());
    }
    if (m_minutes)
        ctx.TimeLimit = static_cast<float>(leadingNumber(m_minutes->text()));
    if (m_penalty)
        ctx.PenaltyPerError = static_cast<std::int16_t>(leadingNumber(m_penalty->currentText()));
    if (m_count60) {
        ctx.Count60 = static_cast<float>(leadingNumber(m_count60->text()));
        ctx.Count100 = static_cast<float>(leadingNumber(m_count100->text()));
    }
}

namespace {
// Relative luminance and contrast ratio as the WCAG defines them.
double luminance(const QColor& c) {
    // Turns a 0…1 sRGB channel into linear light.
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    // Ranges from 1 to 21: white on black gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
QColor clearer(const QColor& back, const QColor& one, const QColor& other) {
    // A tie goes to the first colour.
    return contrast(back, one) >= contrast(back, other) ? one : other;
}
} // namespace

QColor FrameSettingsPanel::focusRing(const QColor& back) {
    // On white, the blue has a luminance of about 0.081, giving (1.05) / (0.131) ≈ 8 : 1, while
    // yellow gives about 1.07 : 1, so blue is chosen.
    const QColor ring = clearer(back, QColor(0, 70, 190), QColor(255, 255, 0));
    if (contrast(back, ring) >= 3.0)
        return ring;
    return clearer(back, Qt::black, Qt::white);
}

std::pair<QColor, QColor> FrameSettingsPanel::colourPair(int index) {
    // Any index outside 1…3, including -1 for an empty list, gives white.
    switch (index) {
    case 1: // "黑色"
        return {Qt::black, Qt::white};
    case 2: // "深蓝色": the colour of active title bars
        // Uses the application palette's active Highlight colour.
        return {QApplication::palette().color(QPalette::Active, QPalette::Highlight), Qt::white};
    case 3: // "浅蓝色"
        return {QColor(128, 187, 248), Qt::black};
    default: // "白色"
        return {Qt::white, Qt::black};
    }
}
