#pragma once

#include <QWidget>
#include <vector>

class QLabel;
class QLineEdit;
class LedgerRun;
struct LedgerShape;

// The cells of a ledger page as the run's shape lays them out: per cell the number `LbYp_i`,
// the input box `TxtSr_i` and the mark `LbDc_i`, index increasing along a row and then down the
// rows; numbered rows start with `LbXh_i` ("1.", "2.", …).
class LedgerGrid : public QWidget {
    Q_OBJECT
public:
    // Sizes in pixels.
    struct Metrics {
        int rowNumberWidth = 0; // only with numbered rows
        int numberWidth = 116;
        int boxWidth = 96;
        int boxHeight = 26;
        int markWidth = 20;
        int cellWidth = 242; // from one cell to the next in a row
        int rowPitch = 46;   // from one row to the next
        int fontPointSize = 12;
    };

    LedgerGrid(const LedgerShape& shape, const Metrics& metrics, QWidget* parent);

    int cells() const { return static_cast<int>(m_boxes.size()); }
    QLineEdit* box(int i) const { return m_boxes[static_cast<size_t>(i)]; }
    QLabel* number(int i) const { return m_numbers[static_cast<size_t>(i)]; }
    QLabel* mark(int i) const { return m_marks[static_cast<size_t>(i)]; }
    int indexOf(const QObject* box) const;

    // The current page of the run: numbers, typed texts and marks.
    void showPage(const LedgerRun& run);
    void showMarks(const LedgerRun& run);
    // A stored page for Review.
    void showRecorded(const LedgerRun& run, int page);
    void setMarksVisible(bool visible);
    void setColours(const QColor& back, const QColor& text);

private:
    void setBoxText(int i, const QString& text);

    std::vector<QLabel*> m_rowNumbers;
    std::vector<QLabel*> m_numbers;
    std::vector<QLineEdit*> m_boxes;
    std::vector<QLabel*> m_marks;
};
