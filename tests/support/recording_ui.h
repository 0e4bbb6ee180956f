// A fake of the windows that records every call the engine makes, in order, as one line of text each,
// and keeps the little card state that the computer player's trading steps rely on.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game_ui.h"

class Player;
class RecordingUi;

class RecordingSound final : public SoundPlayer {
public:
    RecordingSound(RecordingUi& ui, std::string channel) : ui_(ui), channel_(std::move(channel)) {}
    void play(const std::string& fileName) override;
    void setVolume(int hundredthsOfDb) override;
    int volume = -600;

private:
    RecordingUi& ui_;
    std::string channel_;
};

class RecordingMainWindow final : public MainWindowView {
public:
    explicit RecordingMainWindow(RecordingUi& ui) : ui_(ui) {}
    void updatePlayers() override;
    void showTurnButtons(TurnButtons buttons) override;
    void moveToken(Integer playerId, Integer from, Integer to) override;
    void showDice(Integer first, Integer second) override;
    void showMessage(const std::string& text) override;
    void showInJail() override;
    void showNegBalance(bool negative) override;
    void showBankrupt() override;
    void showOccupants(const std::array<bool, 7>& standing, Integer cellId) override;
    void showOwner(Integer cellId) override;
    void showHotel(Integer cellId) override;
    void showMortgage(Integer cellId) override;
    void setWindowVisible(bool visible) override;
    SoundPlayer& effectsChannel() override;
    SoundPlayer& sirenChannel() override;

private:
    RecordingUi& ui_;
};

class RecordingPropertyCard final : public PropertyCardView {
public:
    explicit RecordingPropertyCard(RecordingUi& ui) : ui_(ui) {}
    void showPropertyCard(Integer cellId, PropertyGroup group, std::span<const Money> values, CardMode mode,
                          Player& player, const std::string& name, const std::string& owner) override;
    bool computerThink() override;
    void clickTrade() override;

private:
    RecordingUi& ui_;
};

class RecordingTradingCard final : public TradingCardView {
public:
    explicit RecordingTradingCard(RecordingUi& ui) : ui_(ui) {}
    void showOffer(Integer cellId, Player& owner, Money amount) override;
    void computerThink() override;
    void setAmountText(const std::string& text) override;
    void clickWantIt() override;

private:
    RecordingUi& ui_;
};

class RecordingJflCard final : public JflCardView {
public:
    explicit RecordingJflCard(RecordingUi& ui) : ui_(ui) {}
    void showJflCard(const std::string& text) override;
    bool computerThink() override;

private:
    RecordingUi& ui_;
};

class RecordingTaxCard final : public TaxCardView {
public:
    explicit RecordingTaxCard(RecordingUi& ui) : ui_(ui) {}
    void showTaxCard(Integer cellId, Player& payer, Money amount, Integer mode) override;
    bool computerThink() override;

private:
    RecordingUi& ui_;
};

class RecordingGameOver final : public GameOverView {
public:
    explicit RecordingGameOver(RecordingUi& ui) : ui_(ui) {}
    void showWindow() override;

private:
    RecordingUi& ui_;
};

class RecordingUi final : public GameUi {
public:
    MainWindowView& mainWindow() override { return main; }
    PropertyCardView& propertyCard() override { return property; }
    TradingCardView& tradingCard() override { return trading; }
    JflCardView& jflCard() override { return jfl; }
    TaxCardView& taxCard() override { return tax; }
    GameOverView& gameOver() override { return over; }
    bool isQuitting() const override { return quitting; }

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
    Integer cardCellId = -1;
    Integer cardType = -1;
    CardMode cardMode = CardMode::View;
    Player* cardPlayer = nullptr;
    std::vector<Money> cardValues;
    std::string cardName;
    std::string cardOwner;
    // The trading card.
    Player* tradeBuyer = nullptr;
    Player* tradeSeller = nullptr;
    Integer tradeCellId = -1;
    Money tradeOffer = 0;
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
