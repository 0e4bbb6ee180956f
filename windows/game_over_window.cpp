/*
 * Builds the game-over window at its design's fixed size and places, then names the winner at once
 * with what the host reports. The host supplies the winner, his name text and his token picture.
 * Both buttons and the title-bar close only forward to the host's startNewGame or quit, so the
 * window keeps no game state beyond its widgets.
 */
#include "game_over_window.h"

#include <QCloseEvent>
#include <QFontMetrics>

#include "card_controls.h"
#include "engine/player.h"
#include "fitting_text.h"
#include "picture_label.h"
#include "pictures.h"

namespace windows {

GameOverWindow::GameOverWindow(GameOverHost& host) : host_(host) {
    setWindowTitle(QStringLiteral("Game Over"));
    setFixedSize(615, 526);
    setFont(cardFont(11, false));

    background_ = placePicture(this, QStringLiteral("Image1"), {0, 0, 616, 525}, true);
    background_->setPixmap(picture(QStringLiteral("gameover_background")));
    // The design's one line is too short for most winners in this font: the line may take two, which the
    // plaque painted behind it holds.
    const QFont bold = cardFont(13, true);
    winnerName_ =
        addLabel(*this, QStringLiteral("Label1"), {96, 104, 265, 2 * QFontMetrics(bold).lineSpacing()},
                 Qt::AlignLeft | Qt::AlignVCenter, bold);
    winnerName_->setWordWrap(true);
    winnerToken_ = placePicture(this, QStringLiteral("Image2"), {264, 168, 97, 81}, false);
    newGame_ = addButton(*this, QStringLiteral("Command1"), QStringLiteral("Start a new game"),
                         {416, 280, 169, 33}, [this] { clickNewGame(); });
    exit_ = addButton(*this, QStringLiteral("Command2"), QStringLiteral("Exit game"), {416, 336, 169, 33},
                      [this] { clickExit(); });
    setTabOrder(newGame_, exit_);

    nameWinner();
}

void GameOverWindow::nameWinner() {
    const engine::Player* winner = host_.winner();
    // While there is no winner, the name and token stay as loaded, and a later call to nameWinner
    // fills them in.
    if (!winner) return;
    const engine::PlayerId row = winner->getId();
    setFittingText(*winnerName_,
                   host_.playerNameText(row) + QStringLiteral(", the richest person in Ostrevane!"));
    const QPixmap token = host_.tokenPicture(row);
    winnerToken_->setPixmap(token);
    // The label takes the picture's size, so a token of any size shows whole from the design
    // place's corner.
    winnerToken_->resize(token.size());
}

void GameOverWindow::showWindow() {
    // Cards go first, so none is left over the game-over window with buttons that still act.
    host_.putAwayCards();
    show();
}

void GameOverWindow::clickNewGame() { host_.startNewGame(); }

void GameOverWindow::clickExit() { host_.quit(); }

void GameOverWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    host_.quit();
}

}  // namespace windows
