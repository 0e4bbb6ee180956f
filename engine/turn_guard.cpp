#include "turn_guard.h"

#include "game_ui.h"

namespace engine {

TurnGuard::TurnGuard(const GameUi& ui, std::function<void()> playComputerTurn,
                     std::function<void()> offerJailExits)
    : ui_(&ui), playComputerTurn_(std::move(playComputerTurn)), offerJailExits_(std::move(offerJailExits)) {}

void TurnGuard::startGame() {
    ++generation_;
    gameOver_ = false;
    turnInProgress_ = false;
    computerTurnScheduled_ = false;
    deferredJailExits_ = 0;
}

bool TurnGuard::mustHalt() const {
    const bool newGameBegun = actionDepth_ > 0 && generation_ != turnGeneration_;
    return ui_->isQuitting() || gameOver_ || newGameBegun;
}

void TurnGuard::checkHalt() const {
    if (mustHalt()) throw Aborted{};
}

void TurnGuard::runTurnAction(const std::function<void()>& action) {
    if (turnInProgress_ || gameOver_) return;
    const unsigned started = generation_;
    // A turn of an earlier game may lie suspended below this one; it must still see that it is stale.
    const unsigned suspended = turnGeneration_;
    turnInProgress_ = true;
    turnGeneration_ = started;
    ++actionDepth_;
    try {
        action();
        runScheduledTurns();
    } catch (const Aborted&) {
    }
    --actionDepth_;
    turnGeneration_ = suspended;
    if (generation_ != started) return;
    turnInProgress_ = false;
    computerTurnScheduled_ = false;
    deferredJailExits_ = 0;
}

void TurnGuard::runGuarded(const std::function<void()>& action) {
    if (turnInProgress_)
        action();
    else
        runTurnAction(action);
}

void TurnGuard::runScheduledTurns() {
    while (computerTurnScheduled_) {
        computerTurnScheduled_ = false;
        playComputerTurn_();
    }
    // The last steps of the endTurn calls that handed the turn to a computer, innermost first.
    for (; deferredJailExits_ > 0; --deferredJailExits_) offerJailExits_();
}

TurnGuard::Frame::Frame(TurnGuard& guard) : guard_(guard) {
    if (++guard_.depth_ > guard_.maxDepth_) guard_.maxDepth_ = guard_.depth_;
}

}  // namespace engine
