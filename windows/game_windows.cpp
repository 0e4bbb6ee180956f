#include "game_windows.h"

#include <QApplication>

#include "board.h"
#include "random.h"
#include "sound_player.h"

using engine::Board;
using engine::Player;
using engine::RandomSource;
using engine::SoundPlayer;
using engine::systemRandom;

namespace {
// Creates the window behind pointer if it is not loaded, and returns it.
template <class Window>
Window& loaded(QPointer<Window>& pointer, GameWindows& windows) {
    if (pointer.isNull()) pointer = new Window(windows);
    return *pointer;
}

template <class Window>
void unload(QPointer<Window>& pointer) {
    if (pointer.isNull()) return;
    pointer->hide();
    pointer->deleteLater();
    pointer.clear();
}
}  // namespace

GameWindows::GameWindows(int tickMs, RandomSource* random)
    : tickMs_(tickMs), random_(random ? random : &systemRandom()) {}

GameWindows::~GameWindows() {
    for (QWidget* window :
         std::initializer_list<QWidget*>{startWindow_, mainWindow_, propertyCard_, tradingCard_, jflCard_,
                                         taxCard_, pauseTimer_, gameOver_, aboutWindow_})
        delete window;
    // Windows unloaded since the event loop last ran are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

StartWindow& GameWindows::startWindow() { return loaded(startWindow_, *this); }
MainWindow& GameWindows::mainWindow() { return loaded(mainWindow_, *this); }
PropertyCard& GameWindows::propertyCard() { return loaded(propertyCard_, *this); }
TradingCard& GameWindows::tradingCard() { return loaded(tradingCard_, *this); }
JflCard& GameWindows::jflCard() { return loaded(jflCard_, *this); }
TaxCard& GameWindows::taxCard() { return loaded(taxCard_, *this); }
PauseTimer& GameWindows::pauseTimer() { return loaded(pauseTimer_, *this); }
GameOverWindow& GameWindows::gameOver() { return loaded(gameOver_, *this); }
AboutWindow& GameWindows::aboutWindow() { return loaded(aboutWindow_, *this); }

void GameWindows::unloadStartWindow() { unload(startWindow_); }
void GameWindows::unloadMainWindow() { unload(mainWindow_); }
void GameWindows::unloadGameOver() { unload(gameOver_); }
void GameWindows::unloadAboutWindow() { unload(aboutWindow_); }

void GameWindows::settleCards() {
    if (propertyCard_) propertyCard_->withdrawStaleButtons();
    if (taxCard_) taxCard_->withdrawStaleButton();
    if (!isMainWindowLoaded() || mainWindow_->isWindowEnabled()) return;
    if (propertyCard_ && propertyCard_->holdsMainWindow()) return;
    mainWindow_->setWindowEnabled(true);
}

void GameWindows::putAwayCardsOf(const Player& p) {
    if (propertyCard_ && propertyCard_->belongsTo(p)) propertyCard_->hide();
    if (taxCard_ && taxCard_->belongsTo(p)) taxCard_->hide();
    if (tradingCard_ && tradingCard_->belongsTo(p)) tradingCard_->hide();
    settleCards();
}

void GameWindows::putAwayAllCards() {
    for (QWidget* card : std::initializer_list<QWidget*>{propertyCard_, taxCard_, tradingCard_, jflCard_})
        if (card) card->hide();
    settleCards();
}

Board& GameWindows::board() {
    if (!board_) board_ = std::make_unique<Board>(*this, *random_);
    return *board_;
}

void GameWindows::quit() {
    quitting_ = true;
    for (QWidget* window :
         std::initializer_list<QWidget*>{startWindow_, mainWindow_, propertyCard_, tradingCard_, jflCard_,
                                         taxCard_, gameOver_, aboutWindow_})
        if (window) window->hide();
    QCoreApplication::exit(0);
}

void GameWindows::showMessageBox(const QString& title, const QString& text, QMessageBox::Icon icon,
                                 QWidget* parent) {
    if (messageBox_) {
        messageBox_(title, text, icon);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

namespace {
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
