#include "game_over_window.h"

#include <QCloseEvent>
#include <algorithm>

#include "board.h"
#include "card_controls.h"
#include "game_windows.h"
#include "main_window.h"
#include "picture_label.h"
#include "pictures.h"
#include "start_window.h"

namespace {
constexpr int kWinnerLineHeight = 17;
}  // namespace

GameEnd::GameEnd(GameWindows& windows) : windows_(windows) {
    setWindowTitle(QStringLiteral("Game Over"));
    setFixedSize(615, 526);
    setFont(cardFont(11, false));

    Image1 = placePicture(this, QStringLiteral("Image1"), {0, 0, 616, 525}, true);
    Image1->setPixmap(picture(QStringLiteral("gameover_background")));
    Label1 = addLabel(*this, QStringLiteral("Label1"), {96, 104, 265, kWinnerLineHeight},
                      Qt::AlignLeft | Qt::AlignTop, cardFont(13, true));
    Label1->setWordWrap(true);
    Image2 = placePicture(this, QStringLiteral("Image2"), {264, 168, 97, 81}, false);
    Command1 = addButton(*this, QStringLiteral("Command1"), QStringLiteral("Start a new game"),
                         {416, 280, 169, 33}, [this] { Command1_Click(); });
    Command2 = addButton(*this, QStringLiteral("Command2"), QStringLiteral("Exit game"), {416, 336, 169, 33},
                         [this] { Command2_Click(); });
    setTabOrder(Command1, Command2);

    Form_Load();
}

void GameEnd::Form_Load() {
    MainWindow& main = windows_.main();
    const engine::Player* winner = windows_.board().getWinner();
    if (!winner) return;
    const int row = winner->getId();
    Label1->setText(main.playerNameText(row) + QStringLiteral(", the richest person in Ostrevane!"));
    // A line longer than the design's width wraps downwards instead of being cut off.
    Label1->resize(Label1->width(), std::max(kWinnerLineHeight, Label1->heightForWidth(Label1->width())));
    const QPixmap token = main.tokenPicture(row);
    Image2->setPixmap(token);
    Image2->resize(token.size());
}

void GameEnd::showWindow() { show(); }

void GameEnd::Command1_Click() {
    windows_.unloadStart();
    windows_.unloadMain();
    windows_.unloadGameEnd();
    windows_.unloadAbout();
    windows_.start().show();
}

void GameEnd::Command2_Click() { windows_.quit(); }

void GameEnd::closeEvent(QCloseEvent* event) {
    event->accept();
    windows_.quit();
}
