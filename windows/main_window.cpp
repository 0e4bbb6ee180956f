#include "main_window.h"

#include "game_windows.h"

MainWindow::MainWindow(GameWindows& windows) : windows_(windows) {}

void MainWindow::UpdatePlayers() {}
void MainWindow::UpdateTurnPlaying(Integer) {}
void MainWindow::MoveToken(Integer, Integer, Integer) {}
void MainWindow::Showdice(Integer, Integer) {}
void MainWindow::showInfo(const std::string&) {}
void MainWindow::showInJail() {}
void MainWindow::showNegBalance(bool) {}
void MainWindow::showBankRupt() {}
void MainWindow::showCell(const std::array<bool, 7>&, Integer) {}
void MainWindow::showOwner(Integer) {}
void MainWindow::showHotel(Integer) {}
void MainWindow::showMort(Integer) {}
void MainWindow::setWindowVisible(bool visible) { setVisible(visible); }

SoundPlayer& MainWindow::MediaPlayer1() {
    static struct Silent : SoundPlayer {
        void play(const std::string&) override {}
        void setVolume(int) override {}
    } silent;
    return silent;
}
SoundPlayer& MainWindow::MediaPlayer2() { return MediaPlayer1(); }
