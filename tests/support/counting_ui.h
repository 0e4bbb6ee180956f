// A fake of the windows for benchmarks: it counts the calls the engine makes and builds no text, so that
// a benchmark measures the engine. Like the recording fake it keeps the little card state that the computer
// player's trading steps rely on, and its waits return at once.
#pragma once

#include <cstdint>
#include <string>

#include "game_ui.h"

class CountingUi;

class CountingSound final : public SoundPlayer {
public:
    explicit CountingSound(CountingUi& ui) : ui_(ui) {}
    void play(const std::string& fileName) override;
    void setVolume(int hundredthsOfDb) override;

private:
    CountingUi& ui_;
};

class CountingTradingCard final : public TradingCardView {
public:
    explicit CountingTradingCard(CountingUi& ui) : ui_(ui) {}
    void showOffer(Integer cellId, Player& owner, Money amount) override;
    void computerThink() override;
    void setAmountText(const std::string& text) override;
    void clickWantIt() override;

private:
    CountingUi& ui_;
};

class CountingUi final : public GameUi,
                         public MainWindowView,
                         public PropertyCardView,
                         public JflCardView,
                         public TaxCardView,
                         public GameOverView {
public:
    // The game is abandoned, as the program quits, once the dice have been shown more than turnCap times.
    explicit CountingUi(int turnCap) : turnCap_(turnCap) {}

    MainWindowView& mainWindow() override { return *this; }
    PropertyCardView& propertyCard() override { return *this; }
    TradingCardView& tradingCard() override { return trading_; }
    JflCardView& jflCard() override { return *this; }
    TaxCardView& taxCard() override { return *this; }
    GameOverView& gameOver() override { return *this; }
    bool isQuitting() const override { return turns > turnCap_; }

    void updatePlayers() override { ++calls; }
    void showTurnButtons(TurnButtons) override { ++calls; }
    void moveToken(Integer, Integer, Integer) override { ++calls; }
    void showDice(Integer, Integer) override;
    void showMessage(const std::string&) override { ++calls; }
    void showInJail() override { ++calls; }
    void showNegBalance(bool) override { ++calls; }
    void showBankrupt() override { ++calls; }
    void showOccupants(const std::array<bool, 7>&, Integer) override { ++calls; }
    void showOwner(Integer) override { ++calls; }
    void showHotel(Integer) override { ++calls; }
    void showMortgage(Integer) override { ++calls; }
    void setWindowVisible(bool) override { ++calls; }
    SoundPlayer& effectsChannel() override { return sound_; }
    SoundPlayer& sirenChannel() override { return sound_; }

    void showPropertyCard(Integer cellId, PropertyGroup group, std::span<const Money> values, CardMode mode,
                          Player& player, const std::string& name, const std::string& owner) override;
    bool computerThink() override;
    void clickTrade() override;

    void showJflCard(const std::string&) override { ++calls; }
    void showTaxCard(Integer, Player&, Money, Integer) override { ++calls; }
    void showWindow() override { ++calls; }

    // Every call the engine made, and how often the dice were shown: one roll each.
    std::int64_t calls = 0;
    int turns = 0;

    // The last property card, and the trading card's offer.
    Player* cardPlayer = nullptr;
    Integer cardCellId = -1;
    Player* tradeBuyer = nullptr;
    Integer tradeCellId = -1;
    std::string amountText;

private:
    int turnCap_;
    CountingSound sound_{*this};
    CountingTradingCard trading_{*this};
};

struct CountedGame {
    bool finished = false;  // one player left
    int turns = 0;          // rolls of the dice
    std::int64_t calls = 0;
};

// Plays a seeded game of computer players, set up as the recording runner does, against the counting fake.
CountedGame playCountedGame(int players, std::uint64_t seed, int turnCap = 3000);
