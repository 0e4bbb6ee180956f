// The start window: its design state, the player type, the token badges, registration and its refusals,
// "Let's Start", and loading it again.
#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTest>

#include "engine/board.h"
#include "engine/player.h"
#include "scripted_random.h"
#include "start_window_driver.h"
#include "windows/game_windows.h"
#include "windows/main_window.h"
#include "windows/start_window.h"

namespace windows {

using engine::Board;
using engine::Count;
using engine::Player;
using engine::PlayerId;

namespace {

// Each test gets its own GameWindows on scripted randomness. The driver's constructor sends that
// object's sounds and message boxes into the fixture's logs before the window is shown, so nothing
// the window plays or reports is missed.
class StartWindowTest : public ::testing::Test {
protected:
    // The constructor waits for the first frame, so every test begins with the start-up music
    // already in the sound log. Tests that count music lines count this one too.
    StartWindowTest() : windows(1, &random.source), driver(windows, sounds, boxes) {
        start().show();
        waitForFirstFrame(start());
    }

    StartWindow& start() { return windows.startWindow(); }
    // Each lookup goes through start() again and keeps no pointer, so these helpers still work
    // after the reload test unloads the window and loads a new one.
    QLabel* label(const QString& name) { return start().findChild<QLabel*>(name); }
    // Indices below StartWindow::kBadgeCount are the badges the user picks from. List row r shows
    // its picture in Token_(13 + r), so row 1 uses Token_14.
    QLabel* token(int index) { return label(QStringLiteral("Token_%1").arg(index)); }
    QLabel* listLabel(int row) { return label(QStringLiteral("Label%1").arg(row)); }
    QPushButton* addPlayer() { return start().findChild<QPushButton*>(QStringLiteral("Command1")); }
    QPushButton* letsStart() { return start().findChild<QPushButton*>(QStringLiteral("Command2")); }
    QLineEdit* nickName() { return start().findChild<QLineEdit*>(QStringLiteral("NickName")); }

