// A fake of the windows for benchmarks: it counts the calls the engine makes and builds no text, so that
// a benchmark measures the engine. Like the recording fake it keeps the little card state that the computer
// player's trading steps rely on, and its waits return at once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_ui.h"

class CountingUi;

class CountingSound final : public engine::SoundPlayer {
public:
    explicit CountingSound(CountingUi& ui) : ui_(ui) {}
    void play(const std::string& fileName) override;
    void setVolume(int hundredthsOfDb) override;

private:
    CountingUi& ui_;
};

class CountingTradingCard final : public engine::TradingCardView {
public:
    explicit CountingTradingCard(CountingUi& ui) : ui_(ui) {}
    void showOffer(engine::SquareId squareId, engine::Player& owner, engine::Money amount) override;
    void computerThink() override;
    void awaitAnswer() override;
    void setAmountText(const std::string& text) override;
    void clickWantIt() override;

private:
    CountingUi& ui_;
};

class CountingUi final : public engine::GameUi,
                         public engine::MainWindowView,
                         public engine::PropertyCardView,
                         public engine::JflCardView,
                         public engine::TaxCardView,
                         public engine::GameOverView {
public:
    // The game is abandoned, as the program quits, once the dice have been shown more than turnCap times.
    explicit CountingUi(int turnCap) : turnCap_(turnCap) {}

    engine::MainWindowView& mainWindow() override { return *this; }
    engine::PropertyCardView& propertyCard() override { return *this; }
    engine::TradingCardView& tradingCard() override { return trading_; }
    engine::JflCardView& jflCard() override { return *this; }
    engine::TaxCardView& taxCard() override { return *this; }
    engine::GameOverView& gameOver() override { return *this; }
    bool isQuitting() const override { return turns > turnCap_; }
    void putAwayCards() override {
        ++calls;
        tradeBuyer = nullptr;
    }

    void updatePlayers() override { ++calls; }
    void showTurnButtons(engine::TurnButtons) override { ++calls; }
    void moveToken(engine::PlayerId, engine::SquareId, engine::SquareId) override { ++calls; }
    void showDice(engine::Count, engine::Count) override;
    void showMessage(const std::string&) override { ++calls; }
    void showInJail() override { ++calls; }
    void showNegBalance(bool) override { ++calls; }
    void showBankrupt() override { ++calls; }
    void showOccupants(const engine::Standing&, engine::SquareId) override { ++calls; }
    void showOwner(engine::SquareId) override { ++calls; }
    void showHotel(engine::SquareId) override { ++calls; }
    void showMortgage(engine::SquareId) override { ++calls; }
    void setWindowVisible(bool) override { ++calls; }
    engine::SoundPlayer& effectsChannel() override { return sound_; }
    engine::SoundPlayer& sirenChannel() override { return sound_; }

    void showPropertyCard(engine::SquareId squareId, engine::PropertyGroup group,
                          std::span<const engine::Money> values, engine::CardMode mode,
                          engine::Player& player, const std::string& name, const std::string& owner) override;
    bool computerThink() override;
    void clickTrade() override;

    void showJflCard(const std::string&) override { ++calls; }
    void showTaxCard(engine::SquareId, engine::Player&, engine::Money, engine::TaxCardMode) override {
        ++calls;
    }
    void showWindow() override { ++calls; }

    // Every call the engine made, and how often the dice were shown: one roll each.
    std::int64_t calls = 0;
    int turns = 0;

    // The last property card, and the trading card's offer.
    engine::Player* cardPlayer = nullptr;
    engine::SquareId cardSquareId = -1;
    engine::Player* tradeBuyer = nullptr;
    engine::SquareId tradeSquareId = -1;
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
