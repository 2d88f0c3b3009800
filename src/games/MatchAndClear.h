#pragma once

#include "games/LevelGame.h"
#include "games/XxkSettings.h"

#include <QString>
#include <QStringList>
#include <array>

struct Services;

// The playing field of match-and-clear, in twips (15 to a pixel): from the bottom of the status
// strip down to the top of the input frame, across the whole window.
struct XxkField {
    int width = 15000;     // the window's width
    int top = 990;         // the bottom of the status strip `FraZt`
    int inputTop = 9300;   // the top of the input frame `FrSr`
    int labelWidth = 1200; // a number label `LbZm`
    int labelHeight = 300;
};

// One enemy: a penguin `ImgQe` carrying its number `LbZm`, drifting in one direction.
struct XxkTarget {
    enum Direction { Down = 1, Right = 2, Left = 3 };

    QString number;
    int left = 0; // of the number label, in twips; the penguin sits 195 twips left of it
    int top = 0;  // … and 255 twips above it
    int direction = Down;
    int red = 0, green = 0, blue = 0; // the caption colour
};

// The match-and-clear game without its window. One to eight penguins drift across the field,
// each with a number; as soon as the input box holds a penguin's number it is cleared and a new
// one comes in. A penguin that leaves the field escapes. The run (phases, counts, level check,
// panels) is the shared LevelGame; times are seconds on the game's monotonic clock.
class MatchAndClear : public LevelGame {
public:
    static constexpr int MaxTargets = 8;
    static constexpr int MinIntervalMs = 50;
    static constexpr int NumLockPenalty = 20;

    explicit MatchAndClear(const Services& services);

    void setField(const XxkField& field) { m_field = field; }
    const XxkField& field() const { return m_field; }

    void start(const XxkSettings& settings, double now);
    // The hit test, at every change of the input box while the clock runs: the first target,
    // from index 0 up, whose number equals the trimmed text is cleared. True when one was, and
    // the box is to be emptied.
    bool typed(const QString& text);
    // Enter, keypad "+" or "=+" in the input box: a wrong entry with the text the box held.
    void wrongEntry(const QString& text);
    // Num Lock seen by the window, and once more by the input box when that has the keyboard.
    void numLockAtForm();
    void numLockInBox();

    // The clock interval in ms for a level, target count, digit counts (0 and 9 for random) and
    // level score; never below MinIntervalMs.
    static int paceFor(int level, int targetCount, int intDigits, int decDigits, int levelScore);
    int intervalMs() const { return m_intervalMs; }

    int targetCount() const { return m_targetCount; }
    const XxkTarget& target(int k) const { return m_targets[static_cast<size_t>(k)]; }
    bool targetsShown() const { return m_targetsShown; }
    int balance() const { return m_balance; }
    // `LabSjy`: "数据源：随机", or the data block's type and title.
    const QString& sourceLabel() const { return m_sourceLabel; }
    const QStringList& dataNumbers() const { return m_dataNumbers; }
    int dataCursor() const { return m_dataCursor; }

    // A target comes in anew: direction, start position, number and caption colour.
    void spawnTarget(int k);

protected:
    bool moveTargets(double now) override;
    void afterTick() override;
    void renewTargets(double now) override;
    void clearField() override;

private:
    void chooseSource(const XxkSettings& settings);
    QString rangeFor(const XxkSettings& settings);

    XxkField m_field;
    std::array<XxkTarget, MaxTargets> m_targets;
    int m_targetCount = 0;
    bool m_targetsShown = false;
    int m_direction = 0; // MoveDirection: 0 random
    QString m_sourceLabel = QStringLiteral("数据源：随机");
    QStringList m_dataNumbers;
    int m_dataCursor = 0;
    int m_intervalMs = 505;
};
