/*
 * Synthesises three short effects as float samples at SampleRate and packs a sample vector into a
 * mono 16-bit PCM WAV file. Each effect computes every sample from its time, mixing sines under a
 * short attack and an exponential decay, then fadeEdges ramps its ends to zero; wav clamps, scales
 * and writes the samples after a 44-byte header.
 */
#include "WaveSynth.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>

namespace {
constexpr double kTwoPi = 6.283185307179586;

int samplesFor(double seconds) {
    return static_cast<int>(seconds * WaveSynth::SampleRate);
}

// Short fades at both ends keep the sound from clicking.
void fadeEdges(std::vector<float>& s, double seconds = 0.004) {
    // Capped at half the length so the two ramps never overlap; at 22050 Hz the default 4 ms is 88
    // samples.
    const int n = std::min<int>(samplesFor(seconds), static_cast<int>(s.size()) / 2);
    for (int i = 0; i < n; ++i) {
        const float g = static_cast<float>(i) / n;
        s[i] *= g;
        s[s.size() - 1 - i] *= g;
    }
}

void appendLe16(QByteArray& out, quint16 v) {
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}
void appendLe32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}
} // namespace

std::vector<float> WaveSynth::appear() const {
    const int n = samplesFor(0.16);
    std::vector<float> s(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double f = 380 + 900 * (t / 0.16); // sweeping up
        // Phase is accumulated because the frequency keeps changing, from 380 Hz up to 1280 Hz
        // over 0.16 s.
        phase += kTwoPi * f / SampleRate;
        const double env = std::exp(-t * 22) * std::min(1.0, t / 0.006);
        s[i] = static_cast<float>(0.55 * env * (std::sin(phase) + 0.25 * std::sin(2 * phase)));
    }
    fadeEdges(s);
    return s;
}

std::vector<float> WaveSynth::hit() const {
    const int n = samplesFor(0.5);
    std::vector<float> s(n);
    // C major over two octaves, each partial ringing with its own decay.
    const double notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        double v = 0;
        for (int k = 0; k < 4; ++k) {
            const double start = k * 0.018; // a quick upward strum
            if (t < start)
                continue;
            const double u = t - start;
            // Each partial starts 18 ms after the one below and decays faster than it.
            const double env = std::exp(-u * (6 + 2 * k)) * std::min(1.0, u / 0.003);
            v += env * (std::sin(kTwoPi * notes[k] * u) + 0.2 * std::sin(kTwoPi * 2 * notes[k] * u));
        }
        s[i] = static_cast<float>(0.22 * v);
    }
    fadeEdges(s, 0.01);
    return s;
}

std::vector<float> WaveSynth::wrong() const {
    const int n = samplesFor(0.3);
    std::vector<float> s(n);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        // At 0.13 s the pitch drops from 233 Hz to 185 Hz and u restarts, so the second note gets
        // its own attack while the shared phase keeps the waveform continuous.
        const bool second = t >= 0.13;
        const double u = second ? t - 0.13 : t;
        const double f = second ? 185 : 233; // a falling step
        phase += kTwoPi * f / SampleRate;
        // A rounded square: odd harmonics only, softened so it grumbles instead of buzzing.
        const double tone = std::sin(phase) + std::sin(3 * phase) / 5 + std::sin(5 * phase) / 12;
        const double env = std::exp(-u * 9) * std::min(1.0, u / 0.005);
        s[i] = static_cast<float>(0.42 * env * tone);
    }
    fadeEdges(s);
    return s;
}

QByteArray WaveSynth::wav(const std::vector<float>& samples) {
    // Two bytes per sample; the RIFF size counts the 36 header bytes after its own field plus the
    // data.
    const quint32 dataBytes = static_cast<quint32>(samples.size() * 2);
    QByteArray out;
    out.append("RIFF", 4);
    appendLe32(out, 36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    appendLe32(out, 16);
    appendLe16(out, 1); // PCM
    appendLe16(out, 1); // mono
    appendLe32(out, SampleRate);
    appendLe32(out, SampleRate * 2);
    appendLe16(out, 2);
    appendLe16(out, 16);
    out.append("data", 4);
    appendLe32(out, dataBytes);
    for (const float v : samples) {
        // Clamped before scaling, so a mix above 1 is flattened to 32767 instead of wrapping
        // around.
        const long q = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        appendLe16(out, static_cast<quint16>(static_cast<qint16>(q)));
    }
    return out;
}
