// The game-over window: names the richest person in Ostrevane and offers a new game or the end.
#pragma once

#include <QWidget>

#include "engine/game_ui.h"
#include "game_over_host.h"

class QLabel;
class QPushButton;

namespace windows {

class GameOverWindow final : public QWidget, public engine::GameOverView {
    Q_OBJECT
public:
    // Loading the window names the winner from the main window's player list as it reads now.
    explicit GameOverWindow(GameOverHost& host);

    void showWindow() override;
    // Names the last row of the main window's player list that does not read "Bankrupt".
    void nameWinner();
    // "Start a new game": unloads the game's windows and shows a fresh start window.
    void clickNewGame();
    // "Exit game".
    void clickExit();

protected:
    // Nothing else is on screen then, so closing this window ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    GameOverHost& host_;
    QLabel* background_ = nullptr;
    QLabel* winnerName_ = nullptr;
    QLabel* winnerToken_ = nullptr;
    QPushButton* newGame_ = nullptr;
    QPushButton* exit_ = nullptr;
};

}  // namespace windows
