// What the engine needs of the windows: the operations it calls to show the game, open the cards,
// pause for computer players and play sounds. The Qt windows implement these; tests use a recording fake.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "types.h"

class Player;

// The property card's modes.
enum class CardMode : Integer { View = 0, Buy = 1, PayRent = 2, Owner = 3, Offer = 4 };

// One sound channel. A new file cuts the one still playing; play returns at once.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // Plays a WAV file named by bare file name, letter case ignored.
    virtual void play(const std::string& fileName) = 0;
    // Volume in hundredths of a decibel: -600 normal, -3000 quiet.
    virtual void setVolume(int hundredthsOfDb) = 0;
};

class MainWindowView {
public:
    virtual ~MainWindowView() = default;
    // Redraws every player's row: name, balance or "Bankrupt", token.
    virtual void UpdatePlayers() = 0;
    // Shows whose turn it is; opt 0: only "Roll Dice" usable, 1: only "End Turn", 2: neither.
    virtual void UpdateTurnPlaying(Integer opt) = 0;
    // Walks the token over Cell_Start..Cell_End; nothing when Cell_End < Cell_Start. Waits (dispatching events).
    virtual void MoveToken(Integer playerid, Integer Cell_Start, Integer Cell_End) = 0;
    // Plays the dice animation and leaves the two faces showing. Waits (dispatching events).
    virtual void Showdice(Integer Dice1Num, Integer Dice2Num) = 0;
    virtual void showInfo(const std::string& msg) = 0;
    virtual void showInJail() = 0;
    virtual void showNegBalance(bool neg) = 0;
    virtual void showBankRupt() = 0;
    // id holds one flag per player id (0..6), true where that player stands on square cellNum.
    virtual void showCell(const std::array<bool, 7>& id, Integer cellNum) = 0;
    virtual void showOwner(Integer cellId) = 0;
    virtual void showHotel(Integer cellId) = 0;
    virtual void showMort(Integer cellId) = 0;
    // The engine hides the main window when the game is over.
    virtual void setWindowVisible(bool visible) = 0;
    // The game's effects channel, and the channel of the siren after three doubles.
    virtual SoundPlayer& MediaPlayer1() = 0;
    virtual SoundPlayer& MediaPlayer2() = 0;
};

// The property card (CellInfoWindow).
class PropertyCardView {
public:
    virtual ~PropertyCardView() = default;
    // Opens the card and returns at once. cellInfo: a street's 8 values (price, rent, rents with 1..4 hotels,
    // mortgage value, hotel cost) or a station's or utility's 3 (price, rent, mortgage value).
    virtual void showInfoCard(Integer cellId, Integer iType, const std::vector<Money>& cellInfo, Integer iOpt,
                              Player& currPlayer1, const std::string& sStreetName,
                              const std::string& sOwner) = 0;
    // Pauses 20 ticks (dispatching events), enables the main window and hides the card. Always true.
    virtual bool computerThink() = 0;
    // Closes the card and opens the trading card's offer step for the card's player and square.
    virtual void trade_Click() = 0;
};

// The trading card (TradingCardWindow).
class TradingCardView {
public:
    virtual ~TradingCardView() = default;
    // Opens the answer step: the offer of iAmount for square iId, shown to its owner.
    virtual void seeTrade(Integer iId, Player& owner, Integer iAmount) = 0;
    // Pauses 20 ticks (dispatching events) and hides the card.
    virtual void computerThink() = 0;
    // Writes the offer into the card's amount box, as a computer player does.
    virtual void setAmountText(const std::string& text) = 0;
    // "I Want It !": offers the amount in the box for the stored square.
    virtual void wantIt_Click() = 0;
};

// The JFL card (JFLCardWindow).
class JflCardView {
public:
    virtual ~JflCardView() = default;
    virtual void showJFLCard(const std::string& sDesc) = 0;
    // Pauses 20 ticks (dispatching events), enables the main window and hides the card. Always true.
    virtual bool computerThink() = 0;
};

// The tax card (taxCellWindow).
class TaxCardView {
public:
    virtual ~TaxCardView() = default;
    virtual void showTaxCard(Integer iId, Player& payer, Money amount, Integer opt) = 0;
    // Pauses 20 ticks (dispatching events), hides the card and enables the main window. Always true.
    virtual bool computerThink() = 0;
};

// The game-over window (GameEnd).
class GameOverView {
public:
    virtual ~GameOverView() = default;
    // Loads the window, which names the winner from the main window's player list, and shows it.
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
    // True once the program is ending: waits return early and the engine abandons the turn in progress.
    virtual bool isQuitting() const = 0;
};
