/*
 * Builds each background tune as MIDI from its number alone. planFor draws key, tempo,
 * progressions, instruments and accompaniment figure from one generator seeded by the number, and
 * compose seeds a second one for the melody and the bass, so neither set of draws shifts the
 * other. melodyBar walks over scale degrees, carrying the current degree between calls through a
 * reference. scaleKey turns degrees into MIDI keys, and compose lays the bars out in ticks, with
 * accompany adding chords, bass and optional drums under each bar.
 */
#include "TuneComposer.h"

#include "Dice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {
constexpr int kBeat = MidiWriter::Division;
constexpr int kEighth = kBeat / 2;
constexpr int kBar = 4 * kBeat;

const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
const int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};

// Chord progressions as scale degrees (0 = tonic), four bars each.
const std::array<int, 4> kMajorProgressions[] = {{0, 4, 5, 3}, {0, 3, 4, 0}, {0, 5, 3, 4}, {5, 3, 0, 4}, {0, 3, 1, 4}};
const std::array<int, 4> kMinorProgressions[] = {{0, 5, 2, 6}, {0, 3, 4, 0}, {0, 6, 5, 4}, {0, 3, 6, 2}};

// General MIDI programs with a friendly sound.
const int kLeads[] = {0, 11, 73, 24, 40, 68, 71, 12, 8, 46, 65, 79, 13, 74, 22, 56, 10, 105};
const int kChordInstruments[] = {0, 4, 24, 48, 46, 88, 5, 89};
const int kBassInstruments[] = {32, 33, 35, 43};

// Rhythms of one bar in eighth notes; an entry of 0 would be a rest, none used to keep it sunny.
const std::vector<std::vector<int>> kRhythms = {
    {2, 2, 2, 2}, {3, 1, 2, 2}, {2, 1, 1, 2, 2}, {4, 2, 2}, {1, 1, 2, 1, 1, 2}, {2, 2, 4}, {3, 1, 3, 1}, {2, 1, 1, 4},
};

struct Plan {
    int tonic; // MIDI key of the tonic in the melody's octave
    bool minor;
    int bpm;
    std::array<int, 4> progression;
    std::array<int, 4> bridge;
    int lead;
    int chords;
    int bass;
    bool drums;
    int figure; // 0 block chords, 1 broken chords, 2 off-beat chords
};

Plan planFor(int number) {
    // Draws come in a fixed order from a generator seeded by the number, so adding or reordering a
    // draw changes every later choice for every tune.
    Dice dice(7919u * static_cast<unsigned>(number) + 17u);
    Plan plan;
    // Mode is not drawn: tunes 3, 6, 9, 12, 15 and 18 are minor.
    plan.minor = number % 3 == 0;
    plan.tonic = 60 + dice.below(8) - 2; // A#3 .. F4
    plan.bpm = 88 + 4 * dice.below(11);  // 88 .. 128
    if (plan.minor) {
        plan.progression = kMinorProgressions[dice.below(4)];
        plan.bridge = kMinorProgressions[dice.below(4)];
    } else {
        plan.progression = kMajorProgressions[dice.below(5)];
        plan.bridge = kMajorProgressions[dice.below(5)];
    }
    // Taken from the number, so tunes 1 to 18 each get a different entry of the 18 leads.
    plan.lead = kLeads[(number - 1) % 18];
    plan.chords = kChordInstruments[dice.below(8)];
    plan.bass = kBassInstruments[dice.below(4)];
    plan.drums = dice.chance(0.5);
    plan.figure = dice.below(3);
    return plan;
}

// Floor division gives the octave even for negative degrees, and the remainder indexes the scale.
// In major with tonic 60, degree 9 gives octave 1 and scale[2] = 4, so key 76; degree -1 gives
// octave -1 and scale[6] = 11, so key 59.
int scaleKey(const Plan& plan, int degree) {
    const int* scale = plan.minor ? kMinor : kMajor;
    const int octave = static_cast<int>(std::floor(degree / 7.0));
    return plan.tonic + 12 * octave + scale[degree - 7 * octave];
}

