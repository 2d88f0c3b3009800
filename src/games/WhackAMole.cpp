#include "games/WhackAMole.h"

#include "core/HistoryRecords.h"
#include "core/NumberText.h"
#include "core/ScoreRule.h"
#include "core/Services.h"
#include "core/TrainingContext.h"
#include "games/CustomKeySet.h"
#include "games/MoleKeys.h"
#include "platform/RandomSource.h"
#include "platform/Sound.h"

#include <algorithm>

namespace {
const QString kRandomMarker = QStringLiteral("随机");
const QString kPlaceSound = QStringLiteral("\\sound\\0.wav");
const QString kHitSound = QStringLiteral("\\sound\\chord.wav");
const QString kMissSound = QStringLiteral("\\sound\\1.wav");
constexpr int kNumLockPenalty = 100;
} // namespace

WhackAMole::WhackAMole(const Services& services) : m_services(services) {
    m_services.context.ModuleName = QStringLiteral("打地鼠");
    setMap(MoleMap::Fixed);
}

void WhackAMole::setMap(MoleMap map) {
    m_map = map;
    m_holes = MoleField::holes(map);
}

int WhackAMole::showTimeFor(int level, int moleCount, int levelScore) {
    // The quicker the level and the better the level goes, the shorter a mole stays; more moles
    // on the field give the eye more time.
    return 3000 - 220 * (level - 1) + 320 * (moleCount - 1) - levelScore / 20;
}

int WhackAMole::moleCountFor(int wished, const QString& keySet) {
    const int cap = CustomKeySet::distinctCount(keySet) - 1;
    return std::max(1, std::min(wished, cap));
}

QString WhackAMole::keySetFor(const MoleSettings& settings) {
    TrainingContext& c = m_services.context;
    RandomSource& rnd = m_services.random;
    const QString& range = c.RangeText;
    if (range == QStringLiteral("自定义")) {
        // Settings OK stored the custom set; one that cannot be played falls back to the text of
        // the custom box, and failing that to the whole keypad.
        const QString& all = c.KeyRange[14];
        if (!CustomKeySet::check(c.KeyRange[0], all))
            return c.KeyRange[0];
        if (!CustomKeySet::check(settings.customText, all))
            return CustomKeySet::cleaned(settings.customText);
        return all;
    }
    if (range == QStringLiteral("垂直随机"))
        return c.KeyRange[rnd.below(3) + 1];
    if (range == QStringLiteral("0垂直随机"))
        return c.KeyRange[rnd.below(3) + 4];
    if (range == QStringLiteral("水平随机"))
        return c.KeyRange[rnd.below(3) + 7];
    if (range == QStringLiteral("0水平随机"))
        return c.KeyRange[rnd.below(4) + 10];
    // The other items are the character sets themselves; "随机" stays as the marker for a
    // freshly drawn group at every placing.
    return range;
}

void WhackAMole::start(const MoleSettings& s, double now) {
    TrainingContext& c = m_services.context;
    RandomSource& rnd = m_services.random;
    rnd.reseed();

    c.GameMode = static_cast<std::int16_t>(s.modeIndex == 1 ? 1 : 0);
    c.RangeText = s.rangeText;
    c.TimeLimit = static_cast<float>(NumberText::leadingNumber(s.minutesText));
    int target = static_cast<int>(NumberText::roundHalfEven(NumberText::leadingNumber(s.countText)));
    if (target == 0)
        target = rnd.below(3) + 1;
    c.TargetCount = static_cast<std::int16_t>(std::clamp(target, 1, MaxMoles));
    c.PenaltyPerError = static_cast<std::int16_t>(NumberText::leadingNumber(s.penaltyText));
    c.Count100 = static_cast<float>(NumberText::leadingNumber(s.count100Text));
    c.Count60 = static_cast<float>(NumberText::leadingNumber(s.count60Text));
    m_percentScale = s.percentScale;
    setMap(s.mapIndex == 1 ? MoleMap::Random : MoleMap::Fixed);
    // An empty or zero time box would leave the timed mode without an end: play one minute.
    if (c.GameMode == 1 && c.TimeLimit <= 0)
        c.TimeLimit = 1;

    m_captions.fill(QString());
    m_panel.reset();

    m_scheme.begin(c.GameMode == 1 ? GameLevelScheme::Mode::Timed : GameLevelScheme::Mode::Levels);
    m_faultPoints = 0;
    m_escapes = 0;
    c.Level = 1;
    c.RightCount = 0;
    c.WrongCount = 0;
    // A run stopped during the countdown reports this run, not the one before.
    c.Score = 0;
    c.DurationText = QStringLiteral("0:0");
    m_levelLabel = m_scheme.levelLabel();
    m_rightLabel = QStringLiteral("√0");
    m_wrongLabel = QStringLiteral("×0");
    m_escapeLabel = QStringLiteral("↓ 0");
    m_scoreLabel = QStringLiteral("0分");
    m_elapsed = 0;
    m_levelStartElapsed = 0;
    m_clockLabel = m_scheme.clockLine(0, c.TimeLimit).label;
    m_progress = 0;

    c.KeyRange[0] = keySetFor(s);
    // A set that cannot offer a second character would leave nothing to place after a hit.
    if (c.KeyRange[0] != kRandomMarker && CustomKeySet::distinctCount(c.KeyRange[0]) < 2)
        c.KeyRange[0] = c.KeyRange[14];
    m_moleCount = moleCountFor(c.TargetCount, c.KeyRange[0]);
    m_slots.fill(MoleSlot());
    for (int k = 1; k <= m_moleCount; ++k)
        PlaceMole(k, now);
    m_molesShown = true;

    m_showTime = showTimeFor(1, m_moleCount, 0);
    m_startCountdown = -4;
    m_phase = Phase::Running;
}

