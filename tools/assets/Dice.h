#pragma once

#include <cstdint>
#include <random>

// Fixed-seed randomness for the drawings and tunes. The raw Mersenne Twister output is the same
// everywhere, unlike the standard distributions, so every build writes the same files.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : m_engine(seed) {}
    double unit() { return m_engine() / 4294967296.0; }
    double between(double low, double high) { return low + unit() * (high - low); }
    int below(int n) { return static_cast<int>(unit() * n); }
    bool chance(double p) { return unit() < p; }

private:
    std::mt19937 m_engine;
};
