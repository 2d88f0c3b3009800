#pragma once

#include "MidiWriter.h"

// Writes the background tunes: short pieces in song form (intro, A, A', B, A, ending) with a
// melody over a chord progression, a bass line, an accompaniment figure and, in some, light
// percussion. Tune n always comes out the same: its seed, key, tempo and instruments follow
// from n.
class TuneComposer {
public:
    static constexpr int TuneCount = 18;

    MidiWriter compose(int number) const;
};
