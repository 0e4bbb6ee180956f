#include "game_over_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "game_windows.h"
#include "main_window.h"
#include "pictures.h"
#include "start_window.h"

namespace {
constexpr int kPlayerRows = 6;

QPushButton* placedButton(QWidget* parent, const QString& caption, const QString& name,
                          const QRect& geometry) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(geometry);
    return button;
}
}  // namespace

GameEnd::GameEnd(GameWindows& windows) : windows_(windows) {
    setWindowTitle(QStringLiteral("Game Over"));
    setFixedSize(615, 526);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(11);
    setFont(font);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 616, 525);
    Image1->setScaledContents(true);
    Image1->setPixmap(picture(QStringLiteral("gameover_background")));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(96, 104, 265, 17);
    Label1->setTextFormat(Qt::PlainText);
    QFont bold = font;
    bold.setPixelSize(13);
    bold.setBold(true);
    Label1->setFont(bold);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(264, 168, 97, 81);
    Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Command1 = placedButton(this, QStringLiteral("Start a new game"), QStringLiteral("Command1"),
                            {416, 280, 169, 33});
    Command2 =
        placedButton(this, QStringLiteral("Exit game"), QStringLiteral("Command2"), {416, 336, 169, 33});
    setTabOrder(Command1, Command2);
    connect(Command1, &QPushButton::clicked, this, &GameEnd::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &GameEnd::Command2_Click);

    Form_Load();
}

void GameEnd::Form_Load() {
    MainWindow& main = windows_.main();
    for (int row = 0; row < kPlayerRows; ++row) {
        if (main.balanceText(row) == QStringLiteral("Bankrupt")) continue;
        Label1->setText(main.playerNameText(row) + QStringLiteral(", the richest person in Ostrevane!"));
        const QPixmap token = main.tokenPicture(row);
        Image2->setPixmap(token);
        Image2->resize(token.size());
    }
}

void GameEnd::showWindow() {
    show();
}

void GameEnd::Command1_Click() {
    windows_.unloadStart();
    windows_.unloadMain();
    windows_.unloadGameEnd();
    windows_.unloadAbout();
    windows_.start().show();
}

void GameEnd::Command2_Click() {
    windows_.quit();
}

void GameEnd::closeEvent(QCloseEvent* event) {
    event->accept();
    windows_.quit();
}