// True for the root, third or fifth of the triad on root; the double modulo keeps negative
// differences in 0..6, so degree -1 over root 4 gives d = 2.
bool inChord(int degree, int root) {
    const int d = ((degree - root) % 7 + 7) % 7;
    return d == 0 || d == 2 || d == 4;
}

// One bar of melody: a walk over the scale that lands on chord notes on strong beats.
struct Bar {
    std::vector<int> rhythm;
    std::vector<int> degrees;
};

// Each note steps a little from the last; above degree 9 the step is forced down and below 0 up.
// Notes on strong beats are nudged in the step's direction to a chord tone; chord tones are at
// most three degrees apart, so two moves always suffice and the limit of three never cuts this
// short.
Bar melodyBar(Dice& dice, int root, int& degree, bool closing) {
    Bar bar;
    // Every rhythm adds up to eight eighths, one bar; the draw is made even for a closing bar so
    // the generator advances the same way.
    bar.rhythm = kRhythms[dice.below(static_cast<int>(kRhythms.size()))];
    if (closing)
        bar.rhythm = {2, 2, 4};
    int at = 0;
    for (std::size_t i = 0; i < bar.rhythm.size(); ++i) {
        const bool strong = at % 4 == 0;
        int step = dice.below(5) - 2; // -2 .. +2
        if (degree > 9)
            step = -std::abs(step) - 1;
        if (degree < 0)
            step = std::abs(step) + 1;
        degree += step;
        if (strong) {
            int k = 0;
            while (!inChord(degree, root) && k++ < 3)
                degree += step >= 0 ? 1 : -1;
        }
        bar.degrees.push_back(degree);
        at += bar.rhythm[i];
    }
    if (closing) {
        // The phrase comes home to the tonic nearest to where the melody is.
        degree = 7 * static_cast<int>(std::lround(degree / 7.0));
        bar.degrees.back() = degree;
    }
    return bar;
}
} // namespace

