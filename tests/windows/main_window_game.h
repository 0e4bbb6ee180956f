// A game played on a real main window with fast ticks. The cards and the game-over window are replaced by
// a log of what the engine opens, and every sound the main window plays is logged too.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "engine/board.h"
#include "engine/street.h"
#include "scripted_random.h"
#include "windows/game_windows.h"
#include "windows/main_window.h"

namespace windows {

// A sound channel that logs "<channel>:<file>" and keeps its volume.
class LoggedChannel final : public engine::SoundPlayer {
public:
    LoggedChannel(std::vector<std::string>& log, std::function<void()>& onPlay, std::string channel)
        : log_(log), onPlay_(onPlay), channel_(std::move(channel)) {}
    void play(const std::string& fileName) override;
    void setVolume(int hundredthsOfDb) override { volume = hundredthsOfDb; }
    int volume = kNormalVolume;

private:
    std::vector<std::string>& log_;
    std::function<void()>& onPlay_;
    std::string channel_;
};

// The cards as the engine sees them: each opening is logged, e.g. "showInfoCard(12,1)" (square, mode).
class CardLog final : public engine::PropertyCardView,
                      public engine::JflCardView,
                      public engine::TaxCardView,
                      public engine::GameOverView {
public:
    void showPropertyCard(engine::SquareId squareId, engine::PropertyGroup group,
                          std::span<const engine::Money> values, engine::CardMode mode,
                          engine::Player& player, const std::string& name, const std::string& owner) override;
    bool computerThink() override { return true; }
    void clickTrade() override {}
    void showJflCard(const std::string& text) override;
    void showTaxCard(engine::SquareId squareId, engine::Player& payer, engine::Money amount,
                     engine::TaxCardMode mode) override;
    void showWindow() override;
    std::vector<std::string> log;
};

class IdleTradingCard final : public engine::TradingCardView {
public:
    void showOffer(engine::SquareId, engine::Player&, engine::Money) override {}
    void computerThink() override {}
    void awaitAnswer() override {}
    void setAmountText(const std::string&) override {}
    void clickWantIt() override {}
};

// The engine's view: the real main window of windows, the logged cards.
class MainWindowUi final : public engine::GameUi {
public:
    explicit MainWindowUi(GameWindows& windows) : windows_(windows) {}
    engine::MainWindowView& mainWindow() override;
    engine::PropertyCardView& propertyCard() override { return cards; }
    engine::TradingCardView& tradingCard() override { return trading; }
    engine::JflCardView& jflCard() override { return cards; }
    engine::TaxCardView& taxCard() override { return cards; }
    engine::GameOverView& gameOver() override { return cards; }
    bool isQuitting() const override { return windows_.isQuitting(); }
    void putAwayCards() override {}
    CardLog cards;
    IdleTradingCard trading;

private:
    GameWindows& windows_;
};

struct Seat {
    std::string name;
    int token = 0;
    bool computer = false;
};

class MainWindowGame {
public:
    // The players sit in the order given: the turn order is drawn to keep it.
    explicit MainWindowGame(const std::vector<Seat>& seats = {{"Ann", 3}, {"Bob", 7}, {"Cy", 11}});
    ~MainWindowGame();

    // init and startGame, as the start window's "Let's Start" does.
    void startGame();
    engine::Player& at(int id) { return *board.getPlayer(static_cast<engine::PlayerId>(id)); }
    // The square's property record.
    engine::Property& property(int squareId) {
        return *board.getSquare(static_cast<engine::SquareId>(squareId))->asProperty();
    }
    engine::Street& street(int squareId) {
        return *board.getSquare(static_cast<engine::SquareId>(squareId))->asStreet();
    }
    // Walks the player forward to squareId, without the salary.
    void walkTo(int id, int squareId);

    template <class Control = QWidget>
    Control* find(const QString& name) const {
        return window.findChild<Control*>(name);
    }
    // Shown as part of the window: explicitly shown, whether or not the window itself is.
    bool shown(const QString& name) const;
    bool enabled(const QString& name) const;
    QString textOf(const QString& name) const;
    // The picture a picture control holds, to compare by its cache key.
    QPixmap pictureOf(const QString& name) const;
    // The logged plays of file, e.g. "MainWindow.effects:tokenmove.wav".
    std::vector<std::string> soundsNamed(const std::string& file) const;
    // Runs hook on every tick of the main window's timer.
    void onEveryTick(std::function<void()> hook);

    TestRandom random;
    std::vector<std::string> sounds;
    std::function<void()> onPlay;
    // The main window's two channels, in the order it made them.
    std::vector<LoggedChannel*> channels;
    GameWindows windows{1, &random.source};
    MainWindowUi ui{windows};
    engine::Board board{ui, random.source};
    MainWindow& window;
};

// After windows.quit() the application's event loops refuse to run; this lets the next test wait again.
void letEventLoopsRunAgain();

}  // namespace windows
