/*
 * Implements the random source with a 64-bit Mersenne Twister, seeded from random_device unless a
 * seed is given.
 */
#include "platform/RandomSource.h"

#include <chrono>

MtRandom::MtRandom(std::uint64_t seed) : m_engine(seed) {}

MtRandom::MtRandom() : MtRandom(static_cast<std::uint64_t>(std::random_device{}())) {}

double MtRandom::next() {
    // 53 random bits give every representable double in [0, 1) with equal spacing.
    return static_cast<double>(m_engine() >> 11) * (1.0 / 9007199254740992.0);
}

void MtRandom::reseed() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    // The seed sequence mixes two fresh engine outputs, the clock ticks and a reseed counter, so
    // two reseeds at the same tick still give different states.
    std::seed_seq seq{static_cast<std::uint32_t>(m_engine()), static_cast<std::uint32_t>(m_engine() >> 32),
                      static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32),
                      static_cast<std::uint32_t>(++m_reseeds)};
    m_engine.seed(seq);
}
