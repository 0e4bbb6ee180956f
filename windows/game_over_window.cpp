#include "game_over_window.h"

#include <QCloseEvent>
#include <QFontMetrics>

#include "board.h"
#include "card_controls.h"
#include "fitting_text.h"
#include "game_windows.h"
#include "main_window.h"
#include "picture_label.h"
#include "pictures.h"
#include "start_window.h"

GameEnd::GameEnd(GameWindows& windows) : windows_(windows) {
    setWindowTitle(QStringLiteral("Game Over"));
    setFixedSize(615, 526);
    setFont(cardFont(11, false));

    Image1 = placePicture(this, QStringLiteral("Image1"), {0, 0, 616, 525}, true);
    Image1->setPixmap(picture(QStringLiteral("gameover_background")));
    // The design's one line is too short for most winners in this font: the line may take two, which the
    // plaque painted behind it holds.
    const QFont bold = cardFont(13, true);
    Label1 = addLabel(*this, QStringLiteral("Label1"), {96, 104, 265, 2 * QFontMetrics(bold).lineSpacing()},
                      Qt::AlignLeft | Qt::AlignVCenter, bold);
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
    setFittingText(*Label1, main.playerNameText(row) + QStringLiteral(", the richest person in Ostrevane!"));
    const QPixmap token = main.tokenPicture(row);
    Image2->setPixmap(token);
    Image2->resize(token.size());
}

void GameEnd::showWindow() {
    windows_.putAwayAllCards();
    show();
}

void GameEnd::Command1_Click() {
    windows_.putAwayAllCards();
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
