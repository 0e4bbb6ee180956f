// How calls from the windows enter the engine: one turn action at a time; computer turns played one after
// another from a loop instead of inside one another, so that the call depth stays bounded; and a turn
// abandoned after a wait when it can no longer go on (the program quits, the game ends, a new game starts).
#pragma once

#include <functional>

namespace engine {

class GameUi;

class TurnGuard {
public:
    // Raised after a wait when the turn in progress must be abandoned; caught in runTurnAction.
    struct Aborted {};

    // playComputerTurn plays the turn of the current player, a computer; offerJailExits is the last step of
    // an endTurn that handed the turn to a computer, run once that computer's turn is over.
    TurnGuard(const GameUi& ui, std::function<void()> playComputerTurn, std::function<void()> offerJailExits);
    TurnGuard(const TurnGuard&) = delete;
    TurnGuard& operator=(const TurnGuard&) = delete;

    // A new game: a turn of the game before, still suspended in a wait, is abandoned after it.
    void startGame();
    // One player is left: no further turn is played.
    void finishGame() { gameOver_ = true; }
    bool isGameOver() const { return gameOver_; }
    // A turn is being played: turn actions from the windows are refused until it returns.
    bool isTurnInProgress() const { return turnInProgress_; }
    // Counts the games begun; players remember the game they joined.
    unsigned getGeneration() const { return generation_; }

    // Whether the turn in progress must stop: the program is quitting, the game is over or a new game has
    // begun since the turn started.
    bool mustHalt() const;
    // Throws Aborted when the turn in progress must stop. Called after every wait.
    void checkHalt() const;
    // Runs one call from the windows into the engine: sets the turn in progress, runs action, then the
    // computer turns it scheduled, each from this loop. Ignored while a turn is in progress or the game
    // is over.
    void runTurnAction(const std::function<void()>& action);
    // Runs a call from the windows that can wait but is no turn action (a trade offer): inside a turn it
    // simply runs, otherwise it is guarded like a turn action. It must not throw Aborted itself, since it
    // may be a window's handler running inside a wait.
    void runGuarded(const std::function<void()>& action);

    // The turn has passed to a computer: its turn is played once the frame that passed it has returned,
    // and that frame's last step after it.
    void scheduleComputerTurn() { computerTurnScheduled_ = true; }
    bool isComputerTurnScheduled() const { return computerTurnScheduled_; }
    void deferJailExits() { ++deferredJailExits_; }

    // Counts a turn frame for as long as it runs.
    class Frame {
    public:
        explicit Frame(TurnGuard& guard);
        ~Frame() { --guard_.depth_; }
        Frame(const Frame&) = delete;
        Frame& operator=(const Frame&) = delete;

    private:
        TurnGuard& guard_;
    };
    // The deepest nesting of turn frames so far, for tests of the bounded call depth.
    int maxFrameDepth() const { return maxDepth_; }

private:
    void runScheduledTurns();

    const GameUi* ui_;
    std::function<void()> playComputerTurn_;
    std::function<void()> offerJailExits_;
    bool turnInProgress_ = false;
    bool gameOver_ = false;
    unsigned generation_ = 0;
    // The game of the turn action in progress.
    unsigned turnGeneration_ = 0;
    // Turn actions on the call stack, including one of an earlier game still suspended in a wait.
    int actionDepth_ = 0;
    bool computerTurnScheduled_ = false;
    int deferredJailExits_ = 0;
    int depth_ = 0;
    int maxDepth_ = 0;
};

}  // namespace engine
