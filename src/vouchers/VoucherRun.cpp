/*
 * Runs a voucher drill over a table of book values. start resets every table and calls NextGroup,
 * which picks the group's start (chooseStart), fills the 20 expected values and their cent total,
 * and sets up the board. Each enter call marks one cell and adds to the typed total; after the
 * 20th cell, or a key whose role ends the group, endGroup judges the group and leaves it Waiting.
 * Groups 1..MaxGroups keep their marks, typed values and expected values in slots 0..21, where
 * slot 0 is the label and slot 21 the total; Review reads these tables afterwards.
 */
#include "vouchers/VoucherRun.h"

#include "core/NumberText.h"
#include "platform/RandomSource.h"
#include "vouchers/VoucherFormat.h"

#include <algorithm>
#include <cmath>

VoucherRun::VoucherRun(const VoucherVariant& variant, RandomSource& random) : m_variant(variant), m_random(random) {}

QString VoucherRun::faceLetter() const {
    return m_variant.hasFaces ? VoucherVariant::faceLetter(m_faceNo) : QString();
}

int VoucherRun::chooseFace(int faceCount, const VoucherStart& start) {
    if (!m_variant.hasFaces || faceCount < 1)
        return 1;
    if (start.fixed)
        return std::clamp(start.faceSpinner, 1, faceCount);
    return m_random.below(faceCount) + 1;
}

void VoucherRun::start(const VoucherPages& pages, int faceNo, const VoucherStart& start) {
    m_pages = pages;
    m_faceNo = faceNo;
    m_start = start;
    for (auto& group : m_marks)
        group.fill(QString());
    for (auto& group : m_typed)
        group.fill(0);
    for (auto& group : m_expected)
        group.fill(0);
    m_groupNo = 0;
    m_viewGroup = 0;
    m_cell = 0;
    // The board is cleared too, so nothing from an earlier run stays on screen.
    m_groupsRight = m_groupsWrong = m_numbersRight = 0;
    m_rightCount = m_wrongCount = 0;
    m_board = VoucherBoard();
    NextGroup();
}

// Integer part of (total × 100 + value × 100 + 0.5) / 100: the sum kept in whole cents.
double VoucherRun::addCents(double total, double value) {
    // Example: total 0.10 plus value 0.205 gives floor(10 + 20.5 + 0.5) / 100 = 0.31.
    return std::floor(total * 100 + value * 100 + 0.5) / 100;
}

void VoucherRun::chooseStart() {
    const int rows = m_variant.rowCount;
    if (!m_start.fixed) {
        m_startRow = m_random.below(rows) + 1;
        // The first group of a run starts on one of the book's five 20-page blocks.
        m_startPage = m_groupNo == 0 ? m_random.below(5) * 20 + 1 : m_random.below(100) + 1;
        return;
    }
    if (m_groupNo == 0) {
        if (m_variant.fixedStartFromSpinners) {
            m_startRow = m_start.rowSpinner;
            m_startPage = m_start.pageSpinner;
        } else {
            m_startRow = static_cast<int>(NumberText::roundHalfEven(NumberText::leadingNumber(m_start.rowText)));
            m_startPage = static_cast<int>(NumberText::roundHalfEven(NumberText::leadingNumber(m_start.pageText)));
        }
        // The fields warn about values out of range but do not block Start; reading outside the
        // book would, so the start is kept on the book.
        m_startRow = std::clamp(m_startRow, 1, rows);
        m_startPage = std::clamp(m_startPage, 1, 100);
        return;
    }
    // A fixed start moves 20 pages on for each later group; past page 80 it wraps back, so 81
    // becomes 1 and 100 becomes 20, and the row may step on.
    const int old = m_startPage;
    m_startPage = old + 20;
    if (old > 80) {
        m_startPage = old - 80;
        if (m_variant.fixedStartStepsRow)
            m_startRow = m_startRow + 1 > rows ? 1 : m_startRow + 1;
    }
}

VoucherPlace VoucherRun::placeOf(int cell) const {
    int page = m_startPage + cell;
    int row = m_startRow;
    // Example: start page 90, cell 15 gives page 105, which is read as page 5, on the next row
    // when the variant wraps rows.
    if (page > 100) {
        page -= 100;
        if (m_variant.pagesWrapToNextRow)
            row = row + 1 > m_variant.rowCount ? 1 : row + 1;
    }
    return {faceLetter(), row, page};
}

