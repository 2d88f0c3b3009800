#pragma once

// The scoring rule every module with the 60/100 standard uses.
struct ScoreRule {
    int penaltyPerError = 0;
    bool percentScale = false; // "百分制"
    float count60 = 0;
    float count100 = 0;

    // Right entries minus the penalty for wrong ones.
    int net(int right, int wrong) const { return right - penaltyPerError * wrong; }
    // The score before rounding: on the 100-point scale when that is ticked and the two counts
    // make sense, otherwise the net count itself. Neither capped above nor below.
    double unrounded(int right, int wrong) const;
    // The score with one decimal, halves going up: Int(score × 10 + 0.5) / 10.
    float score(int right, int wrong) const { return roundToTenth(unrounded(right, wrong)); }

    static float roundToTenth(double score);
};
