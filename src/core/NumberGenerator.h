#pragma once

#include <QString>

struct TrainingContext;
class RandomSource;

// The next number to show, from IntDigits, DecDigits and KeyRange[0] of the context:
// "随机" gives free digits whose first and last digit are never 0, any other text restricts
// the characters, the empty text gives the empty number. The source is re-seeded first.
QString GenerateNumber(const TrainingContext& context, RandomSource& random);
