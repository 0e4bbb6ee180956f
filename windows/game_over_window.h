// The game-over window: names the richest person in Ostrevane and offers a new game or the end.
#pragma once

#include <QWidget>

#include "game_ui.h"

class GameWindows;
class QLabel;
class QPushButton;

class GameEnd final : public QWidget, public engine::GameOverView {
    Q_OBJECT
public:
    // Loading the window names the winner from the main window's player list as it reads now.
    explicit GameEnd(GameWindows& windows);

    void showWindow() override;
    // Names the last row of the main window's player list that does not read "Bankrupt".
    void Form_Load();
    // "Start a new game": unloads the game's windows and shows a fresh start window.
    void Command1_Click();
    // "Exit game".
    void Command2_Click();

protected:
    // Nothing else is on screen then, so closing this window ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    GameWindows& windows_;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Image2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
};
