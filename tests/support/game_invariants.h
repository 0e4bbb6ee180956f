// The rules that hold between any two steps of a game, whatever was played.
#pragma once

#include <string>
#include <vector>

namespace engine {
class Board;
}  // namespace engine

// Describes every broken rule: owners that are no player of the game or are bankrupt, district tables that
// disagree with the owners, hotel counts outside 0..4, mortgaged streets with hotels, bankrupt players
// away from GO. Empty when all hold.
std::vector<std::string> brokenInvariants(engine::Board& board);
