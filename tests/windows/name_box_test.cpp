// The start window's name box: the preset name is selected when the box takes the focus and by the first
// click, so that typing replaces it; left alone, it registers as it is.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>

#include "engine/board.h"
#include "engine/player.h"
#include "start_window_driver.h"

namespace windows {

namespace {
struct Entry {
    const char* what;
    // What the user does to the box of a window just opened, which has given the box the focus.
    std::function<void(QLineEdit& box)> edit;
    QString registered;
};

void click(QLineEdit& box) { QTest::mouseClick(&box, Qt::LeftButton); }
// Keys go where the focus is, as they do from a keyboard.
void type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

const Entry kEntries[] = {
    {"left alone", [](QLineEdit&) {}, QStringLiteral("Enter your name here")},
    {"a click, then Bob",
     [](QLineEdit& box) {
         click(box);
         type(QStringLiteral("Bob"));
     },
     QStringLiteral("Bob")},
    {"Bob typed at once", [](QLineEdit&) { type(QStringLiteral("Bob")); }, QStringLiteral("Bob")},
    {"the focus taken away, then a click that brings it back, then Bob",
     [](QLineEdit& box) {
         box.clearFocus();
         click(box);
         type(QStringLiteral("Bob"));
     },
     QStringLiteral("Bob")},
    {"the focus taken away, then Tab, then Bob",
     [](QLineEdit& box) {
         box.clearFocus();
         QTest::keyClick(box.window(), Qt::Key_Tab);
         type(QStringLiteral("Bob"));
     },
     QStringLiteral("Bob")},
    // Only the first click selects: the next one places the cursor, after the typed name.
    {"a click, Bob, a click, s",
     [](QLineEdit& box) {
         click(box);
         type(QStringLiteral("Bob"));
         click(box);
         type(QStringLiteral("s"));
     },
     QStringLiteral("Bobs")},
};
}  // namespace

TEST(NameBox, TypingReplacesThePresetNameWhichRegistersWhenLeftAlone) {
    for (const Entry& entry : kEntries) {
        SCOPED_TRACE(entry.what);
        RegistrationSession session;
        StartWindow& start = session.windows.startWindow();
        start.show();
        start.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&start));
        auto& box = *start.findChild<QLineEdit*>(QStringLiteral("NickName"));
        ASSERT_EQ(QApplication::focusWidget(), &box);

        entry.edit(box);
        session.driver.clickBadge(3);
        session.driver.clickAddPlayer();
        ASSERT_EQ(session.windows.board().getPlayerCount(), 1);
        EXPECT_EQ(session.windows.board().getPlayer(0)->getName(), entry.registered.toStdString());
    }
}

}  // namespace windows
