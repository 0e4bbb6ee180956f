// The message line shows every message whole, whatever the name in it: a word too long for a line breaks
// inside, and only when even that does not fit at the smallest size is the name cut short.
#include <gtest/gtest.h>
#include <QLabel>
#include <climits>

#include "main_window_game.h"

namespace windows {

namespace {
const QChar kEllipsis(0x2026);

// The names that fill a line or more: the widest letters, the widest capitals of another alphabet, and
// names that break at their hyphens; and a short one.
const QString kNames[] = {
    QStringLiteral("WWWWWWWWWWWWWWWWWWWW"),          QStringLiteral("ЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖЖ"),
    QStringLiteral("ШЩЖЮШЩЖЮШЩЖЮШЩЖЮШЩЖЮ").left(20), QStringLiteral("Maximilian-Alexander"),
    QStringLiteral("Anne-Marie-Louise-Jo"),          QStringLiteral("Ann")};

// The game's messages that hold a player's name: the text before it and the text after it.
struct Message {
    const char* before;
    const char* after;
    // Whether the message is short enough for every name to show whole.
    bool nameWhole;
};
const Message kMessages[] = {
    {"", ", its your turn to play.", true},
    {"", ", you are in jail. Please roll a double or pay 50 to get out!", false},
    {"", ", you have rolled doubles, go again!", true},
    {"", ", you have rolled three doubles, go to jail!", true},
    {"", ", no doubles, stay in jail!", true},
    {"Good Job", ", you can now get out of jail!", false},
    {"", " has bought De La Gauchetiere", true},
    {"", " you owe $1500", true},
};

}  // namespace

TEST(MessageLine, EveryMessageKeepsItsOwnWordsWhateverTheName) {
    for (const QString& name : kNames) {
        MainWindowGame game({{name.toStdString(), 3}, {"Bob", 7}});
        game.startGame();
        const QLabel& line = *game.find<QLabel>(QStringLiteral("Label1"));
        for (const Message& m : kMessages) {
            const QString before = QString::fromUtf8(m.before);
            const QString after = QString::fromUtf8(m.after);
            const QString message = before + name + after;
            SCOPED_TRACE(message.toStdString());
            game.window.showMessage(message.toStdString());

            // Nothing the label draws runs past its edges.
            const QRect space = line.contentsRect();
            const QRect needed = line.fontMetrics().boundingRect(QRect(0, 0, space.width(), INT_MAX),
                                                                 Qt::TextWordWrap, line.text());
            EXPECT_LE(needed.width(), space.width());
            EXPECT_LE(needed.height(), space.height());

            // Read line after line, the drawn text is the message, at most with the name cut short.
            const QString drawn = line.text().remove(QChar::LineFeed);
            if (!drawn.startsWith(before) || !drawn.endsWith(after)) {
                ADD_FAILURE() << "drawn: " << drawn.toStdString();
                continue;
            }
            const QString shownName = drawn.mid(before.size(), drawn.size() - before.size() - after.size());
            EXPECT_TRUE(shownName == name ||
                        (shownName.endsWith(kEllipsis) && name.startsWith(shownName.chopped(1))))
                << shownName.toStdString();
            if (m.nameWhole) {
                EXPECT_EQ(shownName, name);
            }
            // A message that fits between words is drawn as it always was.
            if (name == QStringLiteral("Ann")) {
                EXPECT_EQ(line.text(), message);
            }
        }
    }
}

}  // namespace windows
