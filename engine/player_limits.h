// How many players a game takes, the tokens they choose from, and the room the engine keeps for them. The
// picture generator (tools/pictures/) reads these numbers here.
#pragma once

#include <array>

namespace engine {

// The fewest and the most players who register for a game.
inline constexpr int kMinPlayers = 2;
inline constexpr int kMaxPlayers = 6;

// Each player takes one of the tokens, numbered 0..kTokenCount - 1.
inline constexpr int kTokenCount = 14;

// Who stands on a square: a flag per player id 0..kStandingFlags - 1.
inline constexpr int kStandingFlags = 7;
using Standing = std::array<bool, kStandingFlags>;

// The board's list of players; a player added past its slots is kept but not listed.
inline constexpr int kPlayerSlots = 9;

}  // namespace engine
