/*
 * Holds each window in a QPointer and creates it through loaded on first use, so a pointer that Qt
 * cleared after deletion simply loads a fresh window. Whenever the main window and a card both
 * exist, the card is parented to it: loading either one hands the cards over, and unloading the
 * main window first hands them back to no parent. Most host methods forward to a window, and
 * several load the main window as a side effect.
 */
#include "game_windows.h"

#include <QApplication>
#include <QScreen>

#include "engine/board.h"
#include "engine/random.h"
#include "sound_player.h"

namespace windows {

using engine::Board;
using engine::Count;
using engine::Player;
using engine::PlayerId;
using engine::RandomSource;
using engine::SoundPlayer;
using engine::SquareId;
using engine::systemRandom;

namespace {
// Creates the window behind pointer with its constructor's arguments if it is not loaded, and returns it.
template <class Window, class... Arguments>
Window& loaded(QPointer<Window>& pointer, Arguments&&... arguments) {
    // A null pointer also covers a window deleted by other means, since QPointer clears itself
    // when its object is destroyed.
    if (pointer.isNull()) pointer = new Window(std::forward<Arguments>(arguments)...);
    return *pointer;
}

template <class Window>
void unload(QPointer<Window>& pointer) {
    if (pointer.isNull()) return;
    pointer->hide();
    // deleteLater, not delete: the unload can run inside a handler of this same window, as when
    // the game-over window's button calls startNewGame.
    pointer->deleteLater();
    // Cleared now, so the next use loads a fresh window even before the deferred deletion has run.
    pointer.clear();
}
}  // namespace

GameWindows::GameWindows(int tickMs, RandomSource* random)
    : tickMs_(tickMs), random_(random ? random : &systemRandom()) {}

GameWindows::~GameWindows() {
    // The list below takes raw pointers up front; if the cards were still children of the main
    // window, deleting it would delete them too and leave those pointers dangling.
    handCardsTo(nullptr);
    for (QWidget* window :
         std::initializer_list<QWidget*>{startWindow_, mainWindow_, propertyCard_, tradingCard_, jflCard_,
                                         taxCard_, pauseTimer_, gameOver_, aboutWindow_})
        delete window;
    // Windows unloaded since the event loop last ran are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

template <class Card, class Host>
Card& GameWindows::loadedCard(QPointer<Card>& pointer, Host& host) {
    if (pointer.isNull()) {
        loaded(pointer, host);
        // mainWindow_ reads null while the main window is not loaded, so the card then stays
        // without a parent until mainWindow() loads one.
        handCardsTo(mainWindow_);
    }
    return *pointer;
}

StartWindow& GameWindows::startWindow() { return loaded(startWindow_, static_cast<StartWindowHost&>(*this)); }
MainWindow& GameWindows::mainWindow() {
    if (mainWindow_.isNull()) {
        loaded(mainWindow_, static_cast<MainWindowHost&>(*this));
        handCardsTo(mainWindow_);
    }
    return *mainWindow_;
}
PropertyCardWindow& GameWindows::propertyCard() {
    return loadedCard(propertyCard_, static_cast<PropertyCardHost&>(*this));
}
TradingCardWindow& GameWindows::tradingCard() {
    return loadedCard(tradingCard_, static_cast<CardHost&>(*this));
}
JflCardWindow& GameWindows::jflCard() { return loadedCard(jflCard_, static_cast<CardHost&>(*this)); }
TaxCardWindow& GameWindows::taxCard() { return loadedCard(taxCard_, static_cast<CardHost&>(*this)); }
PauseTimer& GameWindows::pauseTimer() {
    // The timer gets a callback rather than the flag's value, so it sees quitting_ once quit sets
    // it.
    return loaded(pauseTimer_, tickMs_, [this] { return isQuitting(); });
}
GameOverWindow& GameWindows::gameOver() { return loaded(gameOver_, static_cast<GameOverHost&>(*this)); }
AboutWindow& GameWindows::aboutWindow() { return loaded(aboutWindow_); }

void GameWindows::unloadStartWindow() { unload(startWindow_); }
void GameWindows::unloadMainWindow() {
    // This must come before deletion, or the main window would take the cards down with it.
    handCardsTo(nullptr);
    unload(mainWindow_);
}
void GameWindows::unloadGameOver() { unload(gameOver_); }
void GameWindows::unloadAboutWindow() { unload(aboutWindow_); }

void GameWindows::settleCards() {
    if (propertyCard_) propertyCard_->withdrawStaleButtons();
    if (taxCard_) taxCard_->withdrawStaleButton();
    if (!isMainWindowLoaded() || mainWindow_->isWindowEnabled()) return;
    if (propertyCard_ && propertyCard_->holdsMainWindow()) return;
    mainWindow_->setWindowEnabled(true);
}

void GameWindows::putAwayCards() {
    if (propertyCard_) propertyCard_->dismiss();
    if (tradingCard_) tradingCard_->dismiss();
    if (jflCard_) jflCard_->hide();
    if (taxCard_) taxCard_->dismiss();
    settleCards();
}

std::array<QWidget*, 4> GameWindows::cards() const {
    return {propertyCard_, tradingCard_, jflCard_, taxCard_};
}

void GameWindows::handCardsTo(QWidget* owner) {
    // Passing the card's own window flags keeps it a separate window rather than a child drawn
    // inside owner; the check skips cards already there, since setParent also hides the widget.
    for (QWidget* card : cards())
        if (card && card->parentWidget() != owner) card->setParent(owner, card->windowFlags());
}

Board& GameWindows::board() {
    if (!board_) board_ = std::make_unique<Board>(*this, *random_);
    return *board_;
}

void GameWindows::quit() {
    // Set first, so anything that runs while the windows hide already sees the program quitting;
    // the pause timer is not hidden and learns of the end through isQuitting.
    quitting_ = true;
    for (QWidget* window :
         std::initializer_list<QWidget*>{startWindow_, mainWindow_, propertyCard_, tradingCard_, jflCard_,
                                         taxCard_, gameOver_, aboutWindow_})
        if (window) window->hide();
    QCoreApplication::exit(0);
}

void GameWindows::showMessageBox(const QString& title, const QString& text, QMessageBox::Icon icon,
                                 QWidget* parent) {
    // A real box would block in exec until someone closes it.
    if (messageBox_) {
        messageBox_(title, text, icon);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

namespace {
// There is one for the whole process, created on first use, so a setter may run before any
// GameWindows exists.
GameWindows::SoundChannels& defaultSoundChannels() {
    static GameWindows::SoundChannels channels;
    return channels;
}
}  // namespace

void GameWindows::setDefaultSoundChannels(SoundChannels channels) {
    defaultSoundChannels() = std::move(channels);
}

std::unique_ptr<SoundPlayer> GameWindows::newSoundChannel(const QString& name) {
    if (soundChannels_) return soundChannels_(name);
    if (defaultSoundChannels()) return defaultSoundChannels()(name);
    return std::make_unique<MixerSoundPlayer>();
}

void GameWindows::pause(Count ticks) { pauseTimer().wait(ticks); }

void GameWindows::setMainWindowEnabled(bool enabled) {
    if (isMainWindowLoaded()) mainWindow_->setWindowEnabled(enabled);
}

void GameWindows::showMainMessage(const std::string& text) { mainWindow().showMessage(text); }

void GameWindows::refreshOweMoneyState() { mainWindow().showNegBalance(true); }

void GameWindows::playEffect(engine::SoundEffect effect) {
    mainWindow().effectsChannel().play(engine::soundFile(effect));
}

std::optional<CardGround> GameWindows::cardGround() {
    if (!isMainWindowLoaded()) return std::nullopt;
    // frameGeometry includes the window manager's frame and geometry does not, so each side's
    // difference is that side's margin: a frame left of 100 and a client left of 108 give a left
    // margin of 8.
    const QRect frame = mainWindow_->frameGeometry();
    const QRect client = mainWindow_->geometry();
    const QMargins frameMargins(client.left() - frame.left(), client.top() - frame.top(),
                                frame.right() - client.right(), frame.bottom() - client.bottom());
    return CardGround{frame.topLeft(), frameMargins, mainWindow_->screen()->availableGeometry()};
}

void GameWindows::proposeTrade(SquareId squareId, Player& buyer, const std::string& propertyName,
                               const std::string& ownerName) {
    tradingCard().proposeTrade(squareId, buyer, propertyName, ownerName);
}

void GameWindows::openGame() {
    MainWindow& main = mainWindow();
    main.init(board());
    main.show();
    main.startGame();
}

void GameWindows::showAboutWindow() {
    AboutWindow& about = aboutWindow();
    about.show();
    about.raise();
}

void GameWindows::bringHoldingCardForward() {
    // Only the property card shown again while open holds the main window (settleCards).
    if (!propertyCard_ || !propertyCard_->holdsMainWindow()) return;
    propertyCard_->raise();
    propertyCard_->activateWindow();
}

const Player* GameWindows::winner() { return board().getWinner(); }

QString GameWindows::playerNameText(PlayerId row) { return mainWindow().playerNameText(row); }

QPixmap GameWindows::tokenPicture(PlayerId row) { return mainWindow().tokenPicture(row); }

void GameWindows::startNewGame() {
    // Cards are put away while the main window they may hold still exists; the game-over window,
    // which may be running this call, is deleted only later.
    putAwayCards();
    unloadStartWindow();
    unloadMainWindow();
    unloadGameOver();
    unloadAboutWindow();
    startWindow().show();
}

}  // namespace windows