void WhackAMole::PlaceMole(int k, double now) {
    TrainingContext& c = m_services.context;
    RandomSource& rnd = m_services.random;
    MoleSlot& slot = m_slots[k - 1];
    if (slot.hole >= 0)
        m_captions[slot.hole].clear();
    rnd.reseed();

    QString ch;
    bool taken = true;
    while (taken) {
        QString set = c.KeyRange[0];
        if (set == kRandomMarker)
            set = c.KeyRange[rnd.below(13) + 1];
        ch = set.isEmpty() ? QString() : QString(set.at(rnd.below(int(set.size()))));
        taken = false;
        for (int j = 0; j < m_moleCount; ++j)
            taken = taken || m_slots[j].key == ch;
    }
    slot.key = ch;

    int hole = m_map == MoleMap::Fixed ? MoleField::keypadHole(ch) : -1;
    if (hole < 0) {
        // A hole no other mole uses; holes that the map puts on the same spot count as one.
        bool used = true;
        while (used) {
            hole = rnd.below(MoleField::HoleCount);
            used = false;
            for (int j = 0; j < m_moleCount; ++j)
                used = used || (j != k - 1 && m_slots[j].hole >= 0 && m_holes[m_slots[j].hole] == m_holes[hole]);
        }
    }
    slot.hole = hole;
    m_captions[hole] = ch;

    m_services.sound.playEffect(kPlaceSound);
    slot.shownAt = now;
    escapeColours();
}

void WhackAMole::escapeColours() {
    if (m_moleCount < 2) {
        m_slots[0].colour = MoleSlot::Colour::Plain;
        return;
    }
    // Escapes are checked in slot order, so of two moles placed at the same moment the lower
    // slot goes first: red is the next to escape, black the last.
    std::array<int, MaxMoles> order{0, 1, 2};
    std::stable_sort(order.begin(), order.begin() + m_moleCount,
                     [&](int a, int b) { return m_slots[a].shownAt < m_slots[b].shownAt; });
    m_slots[order[0]].colour = MoleSlot::Colour::Red;
    m_slots[order[m_moleCount - 1]].colour = MoleSlot::Colour::Black;
    if (m_moleCount == 3)
        m_slots[order[1]].colour = MoleSlot::Colour::Blue;
}

void WhackAMole::key(const QString& ch, double now) {
    if (!clockRunning() || ch.isEmpty())
        return;
    TrainingContext& c = m_services.context;
    for (int k = 1; k <= m_moleCount; ++k) {
        if (m_slots[k - 1].key != ch)
            continue;
        m_scheme.addToLevelScore(1);
        ++c.RightCount;
        m_rightLabel = QStringLiteral("√ ") + QString::number(c.RightCount);
        addRecord(QStringLiteral("√ +1 ") + ch);
        m_services.sound.playEffect(kHitSound);
        PlaceMole(k, now);
        return;
    }
    ++c.WrongCount;
    m_wrongLabel = QStringLiteral("× ") + QString::number(c.WrongCount);
    const int p = ch == MoleKeys::NumLockMarker ? kNumLockPenalty : 1;
    m_faultPoints -= p;
    m_scheme.addToLevelScore(-p);
    addRecord(QStringLiteral("× ") + QString::number(-p) + QLatin1Char(' ') + ch);
    m_services.sound.playEffect(kMissSound);
}

