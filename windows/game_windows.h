// The program's windows: one instance of each, created when first used, unloaded and loaded again for a
// new game. This is also the engine's view of the windows (GameUi) and each window's host, the one way a
// window reaches the others; and it keeps the game's one Board.
#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <memory>

#include "about_window.h"
#include "card_host.h"
#include "engine/game_ui.h"
#include "game_over_host.h"
#include "game_over_window.h"
#include "jfl_card_window.h"
#include "main_window.h"
#include "main_window_host.h"
#include "pause_timer.h"
#include "property_card_window.h"
#include "start_window.h"
#include "start_window_host.h"
#include "tax_card_window.h"
#include "trading_card_window.h"

namespace engine {
class Board;
class Player;
class RandomSource;
}  // namespace engine

namespace windows {

class GameWindows final : public engine::GameUi,
                          public StartWindowHost,
                          public MainWindowHost,
                          public PropertyCardHost,
                          public GameOverHost {
public:
    // tickMs is the length of one tick of the waits: 80 in the game, shorter in tests.
    // random: the Board's randomness; the system's when none is given.
    explicit GameWindows(int tickMs = 80, engine::RandomSource* random = nullptr);
    ~GameWindows() override;
    GameWindows(const GameWindows&) = delete;
    GameWindows& operator=(const GameWindows&) = delete;

    // The windows, each loaded (created in its design state) on first use. Those the engine reaches are
    // its views too.
    StartWindow& startWindow();
    MainWindow& mainWindow() override;
    PropertyCardWindow& propertyCard() override;
    TradingCardWindow& tradingCard() override;
    JflCardWindow& jflCard() override;
    TaxCardWindow& taxCard() override;
    PauseTimer& pauseTimer();
    GameOverWindow& gameOver() override;
    AboutWindow& aboutWindow();
    bool isQuitting() const override { return quitting_; }

    // Whether a window is loaded now.
    bool isStartWindowLoaded() const { return !startWindow_.isNull(); }
    bool isMainWindowLoaded() const { return !mainWindow_.isNull(); }
    bool isGameOverLoaded() const { return !gameOver_.isNull(); }
    bool isAboutWindowLoaded() const { return !aboutWindow_.isNull(); }

    // Unloading closes a window; it is deleted once the handlers running inside it have returned, and the
    // next use loads a fresh one.
    void unloadStartWindow();
    void unloadMainWindow();
    void unloadGameOver();
    void unloadAboutWindow();

    // Run after every show of a card and every click on one. The open property and tax cards first withdraw
    // a purchase or payment that the money no longer allows (a trade can make a rent unpayable while its
    // card is open). Then the one rule for the main window: it stays disabled only while the property card
    // that was shown again while open can still give it back; otherwise it is given back, so that a human is
    // never left with a card he cannot use in front of a window he cannot reach.
    void settleCards() override;
    // Puts away (hides, never unloads) every card, as when a turn passes, at the end of a game and for a new
    // game: each forgets whom it served, so that none of its buttons acts any more; the main window is then
    // settled.
    void putAwayCards() override;

    // The game's one Board, created on first use and kept for the program's whole life.
    engine::Board& board() override;
    int tickMs() const override { return tickMs_; }
    // Ends the program at once: every window closes and every wait returns.
    void quit() override;

    // A modal message box with one OK button; returns once it is closed. Tests replace the box with
    // setMessageBox to see what would be shown without blocking.
    using MessageBox = std::function<void(const QString& title, const QString& text, QMessageBox::Icon icon)>;
    void showMessageBox(const QString& title, const QString& text, QMessageBox::Icon icon,
                        QWidget* parent) override;
    void setMessageBox(MessageBox box) { messageBox_ = std::move(box); }

    // A new sound channel for a window, named after its owner ("StartWindow.effects"): a channel of the mixer, or
    // what a test hands in with setSoundChannels to hear what the window plays.
    using SoundChannels = std::function<std::unique_ptr<engine::SoundPlayer>(const QString& name)>;
    std::unique_ptr<engine::SoundPlayer> newSoundChannel(const QString& name) override;
    void setSoundChannels(SoundChannels channels) { soundChannels_ = std::move(channels); }
    // The same for every GameWindows of the process that has none of its own: test programs that are not
    // about sound play into silent channels, so they never touch the audio system.
    static void setDefaultSoundChannels(SoundChannels channels);

private:
    // What the windows ask through their hosts, and nobody else.
    void pause(engine::Count ticks) override;
    void setMainWindowEnabled(bool enabled) override;
    void showMainMessage(const std::string& text) override;
    void refreshOweMoneyState() override;
    void playEffect(engine::SoundEffect effect) override;
    std::optional<CardGround> cardGround() override;
    void proposeTrade(engine::SquareId squareId, engine::Player& buyer, const std::string& propertyName,
                      const std::string& ownerName) override;
    void openGame() override;
    void showAboutWindow() override;
    void bringHoldingCardForward() override;
    const engine::Player* winner() override;
    QString playerNameText(engine::PlayerId row) override;
    QPixmap tokenPicture(engine::PlayerId row) override;
    void startNewGame() override;

    // The cards, those loaded, in the order they are deleted.
    std::array<QWidget*, 4> cards() const;
    // The main window is the cards' parent while it is loaded, so that the window manager keeps them above
    // it; they outlive it, so they are handed to owner (the main window, or none) before it goes.
    void handCardsTo(QWidget* owner);
    template <class Card, class Host>
    Card& loadedCard(QPointer<Card>& pointer, Host& host);

    int tickMs_;
    engine::RandomSource* random_;
    bool quitting_ = false;
    MessageBox messageBox_;
    SoundChannels soundChannels_;
    std::unique_ptr<engine::Board> board_;
    QPointer<StartWindow> startWindow_;
    QPointer<MainWindow> mainWindow_;
    QPointer<PropertyCardWindow> propertyCard_;
    QPointer<TradingCardWindow> tradingCard_;
    QPointer<JflCardWindow> jflCard_;
    QPointer<TaxCardWindow> taxCard_;
    QPointer<PauseTimer> pauseTimer_;
    QPointer<GameOverWindow> gameOver_;
    QPointer<AboutWindow> aboutWindow_;
};

}  // namespace windows
