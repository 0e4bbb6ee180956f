// A fake of the windows that records every call the engine makes, in order, as one line of text each,
// and keeps the little card state that the computer player's trading steps rely on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/game_ui.h"

namespace engine {
class Player;
}  // namespace engine

class RecordingUi;

class RecordingSound final : public engine::SoundPlayer {
public:
    RecordingSound(RecordingUi& ui, std::string channel) : ui_(ui), channel_(std::move(channel)) {}
    void play(const std::string& fileName) override;
    void setVolume(int hundredthsOfDb) override;
    int volume = kNormalVolume;

private:
    RecordingUi& ui_;
    std::string channel_;
};

class RecordingMainWindow final : public engine::MainWindowView {
public:
    explicit RecordingMainWindow(RecordingUi& ui) : ui_(ui) {}
    void updatePlayers() override;
    void showTurnButtons(engine::TurnButtons buttons) override;
    void moveToken(engine::PlayerId playerId, engine::SquareId from, engine::SquareId to) override;
    void showDice(engine::Count first, engine::Count second) override;
    void showMessage(const std::string& text) override;
    void showInJail() override;
    void showNegBalance(bool negative) override;
    void showBankrupt() override;
    void showOccupants(const engine::Standing& standing, engine::SquareId squareId) override;
    void showOwner(engine::SquareId squareId) override;
    void showHotel(engine::SquareId squareId) override;
    void showMortgage(engine::SquareId squareId) override;
    void setWindowVisible(bool visible) override;
    engine::SoundPlayer& effectsChannel() override;
    engine::SoundPlayer& sirenChannel() override;

private:
    RecordingUi& ui_;
};

class RecordingPropertyCard final : public engine::PropertyCardView {
public:
    explicit RecordingPropertyCard(RecordingUi& ui) : ui_(ui) {}
    void showPropertyCard(engine::SquareId squareId, engine::PropertyGroup group,
                          std::span<const engine::Money> values, engine::CardMode mode,
                          engine::Player& player, const std::string& name, const std::string& owner) override;
    bool computerThink() override;
    void clickTrade() override;

private:
    RecordingUi& ui_;
};

class RecordingTradingCard final : public engine::TradingCardView {
public:
    explicit RecordingTradingCard(RecordingUi& ui) : ui_(ui) {}
    void showOffer(engine::SquareId squareId, engine::Player& owner, engine::Money amount) override;
    void computerThink() override;
    void awaitAnswer() override;
    void setAmountText(const std::string& text) override;
    void clickWantIt() override;

private:
    RecordingUi& ui_;
};

class RecordingJflCard final : public engine::JflCardView {
public:
    explicit RecordingJflCard(RecordingUi& ui) : ui_(ui) {}
    void showJflCard(const std::string& text) override;
    bool computerThink() override;

private:
    RecordingUi& ui_;
};

class RecordingTaxCard final : public engine::TaxCardView {
public:
    explicit RecordingTaxCard(RecordingUi& ui) : ui_(ui) {}
    void showTaxCard(engine::SquareId squareId, engine::Player& payer, engine::Money amount,
                     engine::TaxCardMode mode) override;
    bool computerThink() override;

private:
    RecordingUi& ui_;
};

class RecordingGameOver final : public engine::GameOverView {
public:
    explicit RecordingGameOver(RecordingUi& ui) : ui_(ui) {}
    void showWindow() override;

private:
    RecordingUi& ui_;
};

class RecordingUi final : public engine::GameUi {
public:
    engine::MainWindowView& mainWindow() override { return main; }
    engine::PropertyCardView& propertyCard() override { return property; }
    engine::TradingCardView& tradingCard() override { return trading; }
    engine::JflCardView& jflCard() override { return jfl; }
    engine::TaxCardView& taxCard() override { return tax; }
    engine::GameOverView& gameOver() override { return over; }
    bool isQuitting() const override { return quitting; }
    void putAwayCards() override;

    // Every call, oldest first, e.g. "MoveToken(0,37,39)", "showInfo(Go to jail!)", "sound1(pay.wav)".
    std::vector<std::string> log;
    void record(std::string line) {
        log.push_back(std::move(line));
        if (onRecord) onRecord(log.back());
    }
    // Test hook: sees each line as it is recorded, while the engine's state is as that call found it.
    std::function<void(const std::string&)> onRecord;
    // Only the lines that start with prefix, in order.
    std::vector<std::string> linesStartingWith(const std::string& prefix) const;
    // Whether some line equals text.
    bool contains(const std::string& text) const;
    void clear() { log.clear(); }

    // Runs inside every wait (MoveToken, Showdice, the four computerThink), as a click during it would.
    std::function<void()> duringWait;
    void waitHere();
    bool quitting = false;

    // What the windows would show.
    std::string message;
    bool mainVisible = true;
    bool gameOverShown = false;
    int turnPlaying = -1;

    // The last property card.
    engine::SquareId cardSquareId = -1;
    std::int16_t cardType = -1;
    engine::CardMode cardMode = engine::CardMode::View;
    engine::Player* cardPlayer = nullptr;
    std::vector<engine::Money> cardValues;
    std::string cardName;
    std::string cardOwner;
    // The trading card.
    engine::Player* tradeBuyer = nullptr;
    engine::Player* tradeSeller = nullptr;
    engine::SquareId tradeSquareId = -1;
    engine::Money tradeOffer = 0;
    std::string amountText;

    RecordingSound sound1{*this, "sound1"};
    RecordingSound sound2{*this, "sound2"};

private:
    RecordingMainWindow main{*this};
    RecordingPropertyCard property{*this};
    RecordingTradingCard trading{*this};
    RecordingJflCard jfl{*this};
    RecordingTaxCard tax{*this};
    RecordingGameOver over{*this};
};

// The log with each property card's row of amounts written "[...]", for tests that are about when and how a
// card opens, not what it costs: "showInfoCard(3,1,[...],1,Ann,Saint-Jacques,)".
std::vector<std::string> withoutCardAmounts(const std::vector<std::string>& log);
