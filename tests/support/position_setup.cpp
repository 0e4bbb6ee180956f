/*
 * Set-up steps that reach a position through Player's own operations: registering players, moving
 * them, crediting or debiting, taking ownership, and scripting the draw of the turn order.
 */
#include "position_setup.h"

#include <algorithm>
#include <memory>

#include "engine/board.h"
#include "engine/player.h"

using engine::Board;
using engine::Count;
using engine::Money;
using engine::Player;
using engine::SquareId;

Player& addPlayer(Board& board, const std::string& name, bool computer) {
    auto added = std::make_unique<Player>();
    Player& p = *added;
    // The player count before adding gives the first player 0, the next 1, and so on.
    p.init(board.getPlayerCount(), name, board, computer, board.getPlayerCount());
    board.addPlayer(std::move(added));
    return p;
}

void placeAt(Player& p, SquareId square) {
    // The step count wraps around the board: from square 35 to square 5 it is (5 - 35 + 40) % 40 =
    // 10.
    p.move(static_cast<Count>((square - p.getPosition() + 40) % 40), true);
}

void setBalance(Player& p, Money balance) {
    while (p.getBalance() != balance) {
        const long long gap = static_cast<long long>(balance) - p.getBalance();
        // Each step is clamped to 32767 either way, so it fits the money range; going from 0 to
        // 50000 credits 32767 and then 17233.
        const auto step = static_cast<Money>(std::clamp<long long>(gap, -32767, 32767));
        if (step > 0)
            p.credit(step);
        else
            p.debit(static_cast<Money>(-step));
    }
}

void give(Player& p, SquareId squareId) { p.takeOwnership(*p.getBoard().getSquare(squareId)->asProperty()); }

void giveFirstTurn(Board& board, ScriptedGenerator& generator, Player& p) {
    const int n = board.getPlayerCount();
    // Each draw picks the slot whose player plays next: p's first, then the others' in order.
    generator.pushPick(p.getId(), n);
    // With three players and p's id 2, the picks are 2, then 0, then 1.
    for (int slot = 0; slot < n; ++slot)
        if (slot != p.getId()) generator.pushPick(slot, n);
    board.shufflePlayers();
}
