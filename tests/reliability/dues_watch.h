// Watches each landing of a human player on another's unmortgaged property or on a tax square: his turn must
// not pass (to another player, to his own next roll, or by a move) before the rent or tax is paid, unless he
// goes bankrupt. The engine's own flags are not trusted: the due is paid when one action of the storm took
// exactly the due from the player's balance (and, for a rent, gave it to the owner). A test tool.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/types.h"

namespace engine {
class Board;
class Player;
}  // namespace engine

namespace windows {

class DuesWatch {
public:
    // Looks at the game after one action of the storm (one click at most): empty, or what went wrong.
    QString observe(engine::Board& board);
    // Landings that asked for a rent or a tax, so far.
    long landings() const { return landings_; }

private:
    struct Due {
        const engine::Player* payer = nullptr;
        engine::SquareId square = 0;
        const engine::Player* owner = nullptr;  // nullptr for a tax
    };

    bool isSettled(const Due& due, engine::Board& board) const;
    // The finding, with the balances now and at the last look.
    QString describe(const Due& due, engine::Board& board) const;
    bool turnPassed(const Due& due, engine::Board& board) const;
    static std::optional<Due> dueOnLanding(engine::Board& board, const engine::Player& p);
    // What the due asks now: the rent, or the tax (a tenth of his assets at most on Income Tax).
    static engine::Money amountOf(const Due& due, engine::Board& board);
    long long paidSinceLastLook(const engine::Player& p) const;
    void remember(engine::Board& board);

    std::optional<Due> due_;
    unsigned generation_ = 0;
    const engine::Player* lastPlayer_ = nullptr;
    engine::SquareId lastPosition_ = -1;
    // Every player's balance, and what the due asked, at the last look.
    std::vector<engine::Money> lastBalances_;
    engine::Money lastAmount_ = 0;
    long landings_ = 0;
};

}  // namespace windows