bool VoucherRun::NextGroup() {
    // No group beyond MaxGroups is ever started; the state becomes Full instead.
    if (m_groupNo >= MaxGroups) {
        m_state = State::Full;
        return false;
    }
    chooseStart();
    ++m_groupNo;
    const int g = m_groupNo;
    // Slot 21 of m_typed is the running typed total, started again at 0 for each group.
    m_typed[g][21] = 0;
    double bookTotal = 0;
    for (int k = 1; k <= GroupSize; ++k) {
        const VoucherPlace place = placeOf(k - 1);
        const double v = m_pages[place.row][place.page];
        m_expected[g][k] = v;
        bookTotal = addCents(bookTotal, v);
        m_board.book[k - 1] = VoucherFormat::value(v);
        m_board.typed[k - 1].clear();
        m_board.marks[k - 1].clear();
    }
    m_expected[g][21] = bookTotal;

    m_cell = 0;
    m_board.book[20].clear();
    m_board.marks[20].clear();
    m_board.typed[20].clear();
    m_board.entryLocked = false;
    m_board.lockedText.clear();
    m_board.answerHeadings = false;
    m_board.groupTitle = QStringLiteral("第") + QString::number(g) + QStringLiteral("组");
    const VoucherPlace startPlace{faceLetter(), m_startRow, m_startPage};
    m_marks[g][0] = m_variant.groupLabel(startPlace, placeOf(GroupSize - 1).page);
    m_board.groupLabel = m_marks[g][0];
    m_state = State::Entering;
    showPrompt();
    return true;
}

void VoucherRun::showPrompt() {
    m_board.prompt = m_variant.prompt(placeOf(m_cell), m_start.fullPrompt ? m_cell + 1 : 0);
    m_board.pointer = m_cell;
}

VoucherRun::Step VoucherRun::enter(VoucherKey key, const QString& typedText) {
    // In Waiting, any step key brings up the next group and the typed text is not used.
    if (m_state == State::Waiting)
        return NextGroup() ? Step::NewGroup : Step::RunFull;
    if (m_state != State::Entering)
        return Step::Ignored;

    const VoucherKeyRole role = m_variant.role(key);
    const int g = m_groupNo;
    const double v = NumberText::leadingNumber(typedText);
    double& total = m_typed[g][21];
    // Without roundTypedTotal the total is a plain double sum, so it can drift from the
    // cent-rounded book total.
    total = m_variant.roundTypedTotal ? addCents(total, v) : total + v;
    m_board.typed[20] = VoucherFormat::value(total);
    m_board.typed[m_cell] = VoucherFormat::typed(typedText);

    // A number is right when it is typed exactly as the book shows it, without separators.
    const QString text = typedText.trimmed();
    QString expected = m_board.book[m_cell];
    expected.remove(QLatin1Char(','));
    QString mark;
    // Example: book "1,234.05" is compared as "1234.05". An empty entry is never marked ×, and a
    // wrong entry is marked × only when the key's role allows it.
    if (text == expected) {
        mark = QStringLiteral("√");
        ++m_rightCount;
    } else if (!text.isEmpty() && role.marksWrong) {
        mark = QStringLiteral("×");
        ++m_wrongCount;
    }
    m_marks[g][m_cell + 1] = mark;
    m_board.marks[m_cell] = mark;
    m_typed[g][m_cell + 1] = v;
    ++m_cell;

    // Ending early leaves cells without √, so such a group is always judged wrong.
    if (role.endsGroup || m_cell == GroupSize) {
        endGroup(role);
        if (m_state == State::Waiting)
            return Step::GroupWaiting;
        return m_state == State::Full ? Step::RunFull : Step::NewGroup;
    }
    showPrompt();
    return Step::NextCell;
}

