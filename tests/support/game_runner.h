// Plays complete seeded games of computer players against the recording windows, whose waits return at
// once, and checks the game's invariants as every turn begins and when the game ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Board;
}  // namespace engine

struct GameSetup {
    int players = 4;  // 2..6
    std::uint64_t seed = 1;
    // The game is abandoned, unfinished, after this many rolls of the dice.
    int turnCap = 3000;
    bool checkInvariants = true;
    // Keep the whole record of window calls in the report.
    bool keepLog = false;
};

struct GameReport {
    bool finished = false;  // one player left
    int turns = 0;          // rolls of the dice
    int maxFrameDepth = 0;
    // Some balance reached a bound of the money range, so the bank's account was not checked after it.
    bool saturated = false;
    // Each broken invariant, with the turn it was found in.
    std::vector<std::string> faults;
    std::vector<std::string> log;
};

GameReport playComputerGame(const GameSetup& setup);

// Starts a game of computer players named "Computer 1" onwards on board and draws their turn order.
void seatComputers(engine::Board& board, int players);
