// The window in which the game is played: the board, the player list, the message line and the turn buttons.
#pragma once

#include <QMainWindow>

#include "game_ui.h"

class GameWindows;

class MainWindow final : public QMainWindow, public MainWindowView {
    Q_OBJECT
public:
    explicit MainWindow(GameWindows& windows);

    void UpdatePlayers() override;
    void UpdateTurnPlaying(Integer opt) override;
    void MoveToken(Integer playerid, Integer Cell_Start, Integer Cell_End) override;
    void Showdice(Integer Dice1Num, Integer Dice2Num) override;
    void showInfo(const std::string& msg) override;
    void showInJail() override;
    void showNegBalance(bool neg) override;
    void showBankRupt() override;
    void showCell(const std::array<bool, 7>& id, Integer cellNum) override;
    void showOwner(Integer cellId) override;
    void showHotel(Integer cellId) override;
    void showMort(Integer cellId) override;
    void setWindowVisible(bool visible) override;
    SoundPlayer& MediaPlayer1() override;
    SoundPlayer& MediaPlayer2() override;

private:
    GameWindows& windows_;
};
