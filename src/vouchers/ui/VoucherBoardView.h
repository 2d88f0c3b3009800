#pragma once

#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
struct VoucherBoard;
struct VoucherVariant;

// The training area of a voucher trainer: the title bar `PicBt`/`LblBt`, the page panel `FraTm`
// (`Lby`, `Label1`, `LbDc` for the 20 numbers and the pointer `LbZz`), the sum line `PicZong`,
// the review paging `FraFy` and the entry line `FrSr` with `TxtSr` and its prompt `LblTs`.
// It only paints what the run's board says.
class VoucherBoardView : public QWidget {
    Q_OBJECT
public:
    VoucherBoardView(const VoucherVariant& variant, QWidget* parent);

    void paint(const VoucherBoard& board);
    void setColours(const QColor& back, const QColor& text);

    QLineEdit* entry() const { return m_entry; }
    QFrame* titleBar() const { return m_titleBar; }
    QLabel* title() const { return m_title; }
    QFrame* pagePanel() const { return m_pagePanel; }
    QFrame* sumLine() const { return m_sumLine; }
    QFrame* paging() const { return m_paging; }
    QFrame* entryLine() const { return m_entryLine; }
    QLabel* pointer() const { return m_pointer; }
    QLabel* prompt() const { return m_prompt; }
    QLabel* pagingText() const { return m_pagingText; }
    QPushButton* pagingButton(int i) const { return m_pagingButtons[static_cast<size_t>(i)]; }

    // Empties the sum line's group label, group title and totals (the end of a run).
    void clearSumLine();

signals:
    void pagingClicked(int direction); // -1 previous, +1 next

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build(const VoucherVariant& variant);
    void placeCells();
    void placePointer(int cell);

    QFrame* m_titleBar = nullptr;                  // PicBt
    QLabel* m_title = nullptr;                     // LblBt
    QFrame* m_pagePanel = nullptr;                 // FraTm
    std::array<QLabel*, 21> m_book{};              // Lby
    std::array<QLabel*, 21> m_typed{};             // Label1
    std::array<QLabel*, 21> m_marks{};             // LbDc
    QLabel* m_pointer = nullptr;                   // LbZz
    QFrame* m_sumLine = nullptr;                   // PicZong
    QLabel* m_groupLabel = nullptr;                // LabFw
    QLabel* m_groupTitle = nullptr;                // LabZS
    std::array<QLabel*, 3> m_headings{};           // Label12
    QLabel* m_help = nullptr;                      // the fixed help lines
    QFrame* m_paging = nullptr;                    // FraFy
    QLabel* m_pagingText = nullptr;                // LabTs3
    std::array<QPushButton*, 2> m_pagingButtons{}; // ImgFy
    QFrame* m_entryLine = nullptr;                 // FrSr
    QLabel* m_prompt = nullptr;                    // LblTs
    QLineEdit* m_entry = nullptr;                  // TxtSr
};
