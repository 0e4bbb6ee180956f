// Set-up steps that engine and window tests share: each lays out a position through the players' own
// operations, so that it is one a game can reach, and shows it as play would.
#pragma once

#include <string>

#include "engine/types.h"
#include "scripted_random.h"

namespace engine {
class Board;
class Player;
}  // namespace engine

// Registers a player as the start window does: ids and tokens follow the order of registration.
engine::Player& addPlayer(engine::Board& board, const std::string& name, bool computer = false);
// Walks p forward to square without the salary.
void placeAt(engine::Player& p, engine::SquareId square);
// Credits or debits p until his balance is balance, in steps the money range allows.
void setBalance(engine::Player& p, engine::Money balance);
// Makes p the owner of the property on squareId.
void give(engine::Player& p, engine::SquareId squareId);
// Draws the turn order afresh, as a game's start does, so that p has the turn and the others keep their order;
// the ids are renumbered in the new order.
void giveFirstTurn(engine::Board& board, ScriptedGenerator& generator, engine::Player& p);
