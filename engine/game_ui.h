// What the engine needs of the windows: the operations it calls to show the game, open the cards, pause
// for computer players and play sounds. The Qt windows implement these; tests use a recording fake.
#pragma once

#include <span>
#include <string>

#include "player_limits.h"
#include "types.h"

namespace engine {

class Player;

// The turn buttons that can be used: only "Roll Dice", only "End Turn", or neither.
enum class TurnButtons : std::int16_t { Roll = 0, EndTurn = 1, None = 2 };

// How long a card stays open for a computer player, in timer ticks.
inline constexpr Count kComputerThinkTicks = 20;

// The property card's modes.
enum class CardMode : std::int16_t { View = 0, Buy = 1, PayRent = 2, Owner = 3, Offer = 4 };

// The tax card's modes: shown only, or with its "Pay Tax" button.
enum class TaxCardMode : std::int16_t { View = 0, Pay = 1 };

// The property card's face: a street's district, the metro stations or the utilities.
enum class PropertyGroup : std::int16_t {
    District1 = 1,
    District2,
    District3,
    District4,
    District5,
    District6,
    District7,
    District8,
    Metro = 9,
    Utility = 10,
};

// One sound channel. A new file cuts the one still playing; play returns at once.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a WAV file named by bare file name (soundFile() in sound_effects.h), letter case ignored.
    virtual void play(const std::string& fileName) = 0;
    // Volumes in hundredths of a decibel: the normal one, at which a channel starts, and the sound menu's Mute.
    static constexpr int kNormalVolume = -600;
    static constexpr int kQuietVolume = -3000;
    virtual void setVolume(int hundredthsOfDb) = 0;
};

class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    // Redraws every player's row: name, balance or "Bankrupt", token.
    virtual void updatePlayers() = 0;
    // Shows whose turn it is and which turn buttons can be used.
    virtual void showTurnButtons(TurnButtons buttons) = 0;
    // Walks the player's token over the squares from..to; nothing when to < from. Waits (dispatching events).
    virtual void moveToken(PlayerId playerId, SquareId from, SquareId to) = 0;
    // Plays the dice animation and leaves the two faces showing. Waits (dispatching events).
    virtual void showDice(Count first, Count second) = 0;
    // The message line.
    virtual void showMessage(const std::string& text) = 0;
    // The jail message and the ways out of jail that apply to the current player.
    virtual void showInJail() = 0;
    // Someone's money changed (negative: his balance is below zero): the owe-money state of the turn
    // buttons, and whether the jail fee can be paid, are worked out afresh.
    virtual void showNegBalance(bool negative) = 0;
    // The current player's row reads "Bankrupt" and his token leaves the board.
    virtual void showBankrupt() = 0;
    // standing holds one flag per player id, true where that player stands on square squareId.
    virtual void showOccupants(const Standing& standing, SquareId squareId) = 0;
    virtual void showOwner(SquareId squareId) = 0;
    virtual void showHotel(SquareId squareId) = 0;
    virtual void showMortgage(SquareId squareId) = 0;
    // The engine hides the main window when the game is over.
    virtual void setWindowVisible(bool visible) = 0;
    // The game's effects channel, and the channel of the siren after three doubles.
    virtual SoundPlayer& effectsChannel() = 0;
    virtual SoundPlayer& sirenChannel() = 0;
};

class PropertyCardView {
public:
    virtual ~PropertyCardView() = default;
    // Opens the card and returns at once. values: a street's 8 (price, rent, rents with 1..4 hotels,
    // mortgage value, hotel cost) or a station's or utility's 3 (price, rent, mortgage value). owner is
    // empty when there is none or the card is not for viewing.
    virtual void showPropertyCard(SquareId squareId, PropertyGroup group, std::span<const Money> values,
                                  CardMode mode, Player& player, const std::string& name,
                                  const std::string& owner) = 0;
    // Pauses kComputerThinkTicks (dispatching events), enables the main window and hides the card. Always true.
    virtual bool computerThink() = 0;
    // "Trade": closes the card and opens the trading card's offer step for the card's player and square.
    virtual void clickTrade() = 0;
};

class TradingCardView {
public:
    virtual ~TradingCardView() = default;
    // Opens the answer step: the offer of amount for square squareId, shown to its owner.
    virtual void showOffer(SquareId squareId, Player& owner, Money amount) = 0;
    // Pauses kComputerThinkTicks (dispatching events) and hides the card.
    virtual void computerThink() = 0;
    // Waits (dispatching events) while the offer shown is before its owner, a human: until he accepts or
    // refuses it, or the card is put away.
    virtual void awaitAnswer() = 0;
    // Writes the offer into the card's amount box, as a computer player does.
    virtual void setAmountText(const std::string& text) = 0;
    // "I Want It !": offers the amount in the box for the stored square.
    virtual void clickWantIt() = 0;
};

class JflCardView {
public:
    virtual ~JflCardView() = default;
    virtual void showJflCard(const std::string& text) = 0;
    // Pauses kComputerThinkTicks (dispatching events), enables the main window and hides the card. Always true.
    virtual bool computerThink() = 0;
};

class TaxCardView {
public:
    virtual ~TaxCardView() = default;
    // Pay is the only mode the engine opens.
    virtual void showTaxCard(SquareId squareId, Player& payer, Money amount, TaxCardMode mode) = 0;
    // Pauses kComputerThinkTicks (dispatching events), hides the card and enables the main window. Always true.
    virtual bool computerThink() = 0;
};

class GameOverView {
public:
    virtual ~GameOverView() = default;
    // Loads the window, which names the winner, and shows it.
    virtual void showWindow() = 0;
};

// The windows as the engine reaches them. Each accessor returns the window's single instance,
// creating it when it is first used.
class GameUi {
public:
    virtual ~GameUi() = default;
    virtual MainWindowView& mainWindow() = 0;
    virtual PropertyCardView& propertyCard() = 0;
    virtual TradingCardView& tradingCard() = 0;
    virtual JflCardView& jflCard() = 0;
    virtual TaxCardView& taxCard() = 0;
    virtual GameOverView& gameOver() = 0;
    // The turn has passed: the cards opened for the turn before are put away, and an offer made in it dies.
    virtual void putAwayCards() = 0;
    // True once the program is ending: waits return early and the engine abandons the turn in progress.
    virtual bool isQuitting() const = 0;
};

}  // namespace engine