void WhackAMole::tick(double now) {
    if (!clockRunning())
        return;
    TrainingContext& c = m_services.context;
    if (m_startCountdown < 1) {
        ++m_startCountdown;
        if (m_startCountdown != 0)
            return;
        m_startTime = now;
        m_levelStartElapsed = 0;
    }

    for (int k = 1; k <= m_moleCount; ++k) {
        MoleSlot& slot = m_slots[k - 1];
        // A hair of slack keeps whole milliseconds from missing the mark through rounding.
        if (slot.key.isEmpty() || (now - slot.shownAt) * 1000.0 < m_showTime - 1e-6)
            continue;
        m_faultPoints -= 1;
        m_scheme.addToLevelScore(-1);
        ++m_escapes;
        addRecord(QStringLiteral("× -1 ↓ ") + slot.key);
        m_escapeLabel = QStringLiteral(" ↓") + QString::number(m_escapes);
        PlaceMole(k, now);
    }

    // Escapes count as errors.
    const ScoreRule rule{c.PenaltyPerError, m_percentScale, c.Count60, c.Count100};
    c.Score = rule.score(c.RightCount, c.WrongCount + m_escapes);
    m_scoreLabel = NumberText::scoreText(c.Score) + QStringLiteral("分");

    switch (m_scheme.check(m_faultPoints)) {
    case GameLevelScheme::Outcome::LevelFailed:
        m_pauseStamp = now;
        m_phase = Phase::Halted;
        m_panel = m_scheme.levelFailedPanel();
        m_scheme.setLevelScore(0);
        m_faultPoints = 0;
        m_levelLabel = m_scheme.levelLabel();
        return;
    case GameLevelScheme::Outcome::GameOver:
        endWith(m_scheme.gameOverPanel(figures()));
        return;
    case GameLevelScheme::Outcome::NextLevel:
        m_scheme.advance();
        c.Level = static_cast<std::int16_t>(m_scheme.level());
        m_levelLabel = m_scheme.levelLabel();
        break;
    case GameLevelScheme::Outcome::AllPassed:
        m_pauseStamp = now;
        endWith(m_scheme.allPassedPanel());
        return;
    case GameLevelScheme::Outcome::LevelPassed:
        m_pauseStamp = now;
        m_phase = Phase::Halted;
        m_panel = m_scheme.levelPassedPanel(m_elapsed - m_levelStartElapsed);
        m_levelStartElapsed = m_elapsed;
        return;
    case GameLevelScheme::Outcome::GoOn:
        break;
    }

    m_elapsed = now - m_startTime;
    const GameLevelScheme::ClockLine line = m_scheme.clockLine(m_elapsed, c.TimeLimit);
    c.DurationText = line.durationText;
    m_clockLabel = line.label;
    if (m_scheme.mode() == GameLevelScheme::Mode::Timed && line.timeUp) {
        endWith(m_scheme.timeUpPanel(figures(), m_clockLabel));
        return;
    }
    m_progress = line.progress;
    m_showTime = showTimeFor(m_scheme.level(), m_moleCount, m_scheme.levelScore());
}

GameLevelScheme::RunFigures WhackAMole::figures() const {
    const TrainingContext& c = m_services.context;
    return {NumberText::scoreText(c.Score), c.RightCount, c.WrongCount, m_escapes, c.DurationText};
}

void WhackAMole::endWith(GamePanel panel) {
    m_phase = Phase::Ended;
    m_panel = std::move(panel);
}

bool WhackAMole::pause(double now) {
    if (!clockRunning())
        return false;
    m_pauseStamp = now;
    m_phase = Phase::Halted;
    m_panel = m_scheme.pausePanel();
    return true;
}

void WhackAMole::stop() {
    if (m_phase == Phase::Idle)
        return;
    endWith(m_scheme.stoppedPanel(figures(), m_services.context.RangeText));
}

void WhackAMole::resume(double now) {
    // The time with the clock stopped is not play time, neither for the run nor for the moles.
    const double stopped = now - m_pauseStamp;
    m_startTime += stopped;
    for (MoleSlot& slot : m_slots)
        slot.shownAt += stopped;
    m_phase = Phase::Running;
    m_panel.reset();
}

WhackAMole::Action WhackAMole::pressPanelButton(int index, double now) {
    if (!m_panel || index < 0 || index > 1)
        return Action::None;
    const QString tag = m_panel->buttons[index];
    if (tag == QStringLiteral("继续玩") || tag == QStringLiteral("重新来")) {
        resume(now);
        return Action::Resumed;
    }
    if (tag == QStringLiteral("下一关")) {
        resume(now);
        for (int k = 1; k <= m_moleCount; ++k)
            PlaceMole(k, now);
        m_scheme.advance();
        m_services.context.Level = static_cast<std::int16_t>(m_scheme.level());
        m_levelLabel = m_scheme.levelLabel();
        return Action::NextLevel;
    }
    if (tag == QStringLiteral("不玩了")) {
        stop();
        return Action::Stopped;
    }
    if (tag == QStringLiteral("再见")) {
        WriteHistoryRecord(m_services.context, m_services.db, m_services.clock);
        farewell();
        return Action::Farewell;
    }
    return Action::None;
}

void WhackAMole::farewell() {
    m_phase = Phase::Idle;
    m_panel.reset();
    m_molesShown = false;
    m_captions.fill(QString());
}
