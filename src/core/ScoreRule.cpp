/*
 * Turns right and wrong counts into a score, mapped in two straight pieces onto 60 and 100 when
 * the percent scale applies.
 */
#include "core/ScoreRule.h"

#include <cmath>

double ScoreRule::unrounded(int right, int wrong) const {
    const double n = net(right, wrong);
    // Example with count60 30 and count100 50: net 15 gives 30, and net 40 gives 10 × 40 / 20 + 60
    // = 80.
    if (percentScale && count100 > 0 && count60 > 0 && count60 < count100) {
        if (n <= count60)
            return n * 60.0 / count60;
        return (n - count60) * 40.0 / (count100 - count60) + 60.0;
    }
    return n;
}

float ScoreRule::roundToTenth(double score) {
    // The small allowance keeps 0.45 (stored as 0.4499999…) from falling to 0.4.
    return static_cast<float>(std::floor(score * 10.0 + 0.5 + 1e-9) / 10.0);
}
