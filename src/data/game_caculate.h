#pragma once

namespace vantoria {

// How a saved number is updated.
enum class GameCaculate { Replace, Add, Subtract, Multiply, Divide };

// Stops at the limits of int. A division drops the remainder, and gives 0 for a divisor of 0.
int Calculate(int number, GameCaculate gc, int operand);
// A result that is no finite number, which a save could not hold, leaves the number as it was.
float Calculate(float number, GameCaculate gc, float operand);

}  // namespace vantoria
