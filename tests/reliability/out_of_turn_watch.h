// Watches that no player moves money by his own action outside his turn. Each click of the storm is done for
// someone: a card's player (cardActorOf) or, for every other control, nobody in particular. When the click is
// done for a player who does not have the turn, no balance may change while its handler runs. Clicks nest
// (the next action fires while a handler waits inside a pause or a walk), so the money moved by a nested
// click counts for that click alone, never for the one it interrupted. A test tool.
#pragma once

#include <QString>
#include <vector>

#include "engine/types.h"

namespace engine {
class Board;
class Player;
}  // namespace engine

namespace windows {

class OutOfTurnWatch {
public:
    // Around each click: actor is the player it is done for, or nullptr; control names what was clicked.
    void begin(const engine::Player* actor, const QString& control, engine::Board& board);
    // Empty, or what went wrong in the click begun last.
    QString end(engine::Board& board);
    // The clicks whose handlers are running, outermost first, for a report.
    QString clicksInProgress() const;
    // Clicks done for a player who did not have the turn, so far.
    long clicksOutOfTurn() const { return clicksOutOfTurn_; }

private:
    struct Balance {
        const engine::Player* player = nullptr;
        engine::Money amount = 0;
    };
    struct Click {
        const engine::Player* actor = nullptr;
        QString control;
        // Set only for a click out of the actor's turn, the one kind that is judged.
        bool outOfTurn = false;
        QString turn;
        // Every balance when the click's handler last took over from a nested click, or began.
        std::vector<Balance> balances;
        // The first balances that changed while the handler itself ran, before and after.
        QString moved;
    };

    static std::vector<Balance> balancesOf(const engine::Player* actor, engine::Board& board);
    // Notes what changed since the click's handler last took over; a nested click is about to begin, or the
    // click ends.
    static void closeStretch(Click& click);

    std::vector<Click> clicks_;
    long clicksOutOfTurn_ = 0;
};

}  // namespace windows
