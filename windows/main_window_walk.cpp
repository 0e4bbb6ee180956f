// The token walk, the dice roll and the tick wait that paces both.
#include <QLabel>

#include "board_markers.h"
#include "engine/sound_effects.h"
#include "main_window.h"
#include "picture_label.h"

namespace windows {

using engine::Count;
using engine::PlayerId;
using engine::SquareId;

namespace {
// Where a walking token stands on a square, from the square's top-left corner.
QPoint tokenOffset(int squareId) {
    switch (squareId) {
    case engine::kGoSquare: return {24, 24};
    case engine::kJailSquare: return {20, 24};
    case engine::kOlympicParkSquare: return {20, 20};
    case engine::kPoliceSquare: return {20, 24};
    default: break;
    }
    switch (boardSide(squareId)) {
    case BoardSide::BottomRow: return {6, 24};
    case BoardSide::LeftColumn: return {20, 6};
    case BoardSide::TopRow: return {6, 20};
    default: return {24, 6};
    }
}

constexpr int kDiceJump = 16;
}  // namespace

void MainWindow::waitTicks(Count ticks) { animationTicks_.wait(ticks); }

void MainWindow::moveToken(PlayerId playerId, SquareId from, SquareId to) {
    if (!isRow(playerId) || from < 0 || to >= engine::kSquareCount) return;
    for (int i = from; i <= to; ++i) {
        waitTicks(2);
        if (host_.isQuitting()) return;
        boardTokens_[playerId]->move(markers_->face(i)->pos() + tokenOffset(i));
        effects_->play(engine::soundFile(engine::SoundEffect::TokenMove));
    }
}

void MainWindow::raiseDiceFaces(int dy) {
    for (int k = 0; k < 6; ++k)
        for (QLabel* face : {firstDie_[k], secondDie_[k]}) face->move(face->pos() - QPoint(0, dy));
}

void MainWindow::showDice(Count first, Count second) {
    raiseDiceFaces(kDiceJump);
    // The first die counts down from 6 and the second up from 1, each face dropping back into place.
    for (int k = 1; k <= 6; ++k) {
        waitTicks(1);
        if (host_.isQuitting()) return;
        QLabel* firstFace = firstDie_[6 - k];
        QLabel* secondFace = secondDie_[k - 1];
        firstFace->show();
        secondFace->show();
        firstFace->move(firstFace->pos() + QPoint(0, kDiceJump));
        secondFace->move(secondFace->pos() + QPoint(0, kDiceJump));
    }
    for (int k = 0; k < 6; ++k) {
        firstDie_[k]->hide();
        secondDie_[k]->hide();
    }
    if (first >= 1 && first <= 6) firstDie_[first - 1]->show();
    if (second >= 1 && second <= 6) secondDie_[second - 1]->show();
}

}  // namespace windows
