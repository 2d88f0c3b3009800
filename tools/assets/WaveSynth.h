#pragma once

#include <QByteArray>
#include <vector>

// Short effects synthesised sample by sample and written as 16-bit mono PCM WAV files.
class WaveSynth {
public:
    static constexpr int SampleRate = 22050;

    // A soft rising "pop": a mole comes up.
    std::vector<float> appear() const;
    // A bright major chord struck like a bell: a hit.
    std::vector<float> hit() const;
    // Two low, muffled falling notes: a wrong key.
    std::vector<float> wrong() const;

    static QByteArray wav(const std::vector<float>& samples);
    static int milliseconds(const std::vector<float>& samples) {
        return static_cast<int>(samples.size() * 1000 / SampleRate);
    }
};