void VoucherRun::endGroup(const VoucherKeyRole& role) {
    const int g = m_groupNo;
    m_board.groupTitle = QStringLiteral("第") + QString::number(g) + QStringLiteral("组");
    // Only the 20 number cells count; the sum line's mark is set just below.
    const bool right = std::all_of(m_board.marks.begin(), m_board.marks.begin() + GroupSize,
                                   [](const QString& m) { return m == QStringLiteral("√"); });
    if (right) {
        m_board.marks[20] = QStringLiteral("√");
        // A right group shows its typed total in the answer column, and a wrong one shows the book
        // total.
        m_board.book[20] = VoucherFormat::value(m_typed[g][21]);
        m_marks[g][21] = QStringLiteral("√");
        ++m_groupsRight;
        m_numbersRight += GroupSize;
    } else {
        m_board.book[20] = VoucherFormat::value(m_expected[g][21]);
        m_board.marks[20] = QStringLiteral("×");
        m_marks[g][21] = QStringLiteral("×");
        ++m_groupsWrong;
    }
    m_board.prompt = m_variant.groupEndText({faceLetter(), m_startRow, m_startPage}, g);
    m_board.lockedText = m_variant.waitingText;
    m_board.entryLocked = true;
    m_board.answerHeadings = true;
    m_state = State::Waiting;
    // A group closed by its closing key makes way for the next one at once; one that ran to its
    // 20th number stays on screen until the next key.
    if (role.endsGroup)
        NextGroup();
}

void VoucherRun::stop() {
    // Only a group still being typed is credited: a judged group has had its due already.
    if (m_state == State::Entering && m_cell > 0) {
        bool clean = true;
        for (int slot = 1; slot <= m_cell; ++slot)
            clean = clean && m_marks[m_groupNo][slot] != QStringLiteral("×");
        if (clean)
            m_numbersRight += m_cell;
    }
    if (m_state != State::Idle)
        m_state = State::Stopped;
}

QString VoucherRun::rightGroupsText() const {
    return QStringLiteral("√") + QString::number(m_groupsRight);
}

QString VoucherRun::wrongGroupsText() const {
    return QStringLiteral("×") + QString::number(m_groupsWrong);
}

QString VoucherRun::accuracyText() const {
    const int judged = m_groupsRight + m_groupsWrong;
    if (judged == 0)
        return QStringLiteral("正确率");
    // Example: 2 right out of 3 judged gives floor(666.67 + 0.5) / 10 = 66.7.
    const double percent = std::floor(static_cast<double>(m_groupsRight) / judged * 1000 + 0.5) / 10;
    return QStringLiteral("正确率") + NumberText::shortest(percent);
}

float VoucherRun::score(const ScoreRule& rule) const {
    ScoreRule noPenalty = rule;
    // Only the credited numbers feed the score; the penalty is cleared and 0 errors are passed.
    noPenalty.penaltyPerError = 0;
    return static_cast<float>(noPenalty.unrounded(m_numbersRight, 0));
}

QString VoucherRun::endCountsLine() const {
    return QStringLiteral("√") + QString::number(m_groupsRight) + QStringLiteral("组") + QString::number(m_rightCount) +
           QStringLiteral("个，×") + QString::number(m_groupsWrong) + QStringLiteral("组") +
           QString::number(m_wrongCount) + QStringLiteral("个");
}

void VoucherRun::openReview() {
    // The review starts at group 1, or at 0 when no group was ever put up.
    m_viewGroup = m_groupNo > 0 ? 1 : 0;
}

bool VoucherRun::previousGroup() {
    if (!canPrevious())
        return false;
    --m_viewGroup;
    return true;
}

bool VoucherRun::nextGroup() {
    if (!canNext())
        return false;
    ++m_viewGroup;
    return true;
}

VoucherBoard VoucherRun::reviewBoard(int group) const {
    VoucherBoard b;
    if (group < 1 || group > m_groupNo)
        return b;
    b.groupTitle = QStringLiteral("第") + QString::number(group) + QStringLiteral("组");
    // Each stored group keeps its own label, so the review names where that group was read.
    b.groupLabel = m_marks[group][0];
    for (int slot = 1; slot <= 21; ++slot) {
        // Review uses plain() rather than value(), so no thousands separators appear. A typed
        // value of 0 or less shows blank, which includes cells that were never typed.
        b.book[slot - 1] = VoucherFormat::plain(m_expected[group][slot]);
        const double typed = m_typed[group][slot];
        b.typed[slot - 1] = typed > 0 ? VoucherFormat::plain(typed) : QString();
        b.marks[slot - 1] = m_marks[group][slot];
    }
    b.answerHeadings = true;
    return b;
}

QString VoucherRun::reviewPageText(int group) const {
    return QStringLiteral("第") + QString::number(group) + QStringLiteral("页，共") + QString::number(m_groupNo) +
           QStringLiteral("页");
}
