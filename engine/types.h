// Whole-dollar money and the small integer types shared by the engine and the windows.
#pragma once

#include <cstdint>

namespace engine {

// Every amount, id and count of the game is a signed 16-bit integer; the names say which.
// Whole dollars: prices, rents, taxes, balances, offers.
using Money = std::int16_t;
// A square of the board, 0..39 from "GO": a player's position, a card's or a marker's square.
using SquareId = std::int16_t;
// A player of the game, 0..6, in the order they joined.
using PlayerId = std::int16_t;
// A street's place code: its district x 10 + its place in the district, 11..82 (board_table.h takes it apart).
using PlaceCode = std::int16_t;
// A place in one of the game's fixed tables: a token, a JFL card or a deck place 0..19.
using Index = std::int16_t;
// How many: timer ticks, a die's face, steps, hotels, turns in jail, doubles, players.
using Count = std::int16_t;

inline constexpr Money kMoneyMin = INT16_MIN;
inline constexpr Money kMoneyMax = INT16_MAX;

// Clamps a wide result into the 16-bit money range: balances saturate, they never wrap.
Money saturateMoney(long long value);

// Rounds a double-precision amount to whole dollars, halves to the even neighbour, saturating.
Money roundMoney(double amount);

}  // namespace engine
