/*
 * Runs the match-and-clear targets on top of LevelGame. `start` sets up the run, picks where the
 * numbers come from (a digit set written into the training context's `KeyRange[0]`, or the numbers
 * of a stored data block) and spawns every target. The LevelGame tick then calls `moveTargets` and
 * `afterTick`, and `typed` clears a target from the input box's text. Hits, wrong entries and
 * escapes all go through LevelGame's counters. `spawnTarget` is the one place a target gets its
 * direction, position, number and colour, and it advances the shared data cursor each time.
 */
#include "games/MatchAndClear.h"

#include "core/DataBlockStore.h"
#include "core/NumberGenerator.h"
#include "core/NumberText.h"
#include "core/Services.h"
#include "core/TrainingContext.h"
#include "games/XxkNumbers.h"
#include "platform/Dialogs.h"
#include "platform/RandomSource.h"

#include <algorithm>

namespace {
const QString kRandom = QStringLiteral("随机");
} // namespace

MatchAndClear::MatchAndClear(const Services& services)
    : LevelGame(services, GameLevelScheme::Game::MatchAndClear,
                {QStringLiteral("√　"), QStringLiteral("×　"), QStringLiteral("↓　"), QStringLiteral("√ 0"),
                 QStringLiteral("× 0"), QStringLiteral("↓ 0")}) {
    m_services.context.ModuleName = QStringLiteral("消消看");
}

// Worked example: level 1, 3 targets, 2 integer and 0 decimal digits, level score 0 gives 500 +
// 5·2 + 50·2 = 610 ms. At level 10 with one target, 2 digits and a level score of 100 it is 500 −
// 450 + 10 − 5 = 55 ms, and a level later the floor of 50 takes over.
int MatchAndClear::paceFor(int level, int targetCount, int intDigits, int decDigits, int levelScore) {
    // Longer numbers and more targets slow the drift, every level and every 20 points of the level
    // speed it up. A floor keeps the clock from racing at the highest levels.
    const int a = intDigits == 0 ? 6 : intDigits;
    // Random digit counts (0 and 9) count as 6 and 1.
    const int b = decDigits == 9 ? 1 : decDigits;
    const int ms = 500 - 50 * (level - 1) + 5 * (a + b) + 50 * (targetCount - 1) - levelScore / 20;
    return std::max(ms, MinIntervalMs);
}

// An empty choice and "随机数据快" with no stored blocks both end in "随机"; any other text is passed on
// unchanged.
QString MatchAndClear::rangeFor(const XxkSettings& s) {
    if (s.rangeText.isEmpty())
        return kRandom;
    if (s.rangeText != XxkNumbers::RandomBlock)
        return s.rangeText;
    // "随机数据快" draws one of the stored blocks; with none stored the game plays random numbers.
    if (s.blockTitles.isEmpty())
        return kRandom;
    // Assumes `below(n)` draws an index from 0 to n − 1.
    return s.blockTitles.at(m_services.random.below(int(s.blockTitles.size())));
}

void MatchAndClear::start(const XxkSettings& settings, double now) {
    TrainingContext& c = m_services.context;
    RandomSource& rnd = m_services.random;
    rnd.reseed();
    c.KeyRange[0].clear();

    XxkSettings s = settings;
    // The drawn range replaces the settings' own, so beginRun writes the range actually played
    // into the context.
    s.rangeText = rangeFor(settings);
    beginRun(s, MaxTargets);
    c.IntDigits = static_cast<std::int16_t>(NumberText::leadingNumber(s.intDigitsText));
    c.DecDigits = static_cast<std::int16_t>(NumberText::leadingNumber(s.decDigitsText));
    m_direction = std::clamp(s.directionIndex, 0, 3);
    m_targetCount = c.TargetCount;

    // chooseSource reads `c.RangeText`, so it has to run after beginRun.
    chooseSource(s);

    clearRecords();
    addRecord(QStringLiteral("第1关"));
    m_intervalMs = paceFor(1, m_targetCount, c.IntDigits, c.DecDigits, 0);
    // Assumes `next()` is a fraction below 1, so the cursor starts somewhere in the first half of
    // the block's numbers.
    m_dataCursor = static_cast<int>(rnd.next() * m_dataNumbers.size() / 2.0);
    for (int k = 0; k < m_targetCount; ++k)
        spawnTarget(k);
    m_targetsShown = true;
    startClock(now);
}

void MatchAndClear::chooseSource(const XxkSettings& s) {
    TrainingContext& c = m_services.context;
    // The label and the number list are reset first, so a failed lookup leaves a run on random
    // numbers.
    m_sourceLabel = QStringLiteral("数据源：随机");
    m_dataNumbers.clear();
    const QString& range = c.RangeText;
    if (XxkNumbers::namesDigitSet(range)) {
        c.KeyRange[0] = XxkNumbers::digitSet(range, s.customText, c, m_services.random);
    } else {
        bool ok = false;
        // `ok` reports a read failure, and `block` is empty when no block has the title. Both can
        // happen, so the message and the fallback are decided separately.
        const std::optional<DataBlock> block = DataBlockStore::firstByTitle(m_services.db, range, &ok);
        if (!ok)
            m_services.dialogs.message(QStringLiteral("数据块“%1”读不出来，本局改用随机数字。").arg(range),
                                       QStringLiteral("错误"), MsgIcon::Error);
        if (block) {
            m_sourceLabel = block->type + block->title;
            m_dataNumbers = XxkNumbers::blockNumbers(block->data);
        }
    }
    // In the block branch `KeyRange[0]` is still empty from `start`, so it stays empty and
    // spawnTarget takes the block's numbers.
    c.KeyRange[0] = XxkNumbers::digitsOnly(c.KeyRange[0]);
    // Neither digits nor numbers to show (a block of one item, or one that could not be read):
    // random numbers rather than empty penguins.
    if (c.KeyRange[0].isEmpty() && m_dataNumbers.isEmpty())
        c.KeyRange[0] = kRandom;
}

