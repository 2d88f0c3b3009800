#include "entry/ui/LedgerGrid.h"

#include "entry/LedgerRun.h"

#include <QLabel>
#include <QLineEdit>

namespace {
constexpr int CellWidth = 242;
constexpr int NumberWidth = 116;
constexpr int BoxWidth = 96;
constexpr int BoxHeight = 26;
// One box height plus the gap between rows.
constexpr int RowPitch = 46;
} // namespace

LedgerGrid::LedgerGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LedgerGrid"));
    QFont font = this->font();
    font.setPointSize(12);
    for (int i = 0; i < Cells; ++i) {
        const int x = (i % Columns) * CellWidth + 4;
        const int y = (i / Columns) * RowPitch + 6;
        auto* number = new QLabel(this);
        number->setObjectName(QStringLiteral("LbYp_%1").arg(i));
        number->setFont(font);
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        number->setGeometry(x, y, NumberWidth, BoxHeight);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TxtSr_%1").arg(i));
        box->setFont(font);
        box->setGeometry(x + NumberWidth + 4, y, BoxWidth, BoxHeight);
        auto* mark = new QLabel(this);
        mark->setObjectName(QStringLiteral("LbDc_%1").arg(i));
        mark->setFont(font);
        mark->setAlignment(Qt::AlignCenter);
        mark->setGeometry(x + NumberWidth + BoxWidth + 8, y, 20, BoxHeight);
        m_numbers[static_cast<size_t>(i)] = number;
        m_boxes[static_cast<size_t>(i)] = box;
        m_marks[static_cast<size_t>(i)] = mark;
    }
    resize(Columns * CellWidth + 8, (Cells / Columns) * RowPitch + 6);
}

int LedgerGrid::indexOf(const QObject* box) const {
    for (int i = 0; i < Cells; ++i) {
        if (m_boxes[static_cast<size_t>(i)] == box)
            return i;
    }
    return -1;
}

void LedgerGrid::setBoxText(int i, const QString& text) {
    QLineEdit* b = m_boxes[static_cast<size_t>(i)];
    if (b->text() != text) {
        const QSignalBlocker block(b);
        b->setText(text);
    }
}

void LedgerGrid::showPage(const LedgerRun& run) {
    for (int i = 0; i < Cells; ++i) {
        m_numbers[static_cast<size_t>(i)]->setText(run.shown(i));
        setBoxText(i, run.text(i));
        m_marks[static_cast<size_t>(i)]->setText(run.mark(i));
    }
}

void LedgerGrid::showMarks(const LedgerRun& run) {
    for (int i = 0; i < Cells; ++i)
        showMark(run, i);
}

void LedgerGrid::showMark(const LedgerRun& run, int cell) {
    QLabel* m = m_marks[static_cast<size_t>(cell)];
    const QString mark = run.mark(cell);
    if (m->text() != mark)
        m->setText(mark);
}

void LedgerGrid::showRecorded(const LedgerRun& run, int page) {
    for (int i = 0; i < Cells; ++i) {
        const auto entry = run.recorded(page, i);
        m_numbers[static_cast<size_t>(i)]->setText(entry.number);
        setBoxText(i, entry.typed);
        m_marks[static_cast<size_t>(i)]->setText(entry.mark);
    }
}

void LedgerGrid::setMarksVisible(bool visible) {
    for (QLabel* m : m_marks)
        m->setVisible(visible);
}

void LedgerGrid::setColours(const QColor& back, const QColor& text) {
    auto paint = [&](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::Base, back);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
        w->setPalette(p);
    };
    // A grey border keeps the boxes visible on every background.
    const QString box =
        QStringLiteral("QLineEdit { background-color: %1; color: %2; border: 1px solid rgb(150, 150, 150); "
                       "padding: 0 2px; } QLineEdit:focus { border: 2px solid rgb(0, 120, 215); }")
            .arg(back.name(), text.name());
    for (int i = 0; i < Cells; ++i) {
        paint(m_numbers[static_cast<size_t>(i)]);
        paint(m_boxes[static_cast<size_t>(i)]);
        m_boxes[static_cast<size_t>(i)]->setStyleSheet(box);
        paint(m_marks[static_cast<size_t>(i)]);
    }
}