MidiWriter TuneComposer::compose(int number) const {
    const Plan plan = planFor(number);
    // A different seed from planFor's, so the melody does not depend on how many draws the plan
    // takes.
    Dice dice(104729u * static_cast<unsigned>(number) + 3u);
    MidiWriter midi(plan.bpm);
    const int lead = midi.addTrack("Melody");
    const int chords = midi.addTrack("Chords");
    const int bass = midi.addTrack("Bass");
    midi.program(lead, 0, plan.lead);
    midi.program(chords, 1, plan.chords);
    midi.program(bass, 2, plan.bass);
    // Controller 7 is channel volume, 91 reverb depth and 10 pan: the lead is loudest and right of
    // centre, the chords softer and left.
    midi.control(lead, 0, 7, 100);
    midi.control(chords, 1, 7, 70);
    midi.control(bass, 2, 7, 88);
    midi.control(lead, 0, 91, 50); // a little reverb on every part
    midi.control(chords, 1, 91, 60);
    midi.control(chords, 1, 10, 44);
    midi.control(lead, 0, 10, 70);
    int drums = -1;
    if (plan.drums) {
        drums = midi.addTrack("Percussion");
        midi.control(drums, 9, 7, 64);
    }

    // Sections: intro (2 bars of accompaniment), A, A' (A with a new ending), B, A, ending bar.
    Bar phraseA[4];
    int degree = 2;
    for (int i = 0; i < 4; ++i)
        phraseA[i] = melodyBar(dice, plan.progression[i], degree, i == 3);
    Bar phraseA2[4] = {phraseA[0], phraseA[1], Bar{}, Bar{}};
    // A' keeps A's first two bars and continues from the degree bar two ended on, so the fresh
    // bars three and four join smoothly and still close on a tonic.
    degree = phraseA[1].degrees.back();
    for (int i = 2; i < 4; ++i)
        phraseA2[i] = melodyBar(dice, plan.progression[i], degree, i == 3);
    Bar phraseB[4];
    degree = 4;
    for (int i = 0; i < 4; ++i)
        phraseB[i] = melodyBar(dice, plan.bridge[i], degree, false);

    struct Section {
        const Bar* melody;
        const std::array<int, 4>* harmony;
    };
    const Section sections[] = {{phraseA, &plan.progression},
                                {phraseA2, &plan.progression},
                                {phraseB, &plan.bridge},
                                {phraseA2, &plan.progression}};

    // Writes one bar of accompaniment: the triad an octave below the melody's octave, the bass two
    // octaves down, and drums when present. Its bass coin toss draws from the melody generator
    // after all melody bars are made.
    const auto accompany = [&](int barStart, int root, int velocity) {
        const int chordKeys[3] = {scaleKey(plan, root) - 12, scaleKey(plan, root + 2) - 12,
                                  scaleKey(plan, root + 4) - 12};
        if (plan.figure == 0) {
            for (int k : chordKeys)
                midi.note(chords, 1, barStart, kBar - 20, k, velocity);
        } else if (plan.figure == 1) {
            // Broken chords run root, third, fifth, third twice per bar; the third eighth lifts
            // the fifth an octave, and off-beat eighths play 8 softer.
            const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
            for (int i = 0; i < 8; ++i)
                midi.note(chords, 1, barStart + i * kEighth, kEighth - 10, chordKeys[order[i]] + (i == 2 ? 12 : 0),
                          velocity - (i % 2) * 8);
        } else {
            for (int beat = 0; beat < 4; ++beat)
                for (int k : chordKeys)
                    midi.note(chords, 1, barStart + beat * kBeat + kEighth, kEighth - 20, k, velocity - 6);
        }
        const int low = scaleKey(plan, root) - 24;
        const int fifth = scaleKey(plan, root + 4) - 24;
        midi.note(bass, 2, barStart, kBeat * 2 - 30, low, 92);
        midi.note(bass, 2, barStart + 2 * kBeat, kBeat - 30, fifth, 80);
        midi.note(bass, 2, barStart + 3 * kBeat, kBeat - 30, dice.chance(0.5) ? low + 12 : fifth, 76);
        if (drums >= 0) {
            for (int beat = 0; beat < 4; ++beat) {
                // General MIDI percussion: bass drum on beats one and three, snare on two and
                // four, closed hi-hat on every eighth.
                midi.note(drums, 9, barStart + beat * kBeat, kEighth, beat % 2 == 0 ? 36 : 38, beat % 2 == 0 ? 70 : 50);
                midi.note(drums, 9, barStart + beat * kBeat, kEighth, 42, 44);
                midi.note(drums, 9, barStart + beat * kBeat + kEighth, kEighth, 42, 30);
            }
        }
    };

    int tick = 0;
    for (int i = 0; i < 2; ++i, tick += kBar)
        accompany(tick, plan.progression[i * 2], 58);
    for (const Section& section : sections) {
        for (int i = 0; i < 4; ++i, tick += kBar) {
            const Bar& bar = section.melody[i];
            int at = tick;
            for (std::size_t n = 0; n < bar.rhythm.size(); ++n) {
                const int length = bar.rhythm[n] * kEighth;
                // A note is accented when it starts on a beat: for rhythm {3, 1, 2, 2} the notes
                // at eighths 0, 4 and 6 are accented, the one at 3 is not.
                const bool accent = (at - tick) % kBeat == 0;
                midi.note(lead, 0, at, length - 24, scaleKey(plan, bar.degrees[n]), accent ? 96 : 82);
                at += length;
            }
            accompany(tick, (*section.harmony)[i], 64);
        }
    }
    // Ending: the tonic chord held, the melody on the tonic.
    const int home[3] = {scaleKey(plan, 0) - 12, scaleKey(plan, 2) - 12, scaleKey(plan, 4) - 12};
    // After 2 intro bars and 16 section bars, the tonic chord, the tonic an octave up and the low
    // bass are held for almost two bars.
    for (int k : home)
        midi.note(chords, 1, tick, 2 * kBar - 60, k, 60);
    midi.note(lead, 0, tick, 2 * kBar - 60, scaleKey(plan, 7), 88);
    midi.note(bass, 2, tick, 2 * kBar - 60, scaleKey(plan, 0) - 24, 90);
    return midi;
}
