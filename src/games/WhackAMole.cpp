#include "games/WhackAMole.h"

#include "core/Services.h"
#include "core/TrainingContext.h"
#include "games/CustomKeySet.h"
#include "games/KeyGroups.h"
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

WhackAMole::WhackAMole(const Services& services)
    : LevelGame(services, GameLevelScheme::Game::WhackAMole,
                {QStringLiteral("√ "), QStringLiteral("× "), QStringLiteral(" ↓"), QStringLiteral("√0"),
                 QStringLiteral("×0"), QStringLiteral("↓ 0")}) {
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
    if (const std::optional<QString> group = KeyGroups::drawFor(range, c, rnd))
        return *group;
    // The other items are the character sets themselves; "随机" stays as the marker for a
    // freshly drawn group at every placing.
    return range;
}

void WhackAMole::start(const MoleSettings& s, double now) {
    TrainingContext& c = m_services.context;
    m_services.random.reseed();
    beginRun(s, MaxMoles);
    setMap(s.mapIndex == 1 ? MoleMap::Random : MoleMap::Fixed);
    m_captions.fill(QString());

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
    for (int k = 1; k <= m_moleCount; ++k) {
        if (m_slots[k - 1].key != ch)
            continue;
        countHit(QStringLiteral("√ +1 ") + ch);
        m_services.sound.playEffect(kHitSound);
        PlaceMole(k, now);
        return;
    }
    const int p = ch == MoleKeys::NumLockMarker ? kNumLockPenalty : 1;
    countWrong(p, p, QStringLiteral("× ") + QString::number(-p) + QLatin1Char(' ') + ch);
    m_services.sound.playEffect(kMissSound);
}

bool WhackAMole::moveTargets(double now) {
    if (m_startCountdown < 1) {
        ++m_startCountdown;
        if (m_startCountdown != 0)
            return false;
        startClock(now);
    }
    for (int k = 1; k <= m_moleCount; ++k) {
        MoleSlot& slot = m_slots[k - 1];
        // A hair of slack keeps whole milliseconds from missing the mark through rounding.
        if (slot.key.isEmpty() || (now - slot.shownAt) * 1000.0 < m_showTime - 1e-6)
            continue;
        countEscape(QStringLiteral("× -1 ↓ ") + slot.key);
        PlaceMole(k, now);
    }
    return true;
}

void WhackAMole::afterTick() {
    m_showTime = showTimeFor(m_scheme.level(), m_moleCount, m_scheme.levelScore());
}

void WhackAMole::shiftTargetTimes(double seconds) {
    for (MoleSlot& slot : m_slots)
        slot.shownAt += seconds;
}

void WhackAMole::renewTargets(double now) {
    for (int k = 1; k <= m_moleCount; ++k)
        PlaceMole(k, now);
}

void WhackAMole::clearField() {
    m_molesShown = false;
    m_captions.fill(QString());
}
