// How calls from the windows enter the engine: one turn action at a time, computer turns played from a
// loop instead of inside one another, and a turn abandoned after a wait when it can no longer go on.
#include "board.h"
#include "game_ui.h"
#include "player.h"

bool Board::mustHalt() const {
    const bool newGameBegun = actionDepth > 0 && generation != turnGeneration;
    return ui->isQuitting() || gameOver || newGameBegun;
}

void Board::checkHalt() const {
    if (mustHalt()) throw TurnAborted{};
}

void Board::runTurnAction(const std::function<void()>& action) {
    if (turnInProgress || gameOver) return;
    const unsigned started = generation;
    // A turn of an earlier game may lie suspended below this one; it must still see that it is stale.
    const unsigned suspended = turnGeneration;
    turnInProgress = true;
    turnGeneration = started;
    ++actionDepth;
    try {
        action();
        runScheduledTurns();
    } catch (const TurnAborted&) {
    }
    --actionDepth;
    turnGeneration = suspended;
    if (generation != started) return;
    turnInProgress = false;
    computerTurnScheduled = false;
    deferredJailChecks = 0;
}

void Board::runGuarded(const std::function<void()>& action) {
    if (turnInProgress)
        action();
    else
        runTurnAction(action);
}

void Board::runScheduledTurns() {
    while (computerTurnScheduled) {
        computerTurnScheduled = false;
        playTurnFrame();
    }
    // The last steps of the endTurn calls that handed the turn to a computer, innermost first.
    for (; deferredJailChecks > 0; --deferredJailChecks) offerJailExits();
}

void Board::playTurn() {
    runTurnAction([this] { playTurnFrame(); });
}

void Board::endTurn() {
    runTurnAction([this] { endTurnFrame(); });
}
