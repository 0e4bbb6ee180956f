// Whole-dollar money and the small integer types shared by the engine and the windows.
#pragma once

#include <cstdint>

namespace engine {

// Every id, count and amount of the game is a signed 16-bit integer.
using Integer = std::int16_t;
using Money = std::int16_t;

inline constexpr Money kMoneyMin = INT16_MIN;
inline constexpr Money kMoneyMax = INT16_MAX;

// Clamps a wide result into the 16-bit money range: balances saturate, they never wrap.
Money saturateMoney(long long value);

// Rounds a double-precision amount to whole dollars, halves to the even neighbour, saturating.
Money roundMoney(double amount);

}  // namespace engine