    // C++ builds members in the order they are declared, not the order of the initializer list.
    // random and the two logs are declared first, so they exist before windows and driver receive
    // them.
    TestRandom random;
    SoundLog sounds;
    MessageBoxLog boxes;
    GameWindows windows;
    RegistrationDriver driver;
};

// This is the state straight after load and the first frame. The sound log holds the music line
// and nothing else.
TEST_F(StartWindowTest, LoadShowsTheDesignStateAndStartsTheMusic) {
    EXPECT_EQ(start().windowTitle(), QStringLiteral("Welcome to Dunvara v1.0"));
    EXPECT_EQ(start().size(), QSize(600, 400));
    EXPECT_EQ(nickName()->text(), QStringLiteral("Enter your name here"));
    EXPECT_EQ(nickName()->maxLength(), 20);
    EXPECT_TRUE(nickName()->isEnabled());
    EXPECT_FALSE(start().isComputerChosen());
    EXPECT_FALSE(label("Image1")->isHidden());
    EXPECT_FALSE(label("Image3")->isHidden());
    // In the human state Image1 is shown and Image4 is hidden. The driver clicks Image1 to choose
    // a computer and Image4 to choose a human.
    EXPECT_TRUE(label("Image4")->isHidden());
    EXPECT_FALSE(label("Image2")->isHidden());
    for (int t = 0; t < StartWindow::kBadgeCount; ++t) {
        EXPECT_FALSE(token(t)->isHidden()) << t;
        EXPECT_EQ(token(t)->frameShape(), QFrame::NoFrame) << t;
        // The Tag property holds each badge's index as text. A registered player's list picture
        // receives the tag of the badge it came from.
        EXPECT_EQ(token(t)->property("Tag").toString(), QString::number(t));
    }
    for (int row = 1; row <= engine::kMaxPlayers; ++row) {
        EXPECT_TRUE(listLabel(row)->isHidden()) << row;
        EXPECT_TRUE(token(13 + row)->isHidden()) << row;
    }
    EXPECT_TRUE(addPlayer()->isHidden());
    EXPECT_TRUE(letsStart()->isHidden());
    // -1 means no badge is chosen.
    EXPECT_EQ(start().chosenBadge(), -1);
    EXPECT_EQ(windows.board().getPlayerCount(), 0);
    EXPECT_EQ(sounds.lines, (std::vector<std::string>{"StartWindow.music(gamestart.wav)"}));
}

// Each geometry is relative to the control's parent, as QWidget::geometry reports it. The
// background is one pixel wider and taller than the 600 by 400 window.
TEST_F(StartWindowTest, EveryControlStandsWhereTheDesignPutsIt) {
    const struct {
        const char* name;
        QRect geometry;
    } places[] = {
        {"Background", {0, 0, 601, 401}},  {"NickName", {144, 158, 169, 25}},
        {"Image1", {48, 200, 154, 50}},    {"Image3", {48, 200, 154, 50}},
        {"Image4", {208, 200, 154, 50}},   {"Image2", {208, 200, 154, 50}},
        {"Token_0", {8, 253, 56, 56}},     {"Token_5", {288, 253, 56, 56}},
        {"Token_6", {344, 254, 56, 56}},   {"Token_7", {8, 309, 56, 56}},
        {"Token_11", {232, 309, 56, 56}},  {"Token_12", {288, 308, 56, 56}},
        {"Token_13", {345, 309, 56, 56}},  {"Label1", {448, 192, 73, 17}},
        {"Label4", {447, 264, 73, 17}},    {"Label6", {448, 315, 73, 17}},
        {"Token_14", {416, 184, 24, 24}},  {"Token_16", {417, 235, 24, 24}},
        {"Token_19", {419, 311, 24, 24}},  {"Command1", {144, 368, 145, 25}},
        {"Command2", {440, 368, 105, 25}},
    };
    for (const auto& place : places) {
        auto* control = start().findChild<QWidget*>(QString::fromLatin1(place.name));
        // ASSERT_NE ends the test at the first missing control, so the geometries listed after it
        // are not checked.
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(), place.geometry) << place.name;
    }
}

// The name is written straight into the box. Choosing a computer disables the box but must leave
// its text alone. Each switch plays playertype.wav once, so two switches give two sounds.
TEST_F(StartWindowTest, TheTypePicturesSwitchTheTypeAndLeaveTheNameAlone) {
    nickName()->setText(QStringLiteral("Ann"));
    driver.chooseComputer();
    EXPECT_TRUE(start().isComputerChosen());
    EXPECT_TRUE(label("Image1")->isHidden());
    EXPECT_FALSE(label("Image4")->isHidden());
    EXPECT_FALSE(nickName()->isEnabled());
    driver.chooseHuman();
    EXPECT_FALSE(start().isComputerChosen());
    EXPECT_FALSE(label("Image1")->isHidden());
    EXPECT_TRUE(label("Image4")->isHidden());
    EXPECT_TRUE(nickName()->isEnabled());
    EXPECT_EQ(nickName()->text(), QStringLiteral("Ann"));
    EXPECT_EQ(sounds.count("StartWindow.effects(playertype.wav)"), 2);
}

// Choosing badge 9 after badge 3 moves the single border. Clicking the chosen badge again keeps
// its box rather than toggling it, and it still plays the sound: 3 clicks give 3 choosetoken
// sounds.
TEST_F(StartWindowTest, ABadgeClickMovesTheBorderAndShowsAddPlayer) {
    driver.clickBadge(3);
    driver.clickBadge(9);
    EXPECT_EQ(token(3)->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(token(9)->frameShape(), QFrame::Box);
    EXPECT_EQ(token(9)->lineWidth(), 1);
    EXPECT_EQ(start().chosenBadge(), 9);
    EXPECT_FALSE(addPlayer()->isHidden());
    driver.clickBadge(9);
    EXPECT_EQ(token(9)->frameShape(), QFrame::Box);
    EXPECT_EQ(sounds.count("StartWindow.effects(choosetoken.wav)"), 3);
}

// After Ann registers with badge 2, the choice stays 2 and Add Player is hidden. Token_14 is row
// 1's list picture. Neither a mouse click on it nor a direct clickBadge(15) may play a sound or
// change the choice.
TEST_F(StartWindowTest, AClickOnAListPictureDoesNothingNotEvenASound) {
    driver.registerHuman(2, QStringLiteral("Ann"));
    sounds.lines.clear();
    QTest::mouseClick(token(14), Qt::LeftButton);
    start().clickBadge(15);
    EXPECT_TRUE(sounds.lines.empty());
    EXPECT_EQ(start().chosenBadge(), 2);
    EXPECT_TRUE(addPlayer()->isHidden());
}

// Each refusal shows the modal error box and registers nobody.
TEST_F(StartWindowTest, RefusedRegistrationsShowTheErrorBox) {
    // Each case builds its own windows and logs, so the registrations and boxes from one case
    // cannot carry into the next. A null earlierName means no human registers first. The untouched
    // default text is refused on its second use like any other repeated name. A computer on badge
    // 3 is named Computer3, so a human typing that name is refused.
    const struct {
        const char* why;
        QString earlierName;       // a human registered first, or empty
        int earlierComputerBadge;  // a computer registered first, or -1
        QString name;
        const char* message;
        bool addPlayerStaysShown;
    } cases[] = {
        {"empty name", {}, -1, QString(), "You must enter a name for this player", true},
        {"same name", QStringLiteral("Ann"), -1, QStringLiteral("Ann"),
         "You cannot enter the same name twice", false},
        {"untouched name twice", QStringLiteral("Enter your name here"), -1,
         QStringLiteral("Enter your name here"), "You cannot enter the same name twice", false},
        {"a computer's name",
         {},
         3,
         QStringLiteral("Computer3"),
         "You cannot enter the same name twice",
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TestRandom freshRandom;
        SoundLog freshSounds;
        MessageBoxLog freshBoxes;
        GameWindows fresh(1, &freshRandom.source);
        RegistrationDriver freshDriver(fresh, freshSounds, freshBoxes);
        fresh.startWindow().show();
        // A default-constructed QString is null, so isNull tells "no earlier human" apart from a
        // given name.
        if (!c.earlierName.isNull()) freshDriver.registerHuman(0, c.earlierName);
        if (c.earlierComputerBadge >= 0) freshDriver.registerComputer(c.earlierComputerBadge);
        // before is 0 or 1, depending on whether a player registered first. The refused
        // registration must leave both counts at that value.
        const Count before = fresh.board().getPlayerCount();

        // Badge 5 and the name go through the same clicks and keystrokes a user would make. An
        // empty name simply leaves the box empty after the delete.
        freshDriver.registerHuman(5, c.name);
        ASSERT_EQ(freshBoxes.boxes.size(), 1U);
        EXPECT_EQ(freshBoxes.boxes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(freshBoxes.boxes[0].text, QString::fromLatin1(c.message));
        EXPECT_EQ(freshBoxes.boxes[0].icon, QMessageBox::Warning);
        EXPECT_EQ(fresh.board().getPlayerCount(), before);
        EXPECT_EQ(fresh.startWindow().playerCount(), before);
        // A refused registration does not use up the badge. An accepted one hides it.
        EXPECT_FALSE(fresh.startWindow().findChild<QLabel*>(QStringLiteral("Token_5"))->isHidden());
        // The negation turns "hidden" into "shown". An empty name keeps Add Player shown, while a
        // duplicate name hides it.
        EXPECT_EQ(!fresh.startWindow().findChild<QPushButton*>(QStringLiteral("Command1"))->isHidden(),
                  c.addPlayerStaysShown);
    }
}

// Names are compared exactly and are not trimmed: "ann" differs from "Ann", and three spaces count
// as a name. Player ids follow registration order, so "ann" is player 1.
TEST_F(StartWindowTest, NamesThatDifferOnlyInCaseOrAreBlanksAreAccepted) {
    driver.registerHuman(0, QStringLiteral("Ann"));
    driver.registerHuman(1, QStringLiteral("ann"));
    driver.registerHuman(2, QStringLiteral("   "));
    EXPECT_TRUE(boxes.boxes.empty());
    ASSERT_EQ(windows.board().getPlayerCount(), 3);
    EXPECT_EQ(windows.board().getPlayer(1)->getName(), "ann");
    EXPECT_EQ(windows.board().getPlayer(2)->getName(), "   ");
}

// The refused duplicate hides Add Player. Clicking badge 4 again brings it back with the border.
// The name is then set directly, and the count of 2 is Ann plus Bob.
TEST_F(StartWindowTest, AfterARefusedDuplicateTheSameBadgeBringsAddPlayerBack) {
    driver.registerHuman(0, QStringLiteral("Ann"));
    driver.registerHuman(4, QStringLiteral("Ann"));
    EXPECT_TRUE(addPlayer()->isHidden());
    driver.clickBadge(4);
    EXPECT_FALSE(addPlayer()->isHidden());
    EXPECT_EQ(token(4)->frameShape(), QFrame::Box);
    nickName()->setText(QStringLiteral("Bob"));
    QTest::mouseClick(addPlayer(), Qt::LeftButton);
    EXPECT_EQ(windows.board().getPlayerCount(), 2);
}

// A computer's name is "Computer" followed by its token index. This holds even when the box is
// empty, which a human would be refused for. Ann is player 0, Computer0 is 1 and Computer13 is 2,
// shown on list rows 1 to 3.
TEST_F(StartWindowTest, AComputerIsNamedAfterItsTokenWhateverTheNameBoxHolds) {
    driver.registerHuman(5, QStringLiteral("Ann"));
    driver.registerComputer(0);
    nickName()->clear();
    driver.registerComputer(13);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_EQ(listLabel(2)->text(), QStringLiteral("Computer0"));
    EXPECT_EQ(listLabel(3)->text(), QStringLiteral("Computer13"));
    const Player* computer = windows.board().getPlayer(2);
    EXPECT_EQ(computer->getName(), "Computer13");
    EXPECT_TRUE(computer->isComputer());
    EXPECT_EQ(computer->getToken(), 13);
    EXPECT_FALSE(windows.board().getPlayer(0)->isComputer());
}

// The badges are out of order to show that list rows follow registration order, not badge index.
// Registration n fills label row n + 1 and picture Token_(14 + n), with the badge's tag and image.
// The badge itself is hidden, and the sound is player(n + 1).wav.
TEST_F(StartWindowTest, SixRegistrationsFillTheListRowByRow) {
    const int badges[] = {11, 0, 7, 13, 2, 6};
    for (int n = 0; n < 6; ++n) {
        driver.registerHuman(badges[n], QStringLiteral("P%1").arg(n));
        // The trace is set after the registration, so it labels only the expectations that follow.
        SCOPED_TRACE(n);
        EXPECT_FALSE(listLabel(n + 1)->isHidden());
        EXPECT_EQ(listLabel(n + 1)->text(), QStringLiteral("P%1").arg(n));
        QLabel* listPicture = token(14 + n);
        EXPECT_FALSE(listPicture->isHidden());
        EXPECT_EQ(listPicture->property("Tag").toString(), QString::number(badges[n]));
        EXPECT_EQ(listPicture->pixmap().toImage(), token(badges[n])->pixmap().toImage());
        EXPECT_TRUE(token(badges[n])->isHidden());
        const Player* registered = windows.board().getPlayer(static_cast<PlayerId>(n));
        EXPECT_EQ(registered->getId(), n);
        EXPECT_EQ(registered->getToken(), badges[n]);
        EXPECT_EQ(sounds.count("StartWindow.effects(player" + std::to_string(n + 1) + ".wav)"), 1);
    }
    EXPECT_EQ(windows.board().getPlayerCount(), 6);
    // The list is full: badges still take the border and the sound, but nobody more can be added.
    driver.clickBadge(1);
    // Badges 1 and 3 were never registered, so the border moves from 1 to 3. With the list full,
    // even a direct clickAddPlayer that bypasses the hidden button adds nobody.
    driver.clickBadge(3);
    EXPECT_EQ(token(3)->frameShape(), QFrame::Box);
    EXPECT_EQ(token(1)->frameShape(), QFrame::NoFrame);
    EXPECT_TRUE(addPlayer()->isHidden());
    start().clickAddPlayer();
    EXPECT_EQ(windows.board().getPlayerCount(), 6);
}

// The repeated "Ann" is refused and badge 1 stays unused, so Let's Start stays hidden until Bob
// becomes the second accepted player on that same badge.
TEST_F(StartWindowTest, LetsStartAppearsWithTheSecondAcceptedPlayerOnly) {
    driver.registerHuman(0, QStringLiteral("Ann"));
    EXPECT_TRUE(letsStart()->isHidden());
    driver.registerHuman(1, QStringLiteral("Ann"));
    EXPECT_TRUE(letsStart()->isHidden());
    driver.registerHuman(1, QStringLiteral("Bob"));
    EXPECT_FALSE(letsStart()->isHidden());
    driver.registerHuman(2, QStringLiteral("Cy"));
    EXPECT_FALSE(letsStart()->isHidden());
}

// The names are checked with contains, because this test does not fix their order in the main
// window. The start window is hidden but stays loaded.
TEST_F(StartWindowTest, LetsStartHandsTheGameToTheMainWindow) {
    driver.registerHuman(0, QStringLiteral("Ann"));
    driver.registerHuman(1, QStringLiteral("Bob"));
    QTest::mouseClick(letsStart(), Qt::LeftButton);
    EXPECT_TRUE(start().isHidden());
    EXPECT_TRUE(windows.isStartWindowLoaded());
    ASSERT_TRUE(windows.isMainWindowLoaded());
    MainWindow& main = windows.mainWindow();
    EXPECT_TRUE(main.isVisible());
    const QStringList names{main.playerNameText(0), main.playerNameText(1)};
    EXPECT_TRUE(names.contains(QStringLiteral("Ann")));
    EXPECT_TRUE(names.contains(QStringLiteral("Bob")));
    EXPECT_EQ(main.balanceText(0), QStringLiteral("1500"));
}

// Loading the window again brings back its design state and a fresh game on the same Board.
TEST_F(StartWindowTest, AReloadedWindowIsInItsDesignStateOnTheSameBoard) {
    // The address is kept to prove that the reloaded window works on the same Board object.
    Board* board = &windows.board();
    driver.chooseComputer();
    driver.registerComputer(4);
    driver.registerComputer(5);
    windows.unloadStartWindow();
    // Any deferred deletions run now, so the old window is gone before the loaded check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows.isStartWindowLoaded());
    // start() loads a new window. The sound factory set on the GameWindows still applies, which is
    // why the music is counted twice, once for each load.
    start().show();
    waitForFirstFrame(start());
    EXPECT_EQ(&windows.board(), board);
    EXPECT_EQ(board->getPlayerCount(), 0);
    EXPECT_FALSE(start().isComputerChosen());
    EXPECT_TRUE(nickName()->isEnabled());
    EXPECT_FALSE(token(4)->isHidden());
    EXPECT_TRUE(listLabel(1)->isHidden());
    EXPECT_TRUE(letsStart()->isHidden());
    EXPECT_EQ(sounds.count("StartWindow.music(gamestart.wav)"), 2);
}

// The music waits for the window's first frame, so that the sound set-up never holds it back, and plays once
// for each load however often the window is shown.
TEST(StartMusic, StartsOnceTheFirstFrameIsOutOncePerLoad) {
    const std::string music = "StartWindow.music(gamestart.wav)";
    // The fixture already waits for the first frame in its constructor, so this test builds a bare
    // session in order to look at the log before the first frame.
    RegistrationSession session;
    StartWindow& start = session.windows.startWindow();
    start.show();
    EXPECT_EQ(session.sounds.count(music), 0);
    waitForFirstFrame(start);
    EXPECT_EQ(session.sounds.lines, std::vector<std::string>{music});
    // Hiding and showing the same loaded window must not start the music again.
    start.hide();
    start.show();
    waitForFirstFrame(start);
    EXPECT_EQ(session.sounds.count(music), 1);
}

// startNew empties the Board and the window's count and choice, but leaves the controls as they
// were: row 1 still shows and badge 0 stays hidden.
TEST_F(StartWindowTest, StartNewForgetsThePlayersButLeavesTheControls) {
    driver.registerHuman(0, QStringLiteral("Ann"));
    driver.registerHuman(1, QStringLiteral("Bob"));
    start().startNew();
    EXPECT_EQ(windows.board().getPlayerCount(), 0);
    EXPECT_EQ(windows.board().getPlayer(0), nullptr);
    EXPECT_EQ(start().playerCount(), 0);
    EXPECT_EQ(start().chosenBadge(), -1);
    EXPECT_FALSE(listLabel(1)->isHidden());
    EXPECT_TRUE(token(0)->isHidden());
}

TEST_F(StartWindowTest, ClosingTheWindowEndsTheProgram) {
    // Closing quits the game windows, which ends the event loops. They are given back for the
    // tests that follow.
    start().close();
    EXPECT_TRUE(windows.isQuitting());
    restartEventLoops();
}

// A typed name is shown as it was typed, never as markup.
TEST_F(StartWindowTest, ANameWithMarkupIsShownLiterally) {
    // The label is in plain text mode, so the tags appear as characters and are not rendered as
    // bold.
    driver.registerHuman(0, QStringLiteral("<b>x</b>"));
    EXPECT_EQ(listLabel(1)->textFormat(), Qt::PlainText);
    EXPECT_EQ(listLabel(1)->text(), QStringLiteral("<b>x</b>"));
}

}  // namespace

// The caption painted under the token badges stays in sight: no control of the window lies over it.
TEST_F(StartWindowTest, NoControlCoversTheTokenCaption) {
    // The caption's bounds are taken in the drawing's own units and compared directly with widget
    // pixels.
    QSvgRenderer background(QStringLiteral(":/pictures/start_background.svg"));
    const QRect caption = background.boundsOnElement(QStringLiteral("token_caption")).toAlignedRect();
    // An empty rectangle would mean the element was not found, and the intersection checks below
    // would then pass without testing anything.
    ASSERT_FALSE(caption.isEmpty());
    EXPECT_TRUE(start().rect().contains(caption));
    // Only the direct children of the background label are checked.
    for (const QWidget* control : label("Background")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        EXPECT_FALSE(control->geometry().intersects(caption)) << control->objectName().toStdString();
}

}  // namespace windows
