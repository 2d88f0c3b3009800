#pragma once

#include <cstdint>
#include <random>

// Uniform values in [0, 1). The program re-seeds "from the time of day" at fixed points; here
// re-seeding mixes the time into the generator's own state instead of replacing it, so two
// re-seeds within the same second still lead to different numbers.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void reseed() = 0;

    // Int(r × n): a whole number from 0 to n − 1 (0 when n ≤ 0).
    int below(int n) {
        if (n <= 0) {
            next();
            return 0;
        }
        int v = static_cast<int>(next() * n);
        return v < n ? v : n - 1;
    }
};

class MtRandom : public RandomSource {
public:
    explicit MtRandom(std::uint64_t seed);
    MtRandom();
    double next() override;
    void reseed() override;

private:
    std::mt19937_64 m_engine;
    std::uint64_t m_reseeds = 0;
};
