/*
 * Judges a screen-to-screen session: begin() takes the pages and rule, clears counts and record
 * and makes the first page. Each type() or backspace() edits the typed text in step with the
 * source and returns one Step for the window to apply. Counts and score live in the shared
 * TrainingContext and are refreshed after every judged change. A finished page is stored before
 * the next is made, and stop() stores the page in progress and disarms judging, after which type()
 * and backspace() return empty steps.
 */
#include "entry/ScreenEntryRun.h"

#include "core/NumberText.h"
#include "core/TrainingContext.h"
#include "entry/ScreenEntryKeys.h"

#include <cmath>

namespace {
const QChar LineBreak = QLatin1Char('\n');

// The page text in lines of 80 characters, each followed by a line break.
QString inLines(const QString& text) {
    QString out;
    // Each 80-character line gains one break, so a 560-character page becomes 7 lines and 567
    // characters, within the reserve of 560 + 7 + 1.
    out.reserve(text.size() + text.size() / ScreenEntryRun::LineLength + 1);
    for (qsizetype i = 0; i < text.size(); i += ScreenEntryRun::LineLength)
        out += text.mid(i, ScreenEntryRun::LineLength) + LineBreak;
    return out;
}

QString oneDecimal(double value) {
    // Rounds half up to one decimal before writing: 89.96 gives floor(900.1) / 10 = 90, and
    // 66.666… gives 66.7.
    return NumberText::shortest(std::floor(value * 10 + 0.5) / 10);
}
} // namespace

ScreenEntryRun::ScreenEntryRun(TrainingContext& context, RandomSource& random) : m_context(context), m_random(random) {}

void ScreenEntryRun::begin(ScreenPages pages, const ScoreRule& rule) {
    m_pages = std::move(pages);
    m_rule = rule;
    m_context.RightCount = 0;
    m_context.WrongCount = 0;
    m_context.Score = 0;
    // Clears slots 0..MaxPages; store() fills only 1..MaxPages, so slot 0 stays empty.
    for (int i = 0; i <= MaxPages; ++i) {
        m_recordSource[static_cast<size_t>(i)].clear();
        m_recordTyped[static_cast<size_t>(i)].clear();
    }
    m_pageCount = 0;
    m_reviewPage = 0;
    m_armed = true;
    // The cursor is placed before nextPage() asks for the first page, so the first data page
    // follows from it.
    m_pages.begin(m_random);
    nextPage();
}

void ScreenEntryRun::setScoreRule(const ScoreRule& rule) {
    m_rule = rule;
    // After stop() the score keeps the value from the final counts, whatever rule is set later.
    if (m_armed)
        m_context.Score = score();
}

void ScreenEntryRun::stop() {
    // A second stop() ends here, so the page is not stored again and the score not recomputed.
    if (!m_armed)
        return;
    m_armed = false;
    store(m_pageCount);
    m_context.Score = score();
}

void ScreenEntryRun::nextPage() {
    // The page being left is stored before m_source and m_typed are replaced; before the first
    // page there is nothing to store.
    if (m_pageCount >= 1)
        store(m_pageCount);
    ++m_pageCount;
    m_source = inLines(m_pages.next(m_context, m_random));
    m_typed.clear();
    m_judged.clear();
    m_shades.assign(static_cast<size_t>(m_source.size()), Shade::Text);
}

void ScreenEntryRun::store(int page) {
    if (page < 1 || page > MaxPages)
        return;
    m_recordSource[static_cast<size_t>(page)] = m_source;
    m_recordTyped[static_cast<size_t>(page)] = m_typed;
}

ScreenEntryRun::Shade ScreenEntryRun::shade(int position) const {
    if (position < 0 || position >= static_cast<int>(m_shades.size()))
        return Shade::Text;
    return m_shades[static_cast<size_t>(position)];
}

void ScreenEntryRun::appendBreakIfLineComplete(Step& step) {
    const qsizetype p = m_typed.size();
    // A break is copied only where the source has one at the next typed position, right after a
    // line's last character. It is recorded as Break so backspace() can remove it without touching
    // the counts.
    if (p < m_source.size() && m_source.at(p) == LineBreak) {
        m_typed += LineBreak;
        m_judged.push_back(Typed::Break);
        step.appended += LineBreak;
    }
}

void ScreenEntryRun::countsChanged(Step& step) {
    step.counted = true;
    m_context.Score = score();
}

