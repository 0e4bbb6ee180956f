// The token walk, the dice roll and the tick wait that paces both.
#include <QLabel>

#include "board_markers.h"
#include "game_windows.h"
#include "main_window.h"
#include "picture_label.h"

using engine::Integer;

namespace {
// Where a walking token stands on a square, from the square's top-left corner.
QPoint tokenOffset(int cellId) {
    switch (cellId) {
    case 0: return {24, 24};
    case 10: return {20, 24};
    case 20: return {20, 20};
    case 30: return {20, 24};
    default: break;
    }
    switch (boardSide(cellId)) {
    case BoardSide::BottomRow: return {6, 24};
    case BoardSide::LeftColumn: return {20, 6};
    case BoardSide::TopRow: return {6, 20};
    default: return {24, 6};
    }
}

constexpr int kDiceJump = 16;
}  // namespace

void MainWindow::waitTicks(Integer ticks) { timer1_.wait(ticks); }

void MainWindow::moveToken(Integer playerid, Integer Cell_Start, Integer Cell_End) {
    if (!isRow(playerid) || Cell_Start < 0 || Cell_End > 39) return;
    for (int i = Cell_Start; i <= Cell_End; ++i) {
        waitTicks(2);
        if (windows_.isQuitting()) return;
        playerTokens_[playerid]->move(markers_->face(i)->pos() + tokenOffset(i));
        mediaPlayer1_->play("tokenmove.wav");
    }
}

void MainWindow::raiseDiceFaces(int dy) {
    for (int k = 0; k < 6; ++k)
        for (QLabel* face : {dice1_[k], dice2_[k]}) face->move(face->pos() - QPoint(0, dy));
}

void MainWindow::showDice(Integer Dice1Num, Integer Dice2Num) {
    raiseDiceFaces(kDiceJump);
    // The first die counts down from 6 and the second up from 1, each face dropping back into place.
    for (int k = 1; k <= 6; ++k) {
        waitTicks(1);
        if (windows_.isQuitting()) return;
        QLabel* first = dice1_[6 - k];
        QLabel* second = dice2_[k - 1];
        first->show();
        second->show();
        first->move(first->pos() + QPoint(0, kDiceJump));
        second->move(second->pos() + QPoint(0, kDiceJump));
    }
    for (int k = 0; k < 6; ++k) {
        dice1_[k]->hide();
        dice2_[k]->hide();
    }
    if (Dice1Num >= 1 && Dice1Num <= 6) dice1_[Dice1Num - 1]->show();
    if (Dice2Num >= 1 && Dice2Num <= 6) dice2_[Dice2Num - 1]->show();
}
