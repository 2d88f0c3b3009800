#pragma once

#include "core/ScoreRule.h"
#include "vouchers/BookPageTable.h"
#include "vouchers/VoucherVariant.h"

#include <QString>
#include <QStringList>
#include <array>

class RandomSource;

// One face of a nine-digit book, or a whole five-row or diagonal book: values by (row or half
// 1..5, page 1..100), as the book reader fills it.
using VoucherPages = BookPageTable;

// The "起始位" settings as they stand at Start.
struct VoucherStart {
    bool fixed = false;  // "起始位" ticked
    int faceSpinner = 1; // face 1..4 (nine-digit only)
    QString rowText;     // typed row field
    QString pageText;    // typed page field
    int rowSpinner = 1;
    int pageSpinner = 1;
    bool fullPrompt = false; // "全程提示": the prompt also says which number of the group
};

// What the page panel and the sum line show; index 20 is the sum line.
struct VoucherBoard {
    std::array<QString, 21> book;  // Lby
    std::array<QString, 21> typed; // Label1
    std::array<QString, 21> marks; // LbDc
    QString groupTitle;            // LabZS "第n组"
    QString groupLabel;            // LabFw
    QString prompt;                // LblTs
    bool answerHeadings = false;   // "答案" and "判断" shown (after a group is judged)
    bool entryLocked = false;      // finished group waiting: the box shows `lockedText`
    QString lockedText;
    int pointer = 0; // the cell the "↑" stands under
};

// A voucher run: groups of 20 numbers read across consecutive pages of one row, each number
// judged as it is taken, each group judged when it ends, and the group tables that Review pages
// through. The window feeds it keys and paints the board it keeps.
class VoucherRun {
public:
    static constexpr int MaxGroups = 80;
    static constexpr int GroupSize = 20;

    enum class State { Idle, Entering, Waiting, Full, Stopped };
    enum class Step {
        Ignored,      // no group to act on
        NextCell,     // the number was taken; the next one is asked for
        GroupWaiting, // the group was judged and waits for a key to go on
        NewGroup,     // a new group is up (possibly right after judging the last one)
        RunFull,      // the group tables are full: the run has to end as at time-up
    };

    VoucherRun(const VoucherVariant& variant, RandomSource& random);

    const VoucherVariant& variant() const { return m_variant; }

    // The face of a nine-digit book used for the run: the spinner's with a fixed start, a random
    // one otherwise. Books without faces always use 1.
    int chooseFace(int faceCount, const VoucherStart& start);

    // Clears the tables and counters and puts up the first group.
    void start(const VoucherPages& pages, int faceNo, const VoucherStart& start);
    // "+", "=" or Enter with the typed text.
    Step enter(VoucherKey key, const QString& typedText);
    // Ends the run: a clean unfinished group is credited.
    void stop();

    State state() const { return m_state; }
    bool running() const { return m_state == State::Entering || m_state == State::Waiting; }
    int cellIndex() const { return m_cell; }
    int groupNo() const { return m_groupNo; }
    int startRow() const { return m_startRow; }
    int startPage() const { return m_startPage; }
    int faceNo() const { return m_faceNo; }
    QString faceLetter() const;
    int groupsRight() const { return m_groupsRight; }
    int groupsWrong() const { return m_groupsWrong; }
    int numbersRight() const { return m_numbersRight; }
    int rightCount() const { return m_rightCount; }
    int wrongCount() const { return m_wrongCount; }
    double typedTotal() const { return m_typed[m_groupNo][21]; }
    double bookTotal() const { return m_expected[m_groupNo][21]; }
    const VoucherBoard& board() const { return m_board; }

    // Status counters: "√n", "×n" and "正确率66.7" ("正确率" alone before any group is judged).
    QString rightGroupsText() const;
    QString wrongGroupsText() const;
    QString accuracyText() const;
    // The score from the numbers credited so far, kept unrounded in single precision.
    float score(const ScoreRule& rule) const;
    // The counts line of the end panel: "√3组65个，×1组2个".
    QString endCountsLine() const;

    // The stored tables of group g (1..groupNo()), slots 0..21.
    QString markAt(int group, int slot) const { return m_marks[group][slot]; }
    double typedAt(int group, int slot) const { return m_typed[group][slot]; }
    double expectedAt(int group, int slot) const { return m_expected[group][slot]; }

    // Review: pages through the stored groups one at a time.
    void openReview();
    bool previousGroup();
    bool nextGroup();
    int viewGroup() const { return m_viewGroup; }
    bool canPrevious() const { return m_viewGroup > 1; }
    bool canNext() const { return m_viewGroup < m_groupNo; }
    // The board of a stored group as Review shows it, with plain number texts.
    VoucherBoard reviewBoard(int group) const;
    QString reviewPageText(int group) const;

private:
    bool NextGroup();
    void chooseStart();
    void endGroup(const VoucherKeyRole& role);
    VoucherPlace placeOf(int cell) const;
    void showPrompt();
    static double addCents(double total, double value);

    const VoucherVariant& m_variant;
    RandomSource& m_random;
    VoucherPages m_pages{};
    VoucherStart m_start;
    State m_state = State::Idle;
    int m_faceNo = 1;
    int m_cell = 0;
    int m_groupNo = 0;
    int m_viewGroup = 0;
    int m_startRow = 1;
    int m_startPage = 1;
    int m_groupsRight = 0;
    int m_groupsWrong = 0;
    int m_numbersRight = 0;
    int m_rightCount = 0;
    int m_wrongCount = 0;
    // Groups 0..80 × slots 0..21; group 0 stays empty.
    std::array<std::array<QString, 22>, MaxGroups + 1> m_marks;
    std::array<std::array<double, 22>, MaxGroups + 1> m_typed{};
    std::array<std::array<double, 22>, MaxGroups + 1> m_expected{};
    VoucherBoard m_board;
};
