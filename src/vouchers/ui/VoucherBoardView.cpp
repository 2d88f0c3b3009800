/*
 * Lays out the trainer's board with fixed coordinates: a title bar, a page panel of 20 cells in
 * five columns, a sum line and an entry line stacked top to bottom by resizeEvent. Every cell has
 * three labels: the book number, the typed number and a mark. Index 20 of those arrays sits in the
 * sum line and holds the group totals instead. paint() copies a VoucherBoard snapshot into the
 * labels and moves the pointer, while the paging arrows emit pagingClicked with -1 or +1.
 */
#include "vouchers/ui/VoucherBoardView.h"

#include "vouchers/VoucherRun.h"
#include "vouchers/VoucherVariant.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Cell i sits at column i % 5 and row i / 5; cell 7 is at x = 8 + 2 × 194 = 396, y = 6 + 1 × 80 =
// 86.
constexpr int Columns = 5;
constexpr int CellWidth = 194;
constexpr int CellHeight = 80;
constexpr int SumLineHeight = 110; // at least; more when the help lines need it
constexpr int NumberWidth = 150;

// Labels default to right alignment so numbers line up on their last digit.
QLabel* makeLabel(const QString& name, QWidget* parent, int pointSize, bool bold = false,
                  Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    l->setAlignment(align);
    return l;
}

QFrame* makeFrame(const QString& name, QWidget* parent) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setFrameShape(QFrame::StyledPanel);
    return f;
}

// Right marks in green, wrong ones in red, whatever the background.
QString markStyle(const QString& mark) {
    if (mark == QStringLiteral("√"))
        return QStringLiteral("color: #0a8a2a;");
    if (mark == QStringLiteral("×"))
        return QStringLiteral("color: #d01818;");
    return QString();
}
} // namespace

VoucherBoardView::VoucherBoardView(const VoucherVariant& variant, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("VoucherBoard"));
    build(variant);
}

void VoucherBoardView::build(const VoucherVariant& variant) {
    m_titleBar = makeFrame(QStringLiteral("PicBt"), this);
    m_titleBar->setStyleSheet(QStringLiteral("#PicBt { background-color: #2c5d8f; }"));
    m_title = makeLabel(QStringLiteral("LblBt"), m_titleBar, 14, true, Qt::AlignCenter);
    m_title->setStyleSheet(QStringLiteral("color: white;"));
    m_title->setText(variant.idleTitle);
    auto* tl = new QVBoxLayout(m_titleBar);
    tl->setContentsMargins(4, 0, 4, 0);
    tl->addWidget(m_title);

    m_pagePanel = makeFrame(QStringLiteral("FraTm"), this);
    // Indices 0..19 belong to the page panel; index 20 is created in the sum line below.
    for (int i = 0; i < 20; ++i) {
        m_book[static_cast<size_t>(i)] = makeLabel(QStringLiteral("Lby_%1").arg(i), m_pagePanel, 13, true);
        m_typed[static_cast<size_t>(i)] = makeLabel(QStringLiteral("Label1_%1").arg(i), m_pagePanel, 13);
        m_marks[static_cast<size_t>(i)] =
            makeLabel(QStringLiteral("LbDc_%1").arg(i), m_pagePanel, 14, true, Qt::AlignCenter);
    }
    m_pointer = makeLabel(QStringLiteral("LbZz"), m_pagePanel, 12, true, Qt::AlignCenter);
    m_pointer->setText(QStringLiteral("↑"));
    m_pointer->setStyleSheet(QStringLiteral("color: #d01818;"));

    m_sumLine = makeFrame(QStringLiteral("PicZong"), this);
    m_groupTitle = makeLabel(QStringLiteral("LabZS"), m_sumLine, 14, true, Qt::AlignLeft | Qt::AlignVCenter);
    m_groupLabel = makeLabel(QStringLiteral("LabFw"), m_sumLine, 12, false, Qt::AlignLeft | Qt::AlignVCenter);
    const QStringList headings{QStringLiteral("答案"), QStringLiteral("结果"), QStringLiteral("判断")};
    for (int i = 0; i < 3; ++i) {
        m_headings[static_cast<size_t>(i)] =
            makeLabel(QStringLiteral("Label12_%1").arg(i), m_sumLine, 12, false, Qt::AlignLeft | Qt::AlignVCenter);
        m_headings[static_cast<size_t>(i)]->setText(headings[i]);
    }
    m_book[20] = makeLabel(QStringLiteral("Lby_20"), m_sumLine, 14, true);
    m_typed[20] = makeLabel(QStringLiteral("Label1_20"), m_sumLine, 14);
    m_marks[20] = makeLabel(QStringLiteral("LbDc_20"), m_sumLine, 16, true, Qt::AlignCenter);
    m_help = makeLabel(QStringLiteral("VoucherHelp"), m_sumLine, 10, false, Qt::AlignLeft | Qt::AlignTop);
    m_help->setText(variant.helpLines.join(QLatin1Char('\n')));

    m_paging = makeFrame(QStringLiteral("FraFy"), m_sumLine);
    m_paging->setFrameShape(QFrame::NoFrame);
    m_pagingText = makeLabel(QStringLiteral("LabTs3"), m_paging, 11, false, Qt::AlignCenter);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(i == 0 ? QStringLiteral("◀") : QStringLiteral("▶"), m_paging);
        b->setObjectName(QStringLiteral("ImgFy_%1").arg(i));
        b->setFocusPolicy(Qt::NoFocus);
        b->setFlat(true);
        // i is captured by value so each arrow keeps its own direction; having no focus, they
        // leave the keyboard with the entry box.
        connect(b, &QPushButton::clicked, this, [this, i] { emit pagingClicked(i == 0 ? -1 : 1); });
        m_pagingButtons[static_cast<size_t>(i)] = b;
    }

    m_entryLine = makeFrame(QStringLiteral("FrSr"), this);
    m_entryLine->setFrameShape(QFrame::NoFrame);
    m_prompt = makeLabel(QStringLiteral("LblTs"), m_entryLine, 14, true, Qt::AlignCenter);
    m_prompt->setText(QStringLiteral("检测小键盘，F2开始"));
    m_entry = new QLineEdit(m_entryLine);
    m_entry->setObjectName(QStringLiteral("TxtSr"));
    QFont ef = m_entry->font();
    ef.setPointSize(18);
    m_entry->setFont(ef);
    m_entry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_entry->setMaxLength(40);

    // Fixed places: help text on the right of the sum line, headings and totals in the middle.
    m_groupTitle->setGeometry(12, 6, 150, 28);
    m_groupLabel->setGeometry(12, 40, 250, 28);
    for (int i = 0; i < 3; ++i)
        m_headings[static_cast<size_t>(i)]->setGeometry(290, 6 + i * 34, 48, 28);
    m_book[20]->setGeometry(340, 6, 190, 28);
    m_typed[20]->setGeometry(340, 40, 190, 28);
    m_marks[20]->setGeometry(340, 74, 40, 28);
    m_paging->setGeometry(390, 72, 160, 32);
    m_pagingButtons[0]->setGeometry(0, 2, 28, 28);
    m_pagingText->setGeometry(28, 2, 104, 28);
    m_pagingButtons[1]->setGeometry(132, 2, 28, 28);
    // The help text is set earlier, so sizeHint already accounts for all its lines; resizeEvent
    // later sizes the sum line from this geometry.
    m_help->setGeometry(600, 4, 360, m_help->sizeHint().height());
    // The paging frame starts hidden.
    m_paging->hide();
    placeCells();
}

