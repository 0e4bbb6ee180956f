// The game: the 40 squares, the players in turn order, the dice, the JFL deck and the turn cycle.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "die.h"
#include "game_ui.h"
#include "jfl_deck.h"
#include "player.h"
#include "player_limits.h"
#include "square.h"
#include "turn_guard.h"

namespace engine {

class GameUi;
class Property;
class RandomSource;
class Street;

class Board {
public:
    Board(GameUi& ui, RandomSource& random);
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    // Lays out the board and starts a game afresh.
    void init();

    // Player list.
    // Takes the player into the next slot; past the last slot he is kept but not listed. The Board keeps
    // every player it was given until it dies, so a window still holding one of an earlier game never
    // holds a dangling one.
    void addPlayer(std::unique_ptr<Player> player);
    // Empties the slots; the count of players stays.
    void emptyPlayerSlots();
    Player* getCurrentPlayer() const { return players_[current_]; }
    Count getPlayerCount() const { return playerCount_; }
    // The player in slot id (0..kPlayerSlots - 1), or nullptr.
    Player* getPlayer(PlayerId id) const;
    // How many players of the list are not bankrupt.
    int countPlayersLeft() const;

    // Squares.
    // The square at pos 0..39, or nullptr.
    Square* getSquare(SquareId pos);
    const Square* getSquare(SquareId pos) const;
    // The 28 properties, and the 22 streets, in board order.
    const std::vector<Property*>& getProperties() const { return properties_; }
    const std::vector<Street*>& getStreets() const { return streets_; }
    // The street with that place code, or nullptr.
    Street* getStreetByPlaceCode(PlaceCode code) const;
    JflDeck& getJflDeck() { return deck_; }
    // The first (0) or second (1) die.
    Die& getDie(int index) { return dice_[index]; }

    // Turn cycle. playTurn and endTurn are what the windows call: they are refused (ignored) while a
    // turn is already in progress or the game is over.
    void shufflePlayers();
    void playTurn();
    void rollDice();
    void endTurn();
    // Shows which turn buttons the current player can use, and remembers it.
    void showTurnButtons(TurnButtons buttons);
    // Ends the game with the last player left: hides the main window and shows the game-over window.
    void finishGame();
    // What follows a bankruptcy: the end of the game when one player is left, else the next turn.
    void passTurnAfterBankruptcy();

    // The rules the windows show.
    // Whether the current player, a human, may roll: from the moment the turn is his until he rolls.
    bool isRollOffered() const;
    // What the current player owes on his square and cannot pay: rent to another player or tax, from his
    // roll until he has done what the square requires; 0 otherwise.
    Money owedOnSquare() const;
    // The owe-money state: the current player's balance is below zero, or he owes on his square what he
    // cannot pay. He can then only raise money or declare bankruptcy.
    bool owesMoney() const;
    // Whether it is p's turn: he is the current player of this game, it goes on and he is not bankrupt. No
    // money moves by a player's own action outside his turn.
    bool isTurnOf(const Player& p) const;
    // The one player left once the others are bankrupt; nullptr while two or more play on.
    Player* getWinner() const;

    // How calls from the windows enter the engine (TurnGuard).
    bool isTurnInProgress() const { return guard_.isTurnInProgress(); }
    bool isGameOver() const { return guard_.isGameOver(); }
    bool mustHalt() const { return guard_.mustHalt(); }
    void checkHalt() const { guard_.checkHalt(); }
    void runTurnAction(const std::function<void()>& action) { guard_.runTurnAction(action); }
    void runGuarded(const std::function<void()>& action) { guard_.runGuarded(action); }
    int maxFrameDepth() const { return guard_.maxFrameDepth(); }
    unsigned getGeneration() const { return guard_.getGeneration(); }

    GameUi& getUi() const { return *ui_; }
    RandomSource& getRandom() const { return *random_; }

private:
    void playTurnFrame();
    void endTurnFrame();
    // endTurn's last step: a human who now has the turn is offered the ways out of jail.
    void offerJailExits();

    GameUi* ui_;
    RandomSource* random_;
    TurnGuard guard_;

    PlayerId current_ = 0;
    Count playerCount_ = 0;
    std::array<Player*, kPlayerSlots> players_{};
    std::vector<std::unique_ptr<Player>> keptPlayers_;

    // By position, built from the board table.
    std::array<std::unique_ptr<Square>, kSquareCount> squares_;
    std::vector<Property*> properties_;
    std::vector<Street*> streets_;
    JflDeck deck_;
    std::array<Die, 2> dice_;
    // The turn buttons last shown.
    TurnButtons turnButtons_ = TurnButtons::Roll;
};

}  // namespace engine