ScreenEntryRun::Step ScreenEntryRun::type(QChar c) {
    Step step;
    if (!m_armed || m_source.isEmpty())
        return step;
    // A line break taken back by Backspace comes again before the next character, so the
    // typed text keeps to the source page position for position.
    appendBreakIfLineComplete(step);
    const qsizetype p = m_typed.size();
    // A completed last page that was not replaced (pagesFull) takes no more characters here.
    if (p >= m_source.size())
        return step;
    const QChar expected = m_source.at(p);
    const bool right = c == expected;
    if (right) {
        m_typed += c;
        m_judged.push_back(Typed::Right);
        ++m_context.RightCount;
    } else {
        // A wrong character is kept as a mark so positions still match the source; the mark
        // depends on the expected character, not the typed one.
        const QChar mark = ScreenEntryKeys::isDoubleByte(expected) ? QChar(0x00d7) : QLatin1Char('*');
        m_typed += mark;
        m_judged.push_back(Typed::Wrong);
        ++m_context.WrongCount;
    }
    step.appended += m_typed.back();
    step.sourcePosition = static_cast<int>(p);
    step.shade = right ? Shade::Right : Shade::Wrong;
    m_shades[static_cast<size_t>(p)] = step.shade;
    countsChanged(step);
    appendBreakIfLineComplete(step);
    // Every source line ends with a break, so the final character's break was appended just above
    // and the two sizes meet here.
    if (m_typed.size() >= m_source.size()) {
        // On page MaxPages the completed page is stored and reported instead of making page 21.
        if (m_pageCount >= MaxPages) {
            // Another page would not fit in the record: the run ends as at time-up.
            store(m_pageCount);
            step.pagesFull = true;
        } else {
            nextPage();
            step.newPage = true;
        }
    }
    return step;
}

ScreenEntryRun::Step ScreenEntryRun::backspace() {
    Step step;
    if (!m_armed || m_typed.isEmpty())
        return step;
    const Typed last = m_judged.back();
    m_judged.pop_back();
    m_typed.chop(1);
    step.removed = 1;
    // Removing a break changes no count and no colour; the next type() puts it back first.
    if (last == Typed::Break)
        return step;
    const auto p = static_cast<int>(m_typed.size());
    std::int16_t& count = last == Typed::Wrong ? m_context.WrongCount : m_context.RightCount;
    // The guard keeps a count from going below zero.
    if (count > 0)
        --count;
    m_shades[static_cast<size_t>(p)] = Shade::Text;
    step.sourcePosition = p;
    step.shade = Shade::Text;
    countsChanged(step);
    return step;
}

QString ScreenEntryRun::pageLine() const {
    // Both placeholders take the page count, so page 2 reads "第2页，共2页".
    return QStringLiteral("第%1页，共%1页").arg(m_pageCount);
}

QString ScreenEntryRun::rightText() const {
    return QString::number(m_context.RightCount) + QStringLiteral("√");
}

QString ScreenEntryRun::wrongText() const {
    return QString::number(m_context.WrongCount) + QStringLiteral("×");
}

std::optional<QString> ScreenEntryRun::accuracyText() const {
    const int judged = m_context.RightCount + m_context.WrongCount;
    // With nothing judged there is no accuracy to show, and no division by zero.
    if (judged <= 0)
        return std::nullopt;
    return QStringLiteral("准确率:") + oneDecimal(100.0 * m_context.RightCount / judged) + QStringLiteral("%");
}

float ScreenEntryRun::score() const {
    return static_cast<float>(m_rule.unrounded(m_context.RightCount, m_context.WrongCount));
}

ScreenEntryRun::Reading ScreenEntryRun::read(double elapsedSeconds, int judgedCharacters, float timeLimitMinutes) {
    Reading r;
    if (elapsedSeconds < 0)
        elapsedSeconds = 0;
    // Minutes and seconds both come from the rounded seconds, so 119.6 s reads 2:0, not 1:0.
    const long long seconds = NumberText::roundHalfEven(elapsedSeconds);
    r.clockText = NumberText::clockText(seconds);
    r.timeText = QStringLiteral("时间 ") + r.clockText + QLatin1Char('|') + NumberText::shortest(timeLimitMinutes);
    // Speed uses the unrounded elapsed time: 150 characters in 120 s give 75 per minute; at 0 s it
    // reads 0.
    const double minutes = elapsedSeconds / 60.0;
    r.speedText =
        QStringLiteral("速度 ") + (minutes > 0 ? oneDecimal(judgedCharacters / minutes) : QStringLiteral("0"));
    // Without a positive limit, fraction stays 0 and the time never runs out; 150 s of a 5-minute
    // limit gives 0.5.
    if (timeLimitMinutes > 0) {
        r.fraction = elapsedSeconds / (timeLimitMinutes * 60.0);
        r.timeUp = r.fraction >= 1;
    }
    return r;
}

QString ScreenEntryRun::recordedSource(int page) const {
    return page >= 1 && page <= MaxPages ? m_recordSource[static_cast<size_t>(page)] : QString();
}

QString ScreenEntryRun::recordedTyped(int page) const {
    return page >= 1 && page <= MaxPages ? m_recordTyped[static_cast<size_t>(page)] : QString();
}

bool ScreenEntryRun::reviewPrevious() {
    if (m_reviewPage <= 1)
        return false;
    --m_reviewPage;
    return true;
}

bool ScreenEntryRun::reviewNext() {
    if (m_reviewPage >= m_pageCount)
        return false;
    ++m_reviewPage;
    return true;
}

QString ScreenEntryRun::reviewLine() const {
    return QStringLiteral("第%1页，共%2页").arg(m_reviewPage).arg(m_pageCount);
}
