#pragma once

#include "core/ScoreRule.h"
#include "entry/ScreenPages.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class RandomSource;
struct TrainingContext;

// One screen-to-screen run without a window. The source page is shown in lines of 80 characters,
// each followed by a line break; the typed text is kept aligned with it position for position:
// right characters as typed, marks ("*", or "×" under a double-byte character) for wrong ones,
// and the line breaks added whenever a source line is complete. Every character is judged as it
// arrives; each call says which one source character changed its colour and what to append to or
// remove from the typing box, so the window never redraws a whole page for one key.
class ScreenEntryRun {
public:
    static constexpr int LineLength = 80;
    static constexpr int MaxPages = 20; // the page record holds pages 1..20

    // How a source character is coloured.
    enum class Shade : unsigned char { Text, Right, Wrong };

    // What one call changed.
    struct Step {
        QString appended;        // to append to the typing box
        int removed = 0;         // characters to remove from the end of the typing box
        int sourcePosition = -1; // the source character whose colour changed, or -1
        Shade shade = Shade::Text;
        bool counted = false;   // the counts changed: refresh the status texts
        bool newPage = false;   // the page was complete: show source() and an empty typing box
        bool pagesFull = false; // the page record has no room for another page: the run ends
    };

    ScreenEntryRun(TrainingContext& context, RandomSource& random);

    // Start: the pages to copy and the scoring rule; counts, score and page record cleared,
    // judging armed, the first page made.
    void begin(ScreenPages pages, const ScoreRule& rule);
    // "百分制" may be ticked or unticked while the run goes on.
    void setScoreRule(const ScoreRule& rule);
    // Stop (F4, 停止, 不玩了, time-up, page record full): judging disarmed, the page being typed
    // stored, the score taken from the final counts. Nothing typed afterwards is judged.
    void stop();
    bool armed() const { return m_armed; }

    // One character typed at the end of the typing box (Enter, "+" and "=" arrive as a space).
    Step type(QChar c);
    Step backspace();

    // The current page.
    const QString& source() const { return m_source; }
    const QString& typed() const { return m_typed; }
    Shade shade(int position) const;
    int pageCount() const { return m_pageCount; }
    QString pageLine() const; // "第2页，共2页"

    // Status texts.
    QString rightText() const; // "12√"
    QString wrongText() const; // "3×"
    // "准确率:90%", with one decimal where there is one; nothing while no character counts.
    std::optional<QString> accuracyText() const;
    // The score of the counts as they stand, not rounded.
    float score() const;

    // What one clock tick shows.
    struct Reading {
        QString timeText;    // "时间 2:5|5"
        QString clockText;   // "2:5", the duration written to the history
        QString speedText;   // "速度 75": characters per minute with one decimal
        double fraction = 0; // of the time limit used
        bool timeUp = false;
    };
    static Reading read(double elapsedSeconds, int judgedCharacters, float timeLimitMinutes);

    // The page record and Review.
    QString recordedSource(int page) const;
    QString recordedTyped(int page) const;
    void reviewFirst() { m_reviewPage = 1; }
    bool reviewPrevious();
    bool reviewNext();
    int reviewPage() const { return m_reviewPage; }
    bool previousArrowShown() const { return m_reviewPage > 1; }
    bool nextArrowShown() const { return m_reviewPage < m_pageCount; }
    QString reviewLine() const; // "第1页，共3页"

private:
    void nextPage();
    void store(int page);
    void appendBreakIfLineComplete(Step& step);
    void countsChanged(Step& step);

    // What stands at a typed position.
    enum class Typed : unsigned char { Right, Wrong, Break };

    TrainingContext& m_context;
    RandomSource& m_random;
    ScreenPages m_pages;
    ScoreRule m_rule;
    QString m_source;
    QString m_typed;
    std::vector<Typed> m_judged; // one per typed position
    std::vector<Shade> m_shades; // one per source position
    std::array<QString, MaxPages + 1> m_recordSource;
    std::array<QString, MaxPages + 1> m_recordTyped;
    int m_pageCount = 0;
    int m_reviewPage = 0;
    bool m_armed = false;
};
