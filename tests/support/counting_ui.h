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
    void seeTrade(Integer iId, Player& owner, Integer iAmount) override;
    void computerThink() override;
    void setAmountText(const std::string& text) override;
    void wantIt_Click() override;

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

    void UpdatePlayers() override { ++calls; }
    void UpdateTurnPlaying(Integer) override { ++calls; }
    void MoveToken(Integer, Integer, Integer) override { ++calls; }
    void Showdice(Integer, Integer) override;
    void showInfo(const std::string&) override { ++calls; }
    void showInJail() override { ++calls; }
    void showNegBalance(bool) override { ++calls; }
    void showBankRupt() override { ++calls; }
    void showCell(const std::array<bool, 7>&, Integer) override { ++calls; }
    void showOwner(Integer) override { ++calls; }
    void showHotel(Integer) override { ++calls; }
    void showMort(Integer) override { ++calls; }
    void setWindowVisible(bool) override { ++calls; }
    SoundPlayer& MediaPlayer1() override { return sound_; }
    SoundPlayer& MediaPlayer2() override { return sound_; }

    void showInfoCard(Integer cellId, Integer iType, const std::vector<Money>& cellInfo, Integer iOpt,
                      Player& currPlayer1, const std::string& sStreetName,
                      const std::string& sOwner) override;
    bool computerThink() override;
    void trade_Click() override;

    void showJFLCard(const std::string&) override { ++calls; }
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
