// The program's windows: one instance of each, created when first used, unloaded and loaded again for a
// new game. This is also the engine's view of the windows (GameUi), and it keeps the game's one Board.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "game_ui.h"

namespace engine {
class Board;
class Player;
class RandomSource;
}  // namespace engine

class GameStart;
class MainWindow;
class CellInfoWindow;
class TradingCardWindow;
class JFLCardWindow;
class taxCellWindow;
class delayTime;
class GameEnd;
class About_Help;

class GameWindows final : public engine::GameUi {
public:
    // tickMs is the length of one tick of the waits: 80 in the game, shorter in tests.
    // random: the Board's randomness; the system's when none is given.
    explicit GameWindows(int tickMs = 80, engine::RandomSource* random = nullptr);
    ~GameWindows() override;
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    // The engine's view.
    engine::MainWindowView& mainWindow() override;
    engine::PropertyCardView& propertyCard() override;
    engine::TradingCardView& tradingCard() override;
    engine::JflCardView& jflCard() override;
    engine::TaxCardView& taxCard() override;
    engine::GameOverView& gameOver() override;
    bool isQuitting() const override { return quitting_; }

    // The windows, each loaded (created in its design state) on first use.
    GameStart& start();
    MainWindow& main();
    CellInfoWindow& cellInfo();
    TradingCardWindow& trading();
    JFLCardWindow& jflWindow();
    taxCellWindow& taxWindow();
    delayTime& delay();
    GameEnd& gameEnd();
    About_Help& about();

    // Whether a window is loaded now.
    bool isStartLoaded() const { return !start_.isNull(); }
    bool isMainLoaded() const { return !main_.isNull(); }
    bool isGameEndLoaded() const { return !gameEnd_.isNull(); }
    bool isAboutLoaded() const { return !about_.isNull(); }

    // Unloading closes a window; it is deleted once the handlers running inside it have returned, and the
    // next use loads a fresh one.
    void unloadStart();
    void unloadMain();
    void unloadGameEnd();
    void unloadAbout();

    // Run after every show of a card and every click on one. The open property and tax cards first withdraw
    // a purchase or payment that the money no longer allows (a trade can make a rent unpayable while its
    // card is open). Then the one rule for the main window: it stays disabled only while the property card
    // that was shown again while open can still give it back; otherwise it is given back, so that a human is
    // never left with a card he cannot use in front of a window he cannot reach.
    void settleCards();
    // Puts away (hides, never unloads) the cards of a player who went bankrupt: his property and tax cards
    // and the trading card of his offer or of an offer made to him; the main window is then settled.
    void putAwayCardsOf(const engine::Player& p);
    // Puts away every card, as at the end of a game and for a new game.
    void putAwayAllCards();

    // The game's one Board, created on first use and kept for the program's whole life.
    engine::Board& board();
    int tickMs() const { return tickMs_; }
    // Ends the program at once: every window closes and every wait returns.
    void quit();

    // A modal message box with one OK button; returns once it is closed. Tests replace the box with
    // setMessageBox to see what would be shown without blocking.
    using MessageBox = std::function<void(const QString& title, const QString& text, QMessageBox::Icon icon)>;
    void showMessageBox(const QString& title, const QString& text, QMessageBox::Icon icon, QWidget* parent);
    void setMessageBox(MessageBox box) { messageBox_ = std::move(box); }

    // A new sound channel for a window, named after its owner ("GameStart.MediaPlayer1"): a channel of the mixer, or
    // what a test hands in with setSoundChannels to hear what the window plays.
    using SoundChannels = std::function<std::unique_ptr<engine::SoundPlayer>(const QString& name)>;
    std::unique_ptr<engine::SoundPlayer> newSoundChannel(const QString& name);
    void setSoundChannels(SoundChannels channels) { soundChannels_ = std::move(channels); }
    // The same for every GameWindows of the process that has none of its own: test programs that are not
    // about sound play into silent channels, so they never touch the audio system.
    static void setDefaultSoundChannels(SoundChannels channels);

private:
    int tickMs_;
    engine::RandomSource* random_;
    bool quitting_ = false;
    MessageBox messageBox_;
    SoundChannels soundChannels_;
    std::unique_ptr<engine::Board> board_;
    QPointer<GameStart> start_;
    QPointer<MainWindow> main_;
    QPointer<CellInfoWindow> cellInfo_;
    QPointer<TradingCardWindow> trading_;
    QPointer<JFLCardWindow> jfl_;
    QPointer<taxCellWindow> tax_;
    QPointer<delayTime> delay_;
    QPointer<GameEnd> gameEnd_;
    QPointer<About_Help> about_;
};
