// Every label that shows a player's name shows it inside its own bounds, whole or cut short with "…" (the
// message line whole, over as many lines as it takes), and the windows keep the whole name for what they do
// with it.
#include <gtest/gtest.h>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <climits>

#include "engine/board.h"
#include "engine/player.h"
#include "start_window_driver.h"
#include "windows/game_over_window.h"
#include "windows/game_windows.h"
#include "windows/main_window.h"
#include "windows/start_window.h"

namespace windows {

namespace {
// The shortest, the longest that can be typed, the widest letters, another alphabet.
const QString kNames[] = {QStringLiteral("Al"), QStringLiteral("Maximilian-Alexander"),
                          QStringLiteral("WWWWWWWWWWWWWWWWWWWW"), QStringLiteral("Ольга Константиновна")};

QLabel* labelOf(QWidget& window, const char* name) { return window.findChild<QLabel*>(QLatin1String(name)); }

// The text as the label draws it takes no more room than the label has.
void expectInside(const QLabel& label) {
    const QRect space = label.contentsRect();
    const int flags = label.wordWrap() ? Qt::TextWordWrap : Qt::TextSingleLine;
    const QRect needed =
        label.fontMetrics().boundingRect(QRect(0, 0, space.width(), INT_MAX), flags, label.text());
    EXPECT_LE(needed.width(), space.width()) << label.objectName().toStdString();
    EXPECT_LE(needed.height(), space.height()) << label.objectName().toStdString();
}

void expectWholeOrCut(const QLabel& label, const QString& whole) {
    const QString shown = label.text();
    EXPECT_TRUE(shown == whole || (shown.endsWith(QChar(0x2026)) && whole.startsWith(shown.chopped(1))))
        << label.objectName().toStdString() << ": " << shown.toStdString();
}

// The message line breaks a name too long for a line inside it rather than cutting the message short.
void expectWholeAcrossLines(const QLabel& label, const QString& whole) {
    EXPECT_EQ(QString(label.text()).remove(QChar::LineFeed), whole) << label.objectName().toStdString();
}

// Whether the game-over background shows its light plaque, not the green felt, at a point of the window.
bool onThePlaque(GameOverWindow& gameEnd, QPoint at) {
    const QImage background = labelOf(gameEnd, "Image1")->grab().toImage();
    return qGray(background.pixel(at)) > 200;
}
}  // namespace

TEST(NameLabels, EveryLabelShowingANameFitsItFromRegistrationToTheGameOver) {
    for (const QString& name : kNames) {
        SCOPED_TRACE(name.toStdString());
        RegistrationSession session;
        GameWindows& windows = session.windows;
        RegistrationDriver& driver = session.driver;
        windows.startWindow().show();
        driver.registerHuman(3, QStringLiteral("Bob"));
        // Typed as a whole: the test's key clicks know no other alphabet.
        driver.clickBadge(11);
        windows.startWindow().findChild<QLineEdit*>(QStringLiteral("NickName"))->setText(name);
        driver.clickAddPlayer();
        QLabel* listed = labelOf(windows.startWindow(), "Label2");
        expectInside(*listed);
        expectWholeOrCut(*listed, name);
        ASSERT_EQ(windows.board().getPlayer(1)->getName(), name.toStdString());

        // The turn order keeps the order of registration.
        session.random.generator.pushPick(0, 2);
        session.random.generator.pushPick(1, 2);
        driver.clickLetsStart();
        MainWindow& main = windows.mainWindow();
        QLabel* row = labelOf(main, "PlayerName_1");
        expectInside(*row);
        expectWholeOrCut(*row, name);
        EXPECT_FALSE(row->geometry().intersects(labelOf(main, "Balance_1")->geometry()));
        EXPECT_EQ(main.playerNameText(1), name);

        main.clickEndTurn();
        QLabel* nowPlaying = labelOf(main, "Label2");
        expectInside(*nowPlaying);
        expectWholeOrCut(*nowPlaying, name);
        QLabel* message = labelOf(main, "Label1");
        expectInside(*message);
        expectWholeAcrossLines(*message, name + QStringLiteral(", its your turn to play."));

        // The longest message the game writes, with the name in it, on the message line.
        windows.board().getPlayer(1)->goToJail();
        main.showInJail();
        expectInside(*message);
        expectWholeAcrossLines(*message,
                               name + ", you are in jail. Please roll a double or pay 50 to get out!");

        // Bob has the turn again and goes bankrupt: the whole line names the winner inside its plaque.
        main.clickEndTurn();
        windows.board().getPlayer(0)->declareBankruptcy();
        GameOverWindow& gameEnd = windows.gameOver();
        QLabel* line = labelOf(gameEnd, "Label1");
        EXPECT_EQ(line->text(), name + QStringLiteral(", the richest person in Ostrevane!"));
        expectInside(*line);
        const QRect box = line->geometry().adjusted(1, 1, -1, -1);
        for (QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
            EXPECT_TRUE(onThePlaque(gameEnd, corner)) << corner.x() << "," << corner.y();
    }
}

}  // namespace windows
