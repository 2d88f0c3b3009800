/*
 * Lays out one ledger page as absolutely placed widgets: each cell is a number label, a text box
 * and a mark label, with a row-number label before each row when the shape asks for it. The show
 * methods copy a LedgerRun's current page, only its marks, or a recorded page into those widgets,
 * and setColours repaints them all. Widgets are created once in the constructor and addressed by
 * cell index afterwards.
 */
#include "entry/ui/LedgerGrid.h"

#include "core/ui/FrameSettingsPanel.h"
#include "entry/LedgerRun.h"
#include "entry/LedgerShape.h"

#include <QLabel>
#include <QLineEdit>

LedgerGrid::LedgerGrid(const LedgerShape& shape, const Metrics& m, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LedgerGrid"));
    QFont font = this->font();
    font.setPointSize(m.fontPointSize);
    auto makeLabel = [&](const QString& name, Qt::Alignment alignment, const QRect& geometry) {
        auto* label = new QLabel(this);
        label->setObjectName(name);
        label->setFont(font);
        label->setAlignment(alignment);
        label->setGeometry(geometry);
        return label;
    };
    // A shape with no columns is laid out as one column, so the division and modulo below never
    // see zero.
    const int columns = shape.columns > 0 ? shape.columns : 1;
    const int rowNumberWidth = shape.numberedRows ? m.rowNumberWidth : 0;
    for (int i = 0; i < shape.cells; ++i) {
        // Cells run along a row and then down: with 4 columns, cell 5 is in row 1 at the second
        // position, at x = cellWidth + 4.
        const int row = i / columns;
        int x = (i % columns) * m.cellWidth + 4;
        const int y = row * m.rowPitch + 6;
        // Only the first cell of a row gets a number, written 1-based so row 0 reads "1."; every
        // cell then moves right by the number column's width.
        if (shape.numberedRows && i % columns == 0) {
            m_rowNumbers.push_back(makeLabel(QStringLiteral("LbXh_%1").arg(row), Qt::AlignRight | Qt::AlignVCenter,
                                             QRect(x, y, rowNumberWidth - 4, m.boxHeight)));
            m_rowNumbers.back()->setText(QStringLiteral("%1.").arg(row + 1));
        }
        x += rowNumberWidth;
        m_numbers.push_back(makeLabel(QStringLiteral("LbYp_%1").arg(i), Qt::AlignRight | Qt::AlignVCenter,
                                      QRect(x, y, m.numberWidth, m.boxHeight)));
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("TxtSr_%1").arg(i));
        box->setFont(font);
        box->setGeometry(x + m.numberWidth + 4, y, m.boxWidth, m.boxHeight);
        m_boxes.push_back(box);
        m_marks.push_back(makeLabel(QStringLiteral("LbDc_%1").arg(i), Qt::AlignCenter,
                                    QRect(x + m.numberWidth + m.boxWidth + 8, y, m.markWidth, m.boxHeight)));
    }
    // Rounds the row count up so a partial last row still gets room: 40 cells in 4 columns give 10
    // rows.
    const int rows = (shape.cells + columns - 1) / columns;
    resize(columns * m.cellWidth + 8, (rows - 1) * m.rowPitch + m.boxHeight + 12);
}

int LedgerGrid::indexOf(const QObject* box) const {
    // A linear search that returns -1 for any object that is not one of the boxes.
    for (size_t i = 0; i < m_boxes.size(); ++i) {
        if (m_boxes[i] == box)
            return static_cast<int>(i);
    }
    return -1;
}

void LedgerGrid::setBoxText(int i, const QString& text) {
    QLineEdit* b = box(i);
    // Signals are blocked while setting so this change is not reported as typing; a box already
    // showing the text is left alone.
    if (b->text() != text) {
        const QSignalBlocker block(b);
        b->setText(text);
    }
}

void LedgerGrid::showPage(const LedgerRun& run) {
    for (int i = 0; i < cells(); ++i) {
        number(i)->setText(run.shown(i));
        setBoxText(i, run.text(i));
        mark(i)->setText(run.mark(i));
    }
}

// Touches only the marks, and only those whose text differs, leaving numbers and typed text as
// they are.
void LedgerGrid::showMarks(const LedgerRun& run) {
    for (int i = 0; i < cells(); ++i) {
        QLabel* m = mark(i);
        const QString text = run.mark(i);
        if (m->text() != text)
            m->setText(text);
    }
}

// Fills the same widgets from the record of `page`, so Review reuses the grid of the running page.
void LedgerGrid::showRecorded(const LedgerRun& run, int page) {
    for (int i = 0; i < cells(); ++i) {
        const auto entry = run.recorded(page, i);
        number(i)->setText(entry.number);
        setBoxText(i, entry.typed);
        mark(i)->setText(entry.mark);
    }
}

void LedgerGrid::setMarksVisible(bool visible) {
    for (QLabel* m : m_marks)
        m->setVisible(visible);
}

void LedgerGrid::setColours(const QColor& back, const QColor& text) {
    // Labels paint with Window and WindowText and boxes with Base and Text, so all four roles are
    // set for either kind.
    auto paint = [&](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::Base, back);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Text, text);
        w->setPalette(p);
    };
    // A grey border keeps the boxes visible on every background; the box with the cursor has a
    // thicker ring in a colour that stands out on this background (its padding shrinks by as
    // much, so the text stays where it is).
    const QString boxStyle =
        QStringLiteral("QLineEdit { background-color: %1; color: %2; border: 1px solid rgb(150, 150, 150); "
                       "padding: 0 4px; } QLineEdit:focus { border: 3px solid %3; padding: 0 2px; }")
            .arg(back.name(), text.name(), FrameSettingsPanel::focusRing(back).name());
    // Row-number labels exist only for numbered shapes; for the ledger this loop does nothing.
    for (QLabel* l : m_rowNumbers)
        paint(l);
    for (int i = 0; i < cells(); ++i) {
        paint(number(i));
        paint(box(i));
        box(i)->setStyleSheet(boxStyle);
        paint(mark(i));
    }
}
