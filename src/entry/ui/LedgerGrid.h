#pragma once

#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;
class LedgerRun;

// The 40 cells of the ledger page, 10 rows of 4: number `LbYp_i`, input box `TxtSr_i` and
// mark `LbDc_i`, index increasing along a row and then down the rows.
class LedgerGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int Cells = 40;
    static constexpr int Columns = 4;

    explicit LedgerGrid(QWidget* parent);

    QLineEdit* box(int i) const { return m_boxes[static_cast<size_t>(i)]; }
    QLabel* number(int i) const { return m_numbers[static_cast<size_t>(i)]; }
    QLabel* mark(int i) const { return m_marks[static_cast<size_t>(i)]; }
    int indexOf(const QObject* box) const;

    // The current page of the run: numbers, typed texts and marks.
    void showPage(const LedgerRun& run);
    void showMarks(const LedgerRun& run);
    void showMark(const LedgerRun& run, int cell);
    // A stored page for Review.
    void showRecorded(const LedgerRun& run, int page);
    void setMarksVisible(bool visible);
    void setColours(const QColor& back, const QColor& text);

private:
    void setBoxText(int i, const QString& text);

    std::array<QLabel*, Cells> m_numbers{};
    std::array<QLineEdit*, Cells> m_boxes{};
    std::array<QLabel*, Cells> m_marks{};
};