// For cell 0 the book number takes (8, 6), the typed value (8, 34), and the mark (162, 34).
void VoucherBoardView::placeCells() {
    for (int i = 0; i < 20; ++i) {
        const int x = 8 + (i % Columns) * CellWidth;
        const int y = 6 + (i / Columns) * CellHeight;
        m_book[static_cast<size_t>(i)]->setGeometry(x, y, NumberWidth, 26);
        m_typed[static_cast<size_t>(i)]->setGeometry(x, y + 28, NumberWidth, 26);
        m_marks[static_cast<size_t>(i)]->setGeometry(x + NumberWidth + 4, y + 28, 30, 26);
    }
}

void VoucherBoardView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const int w = width();
    m_titleBar->setGeometry(0, 0, w, 30);
    // Four rows of cells: 4 × 80 + 8 = 328 pixels.
    m_pagePanel->setGeometry(0, 34, w, 4 * CellHeight + 8);
    // The sum line is as tall as its help lines need (five or six of them, by trainer).
    const int sumHeight = std::max(SumLineHeight, m_help->geometry().bottom() + 5);
    m_sumLine->setGeometry(0, m_pagePanel->geometry().bottom() + 4, w, sumHeight);
    // The entry line takes whatever height is left below the sum line.
    m_entryLine->setGeometry(0, m_sumLine->geometry().bottom() + 4, w, height() - m_sumLine->geometry().bottom() - 4);
    // The prompt and entry box keep fixed widths centred on the board's middle.
    m_prompt->setGeometry(w / 2 - 250, 0, 500, 28);
    m_entry->setGeometry(w / 2 - 170, 32, 340, 38);
}

// The pointer stands under the typed value of the current cell, from its middle on.
void VoucherBoardView::placePointer(int cell) {
    // A cell outside 0..19 leaves the pointer where it was; it is never hidden here.
    if (cell < 0 || cell > 19)
        return;
    const QRect r = m_typed[static_cast<size_t>(cell)]->geometry();
    // For cell 0 the typed label spans x 8..157 and ends at y 59, so the pointer goes to (83, 60).
    m_pointer->setGeometry(r.left() + r.width() / 2, r.bottom() + 1, 18, 20);
}

void VoucherBoardView::paint(const VoucherBoard& board) {
    // All 21 slots are written, totals included, and the mark colour is reset each time.
    for (size_t i = 0; i < 21; ++i) {
        m_book[i]->setText(board.book[i]);
        m_typed[i]->setText(board.typed[i]);
        m_marks[i]->setText(board.marks[i]);
        m_marks[i]->setStyleSheet(markStyle(board.marks[i]));
    }
    m_groupTitle->setText(board.groupTitle);
    m_groupLabel->setText(board.groupLabel);
    m_prompt->setText(board.prompt);
    // Headings 0 and 2 follow the flag, while heading 1 ("结果") stays visible.
    m_headings[0]->setVisible(board.answerHeadings);
    m_headings[2]->setVisible(board.answerHeadings);
    // Only a locked box gets its text replaced; an unlocked box keeps what was typed.
    m_entry->setReadOnly(board.entryLocked);
    if (board.entryLocked)
        m_entry->setText(board.lockedText);
    placePointer(board.pointer);
}

// The headings and help lines stay; only the group texts and the three totals are cleared.
void VoucherBoardView::clearSumLine() {
    m_groupTitle->clear();
    m_groupLabel->clear();
    m_typed[20]->clear();
    m_marks[20]->clear();
    m_book[20]->clear();
}

// Only the page panel and sum line take these colours; the title bar keeps its own style sheet.
void VoucherBoardView::setColours(const QColor& back, const QColor& text) {
    for (QWidget* w : {static_cast<QWidget*>(m_pagePanel), static_cast<QWidget*>(m_sumLine)}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, back);
        p.setColor(QPalette::WindowText, text);
        w->setAutoFillBackground(true);
        w->setPalette(p);
    }
}
