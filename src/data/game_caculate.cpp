/*
 * Applies one operation to a saved number, sharing a single switch between int and float. The int
 * version computes in 64 bits and clamps, while the float version checks its result afterwards.
 */
#include "data/game_caculate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vantoria {
namespace {

template <class Number>
Number Apply(Number number, GameCaculate gc, Number operand) {
    switch (gc) {
        case GameCaculate::Replace: return operand;
        case GameCaculate::Add: return number + operand;
        case GameCaculate::Subtract: return number - operand;
        case GameCaculate::Multiply: return number * operand;
        case GameCaculate::Divide: return number / operand;
    }
    return number;
}

}  // namespace

int Calculate(int number, GameCaculate gc, int operand) {
    using Limits = std::numeric_limits<int>;
    // Has to come before Apply, because dividing an integer by zero is undefined.
    if (gc == GameCaculate::Divide && operand == 0) return 0;
    // 64 bits hold the sum or product of two ints, so 2147483647 + 1 is computed exactly and then
    // clamped to 2147483647.
    return static_cast<int>(std::clamp<int64_t>(Apply<int64_t>(number, gc, operand), Limits::min(), Limits::max()));
}

float Calculate(float number, GameCaculate gc, float operand) {
    const float result = Apply(number, gc, operand);
    // For example, 1 / 0 gives infinity, so 1 is returned.
    return std::isfinite(result) ? result : number;
}

}  // namespace vantoria
