#include "game_windows.h"

#include <QApplication>

#include "about_window.h"
#include "board.h"
#include "game_over_window.h"
#include "jfl_card.h"
#include "main_window.h"
#include "pause_timer.h"
#include "property_card.h"
#include "random.h"
#include "sound_player.h"
#include "start_window.h"
#include "tax_card.h"
#include "trading_card.h"

using engine::Board;
using engine::GameOverView;
using engine::JflCardView;
using engine::MainWindowView;
using engine::Player;
using engine::PropertyCardView;
using engine::RandomSource;
using engine::SoundPlayer;
using engine::systemRandom;
using engine::TaxCardView;
using engine::TradingCardView;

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
    for (QWidget* window : std::initializer_list<QWidget*>{start_, main_, cellInfo_, trading_, jfl_, tax_,
                                                           delay_, gameEnd_, about_})
        delete window;
    // Windows unloaded since the event loop last ran are still waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

MainWindowView& GameWindows::mainWindow() { return main(); }
PropertyCardView& GameWindows::propertyCard() { return cellInfo(); }
TradingCardView& GameWindows::tradingCard() { return trading(); }
JflCardView& GameWindows::jflCard() { return jflWindow(); }
TaxCardView& GameWindows::taxCard() { return taxWindow(); }
GameOverView& GameWindows::gameOver() { return gameEnd(); }

GameStart& GameWindows::start() { return loaded(start_, *this); }
MainWindow& GameWindows::main() { return loaded(main_, *this); }
CellInfoWindow& GameWindows::cellInfo() { return loaded(cellInfo_, *this); }
TradingCardWindow& GameWindows::trading() { return loaded(trading_, *this); }
JFLCardWindow& GameWindows::jflWindow() { return loaded(jfl_, *this); }
taxCellWindow& GameWindows::taxWindow() { return loaded(tax_, *this); }
delayTime& GameWindows::delay() { return loaded(delay_, *this); }
GameEnd& GameWindows::gameEnd() { return loaded(gameEnd_, *this); }
About_Help& GameWindows::about() { return loaded(about_, *this); }

void GameWindows::unloadStart() { unload(start_); }
void GameWindows::unloadMain() { unload(main_); }
void GameWindows::unloadGameEnd() { unload(gameEnd_); }
void GameWindows::unloadAbout() { unload(about_); }

void GameWindows::settleCards() {
    if (cellInfo_) cellInfo_->withdrawStaleButtons();
    if (tax_) tax_->withdrawStaleButton();
    if (!isMainLoaded() || main_->isWindowEnabled()) return;
    if (cellInfo_ && cellInfo_->holdsMainWindow()) return;
    main_->setWindowEnabled(true);
}

void GameWindows::putAwayCardsOf(const Player& p) {
    if (cellInfo_ && cellInfo_->belongsTo(p)) cellInfo_->hide();
    if (tax_ && tax_->belongsTo(p)) tax_->hide();
    if (trading_ && trading_->belongsTo(p)) trading_->hide();
    settleCards();
}

void GameWindows::putAwayAllCards() {
    for (QWidget* card : std::initializer_list<QWidget*>{cellInfo_, tax_, trading_, jfl_})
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
         std::initializer_list<QWidget*>{start_, main_, cellInfo_, trading_, jfl_, tax_, gameEnd_, about_})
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
