// The game: the 40 squares, the players in turn order, the dice, the JFL deck and the turn cycle.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "dice.h"
#include "jfl_deck.h"
#include "player.h"
#include "square.h"

class GameUi;
class Property;
class RandomSource;
class Street;

class Board {
public:
    Board(GameUi& ui, RandomSource& random);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Player list.
    void deleteAllPlayer();
    JFLDeck& getJFLDeck() { return jDeck; }
    // Takes the player into slot numPlayer; past the nine slots he is kept but not listed. The Board keeps
    // every player it was given until it dies, so a window still holding one of an earlier game never
    // holds a dangling one.
    void addPlayer(std::unique_ptr<Player> playerInfo);
    Player* getCurrPlayer() const { return players[currPlayer]; }
    Integer getNumPlayer() const { return numPlayer; }
    // The player in slot id (0..8), or nullptr.
    Player* getPlayer(Integer id) const;

    // Turn cycle. playTurn and endTurn are what the windows call: they are refused (ignored) while a
    // turn is already in progress or the game is over.
    void shufflePlayers();
    void playTurn();
    void rollDice();
    void endTurn();

    // Lays out the board and starts a game afresh.
    void init();
    // The square at pos 0..39, or nullptr.
    Square* getCell(Integer pos);
    // The 28 properties, and the 22 streets, in board order.
    const std::vector<Property*>& getProperties() const { return properties; }
    const std::vector<Street*>& getStreets() const { return streets; }
    // The street whose district id is districtId, or nullptr.
    Street* getStreetOfDistrict(Integer districtId) const;

    // A turn is being played: turn actions from the windows are refused until it returns.
    bool isTurnInProgress() const { return turnInProgress; }
    // One player is left; no further turn is played.
    bool isGameOver() const { return gameOver; }
    // How many players of the list are not bankrupt.
    int countPlayersLeft() const;
    // Ends the game with the last player left: hides the main window and shows the game-over window.
    void finishGame();
    // What follows a bankruptcy: the end of the game when one player is left, else the next turn.
    void passTurnAfterBankruptcy();

    GameUi& getUi() const { return *ui; }
    RandomSource& getRandom() const { return *random; }
    Dice& getDice1() { return dice1; }
    Dice& getDice2() { return dice2; }

    // Raised after a wait when the turn in progress must be abandoned: the program is quitting, the
    // game is over or a new game has started. Caught where the windows called into the engine.
    struct TurnAborted {};
    // Whether the turn in progress must stop: the program is quitting, the game is over or a new game has
    // begun since the turn started.
    bool mustHalt() const;
    // Throws TurnAborted when the turn in progress must stop. Called after every wait.
    void checkHalt() const;
    // Runs one call from the windows into the engine: sets the turn in progress, runs action, then the
    // computer turns it scheduled, each from this loop so that the call depth stays bounded. Ignored
    // while a turn is in progress or the game is over.
    void runTurnAction(const std::function<void()>& action);
    // Runs a call from the windows that can wait but is no turn action (a trade offer): inside a turn it
    // simply runs, otherwise it is guarded like a turn action. It must not throw TurnAborted itself, since
    // it may be a window's handler running inside a wait.
    void runGuarded(const std::function<void()>& action);
    // The deepest nesting of turn frames so far, for tests of the bounded call depth.
    int maxFrameDepth() const { return maxDepth; }
    // Counts the games begun by init; players remember the game they joined.
    unsigned getGeneration() const { return generation; }

private:
    void playTurnFrame();
    void endTurnFrame();
    void runScheduledTurns();
    // endTurn's last step: a human who now has the turn is offered the ways out of jail.
    void offerJailExits();

    // Counts a turn frame for as long as it runs.
    class FrameDepth {
    public:
        explicit FrameDepth(Board& board) : board_(board) {
            if (++board_.depth > board_.maxDepth) board_.maxDepth = board_.depth;
        }
        ~FrameDepth() { --board_.depth; }
        FrameDepth(const FrameDepth&) = delete;
        FrameDepth& operator=(const FrameDepth&) = delete;

    private:
        Board& board_;
    };

    GameUi* ui;
    RandomSource* random;

    Integer currPlayer = 0;
    Integer numPlayer = 0;
    std::array<Player*, 9> players{};
    std::vector<std::unique_ptr<Player>> keptPlayers;

    // By position, built from the board table.
    std::array<std::unique_ptr<Square>, kSquareCount> squares;
    std::vector<Property*> properties;
    std::vector<Street*> streets;
    JFLDeck jDeck;
    Dice dice1;
    Dice dice2;

    bool turnInProgress = false;
    bool gameOver = false;
    // A turn of an earlier game is abandoned after its next wait.
    unsigned generation = 0;
    unsigned turnGeneration = 0;
    // Turn actions on the call stack, including one of an earlier game still suspended in a wait.
    int actionDepth = 0;
    bool computerTurnScheduled = false;
    int deferredJailChecks = 0;
    int depth = 0;
    int maxDepth = 0;
};