void MatchAndClear::spawnTarget(int k) {
    const TrainingContext& c = m_services.context;
    RandomSource& rnd = m_services.random;
    XxkTarget& t = m_targets[static_cast<size_t>(k)];
    rnd.reseed();
    // The cursor moves before the number is read, so the first target already uses the advanced
    // position.
    m_dataCursor = XxkNumbers::nextCursor(m_dataCursor, int(m_dataNumbers.size()));
    t.direction = m_direction != 0 ? m_direction : rnd.below(3) + 1;
    const XxkField& f = m_field;
    // Side entries start at a height between the strip's bottom and 400 twips above the input
    // frame.
    const auto sideTop = [&] { return int(rnd.next() * (f.inputTop - f.top - 400) + f.top); };
    switch (t.direction) {
    case XxkTarget::Right:
        t.left = 0;
        t.top = sideTop();
        break;
    case XxkTarget::Left:
        // Leftward targets start half a label inside the right edge.
        t.left = f.width - f.labelWidth / 2;
        t.top = sideTop();
        break;
    default:
        t.top = f.top;
        t.left = int(rnd.next() * (f.width - f.labelWidth));
        break;
    }
    // A digit set wins over block numbers. `value` returns an empty text if the cursor lies
    // outside the list.
    if (!c.KeyRange[0].isEmpty())
        t.number = GenerateNumber(c, rnd);
    else
        t.number = m_dataNumbers.value(m_dataCursor);
    // Dark colours that read well on the penguin's white belly.
    t.red = int(rnd.next() * 156);
    t.green = int(rnd.next() * 155);
    t.blue = int(rnd.next() * 155);
}

// Only the lowest matching index is cleared, so two targets sharing a number go one at a time.
bool MatchAndClear::typed(const QString& text) {
    if (!clockRunning())
        return false;
    const QString s = text.trimmed();
    for (int k = 0; k < m_targetCount; ++k) {
        if (m_targets[static_cast<size_t>(k)].number != s)
            continue;
        // Hits raise the balance as well, unlike whack-a-mole's fault points.
        m_balance += 1;
        countHit(QStringLiteral("√ +1 ") + text);
        spawnTarget(k);
        return true;
    }
    return false;
}

void MatchAndClear::wrongEntry(const QString& text) {
    if (clockRunning())
        countWrong(1, 1, QStringLiteral("× -1 ") + text);
}

// Only the balance: no count and no record line. When the input box has the keyboard, numLockInBox
// follows, so the balance loses 20 twice.
void MatchAndClear::numLockAtForm() {
    if (clockRunning())
        m_balance -= NumLockPenalty;
}

void MatchAndClear::numLockInBox() {
    if (clockRunning())
        countWrong(1, NumLockPenalty, QStringLiteral("× -20 Num Lock "));
}

bool MatchAndClear::moveTargets(double) {
    RandomSource& rnd = m_services.random;
    rnd.reseed();
    const XxkField& f = m_field;
    for (int k = 0; k < m_targetCount; ++k) {
        XxkTarget& t = m_targets[static_cast<size_t>(k)];
        // Each target moves 50 to 99 twips per tick, drawn anew for every target.
        const int step = rnd.below(50) + 50;
        bool escaped = false;
        switch (t.direction) {
        case XxkTarget::Right:
            t.left += step;
            escaped = t.left > f.width;
            break;
        case XxkTarget::Left:
            t.left -= step;
            // A leftward target escapes only once its whole label has passed the left edge.
            escaped = t.left < -f.labelWidth;
            break;
        default:
            t.top += step;
            escaped = t.top > f.inputTop;
            break;
        }
        if (!escaped)
            continue;
        countEscape(QStringLiteral("↓　 -1 ") + t.number);
        spawnTarget(k);
    }
    // Never stops the tick, unlike whack-a-mole's countdown.
    return true;
}

void MatchAndClear::afterTick() {
    const TrainingContext& c = m_services.context;
    // Recomputed every tick from the current level and level score, so a level change or 20 more
    // points shows up at the next interval.
    m_intervalMs = paceFor(level(), m_targetCount, c.IntDigits, c.DecDigits, levelScore());
}

void MatchAndClear::renewTargets(double) {
    for (int k = 0; k < m_targetCount; ++k)
        spawnTarget(k);
}

void MatchAndClear::clearField() {
    // The targets keep their numbers and positions; only their visibility goes.
    m_targetsShown = false;
}
