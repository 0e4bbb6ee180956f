/*
 * Drives a timed storm of random input at the game's windows and stops at the first failure. start
 * queues step on the event loop, and each step queues the next one before it performs a single
 * action and runs three checks: that a game at rest has a way on, that dues_ finds no unpaid due,
 * and whatever rolls_ has found. Only the first failure is kept in failure_; the step after it, or
 * the first step past the time limit, quits the windows and queues nothing more.
 */
#include "monkey.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "card_actor.h"
#include "engine/board.h"
#include "engine/player.h"
#include "windows/game_over_window.h"
#include "windows/game_windows.h"
#include "windows/jfl_card_window.h"
#include "windows/main_window.h"
#include "windows/property_card_window.h"
#include "windows/start_window.h"
#include "windows/tax_card_window.h"

namespace windows {

using engine::Board;
using engine::Player;
using engine::PlayerId;

namespace {
// The buttons with which a player moves his turn on.
const QStringList kTurnButtons = {"rollDice", "endTurn", "declareBank", "pay50Rent", "useJFLCard"};

bool usableIn(const QWidget* widget, const QWidget* window) {
    // A main window held back by a card takes no input, though its own controls stay enabled.
    if (const auto* main = qobject_cast<const MainWindow*>(window); main && !main->isWindowEnabled())
        return false;
    // isVisibleTo counts only the ancestors up to window, so a control on a hidden part of the
    // window is skipped even while the window shows.
    return widget->isVisibleTo(window) && widget->isEnabled();
}

// Types text key by key, any letters at all, the way a keyboard with an input method would.
void typeText(QWidget* box, const QString& text) {
    // Each character goes as its own press and release carrying it as text with no key code, sent
    // synchronously to the box.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &release);
    }
}
}  // namespace

// rolls_ gets a callback, so whenever it asks, it reads the action count and the clicks in
// progress at that moment.
Monkey::Monkey(GameWindows& windows, unsigned seed, int seconds, bool humansOnly)
    : windows_(windows), rng_(seed), seconds_(seconds), humansOnly_(humansOnly), rolls_(windows, [this] {
          return QStringLiteral("after %1 actions, during %2").arg(actions_).arg(turns_.clicksInProgress());
      }) {}

void Monkey::start() {
    clock_.start();
    // A zero delay runs the first step once the event loop turns, not inside start.
    QTimer::singleShot(0, this, &Monkey::step);
}

void Monkey::step() {
    // Once quitting, no step is queued again, which ends the storm.
    if (windows_.isQuitting()) return;
    if (!failure_.isEmpty() || clock_.elapsed() > seconds_ * 1000LL) {
        windows_.quit();
        return;
    }
    // The next action is due even while this one waits inside the game, so input keeps coming during
    // walks, dice and card pauses.
    QTimer::singleShot(1, this, &Monkey::step);
    ++actions_;
    act();
    // The checks run in nested steps too, so the game is looked at between the actions taken
    // during a wait.
    checkNoDeadEnd();
    checkDues();
    checkRolls();
}

void Monkey::act() {
    // A modal box blocks every other window, so while one is up the step only tries to answer it.
    if (QApplication::activeModalWidget()) return answerModalBox();
    const bool registering = windows_.isStartWindowLoaded() && windows_.startWindow().isVisible();
    if (registering && chance(70)) return register_();
    // Values below 78 click, 78 to 89 type, 90 to 94 use the menu, and the rest close a card.
    const int roll = pick(100);
    if (roll < 78) return clickSomething();
    if (roll < 90) return typeSomething();
    if (roll < 95) return useMenu();
    closeACard();
}

void Monkey::register_() {
    StartWindow& start = windows_.startWindow();
    // With at least two players registered, chance(25) presses Command2 instead of registering
    // another one.
    if (start.playerCount() >= 2 && chance(25)) {
        if (auto* go = start.findChild<QPushButton*>("Command2"); go && usableIn(go, &start)) click(go);
        return;
    }
    // Switch the type now and then (to human only, in a game of humans), name the player, choose a free badge
    // and add him.
    if (humansOnly_ ? start.isComputerChosen() : chance(40)) {
        // The first usable of the two type pictures is clicked.
        for (const char* type : {"Image1", "Image4"})
            if (auto* picture = start.findChild<QLabel*>(type); picture && usableIn(picture, &start)) {
                click(picture);
                break;
            }
    }
    if (auto* name = start.findChild<QLineEdit*>("NickName"); name && usableIn(name, &start)) {
        // Selecting all first makes the typed name replace the old one.
        name->selectAll();
        typeText(name, hostileName());
    }
    QList<QLabel*> badges;
    for (int t = 0; t < StartWindow::kBadgeCount; ++t)
        if (auto* badge = start.findChild<QLabel*>(QStringLiteral("Token_%1").arg(t));
            badge && usableIn(badge, &start))
            badges << badge;
    // Only usable badges are candidates; with none, Command1 is still pressed.
    if (!badges.isEmpty()) click(badges[pick(badges.size())]);
    if (auto* add = start.findChild<QPushButton*>("Command1"); add && usableIn(add, &start)) click(add);
}

void Monkey::click(QWidget* control) {
    // The control's card gives the player the click acts for, or nullptr for the current player's
    // controls.
    turns_.begin(cardActorOf(*control, windows_), describeControl(*control), windows_.board());
    // The click can run a wait of the game, and steps queued meanwhile run inside it.
    QTest::mouseClick(control, Qt::LeftButton);
    const QString finding = turns_.end(windows_.board());
    // Only the first finding is kept, and none while quitting, when a turn may be left half done.
    if (!finding.isEmpty() && failure_.isEmpty() && !windows_.isQuitting())
        failure_ = QStringLiteral("after %1 actions: %2").arg(actions_).arg(finding);
}

void Monkey::clickSomething() {
    QList<QWidget*> targets;
    for (QWidget* window : visibleWindows()) {
        for (auto* button : usable<QAbstractButton>(window)) {
            // "Exit game" would end the storm; quitting is tested on its own.
            if (qobject_cast<GameOverWindow*>(window) && button->objectName() == "Command2") continue;
            targets << button;
        }
        // Pictures are offered only when chance(40) passes, decided per window.
        if (chance(40))
            for (auto* picture : usable<QLabel>(window)) targets << picture;
    }
    if (targets.isEmpty()) return;
    click(targets[pick(targets.size())]);
}

void Monkey::typeSomething() {
    QList<QLineEdit*> boxes;
    for (QWidget* window : visibleWindows()) boxes << usable<QLineEdit>(window);
    if (boxes.isEmpty()) return;
    QLineEdit* box = boxes[pick(boxes.size())];
    // The amount box gets amount strings, every other box names.
    const QString text = box->objectName() == "amount" ? hostileAmount() : hostileName();
    // Four ways in: type at the cursor, paste through the clipboard, erase one character, or
    // replace all.
    switch (pick(4)) {
    case 0: typeText(box, text); break;
    case 1:
        QGuiApplication::clipboard()->setText(text);
        box->setFocus();
        box->paste();
        break;
    case 2: QTest::keyClick(box, Qt::Key_Backspace); break;
    default: box->selectAll(); typeText(box, text);
    }
}

void Monkey::useMenu() {
    if (!windows_.isMainWindowLoaded() || !windows_.mainWindow().isVisible()) return;
    // Every menu item but "Exit", which ends the storm.
    static const QStringList items = {"Mute", "Enable", "Mute1", "Enable1", "About"};
    const QString name = items[pick(items.size())];
    if (auto* action = windows_.mainWindow().findChild<QAction*>(name)) action->trigger();
}

void Monkey::closeACard() {
    QList<QWidget*> cards;
    // Every visible top-level window other than the main, start and game-over windows is closed as
    // a card.
    for (QWidget* window : visibleWindows())
        if (window->objectName() != "MainWindow" && !qobject_cast<MainWindow*>(window) &&
            !qobject_cast<StartWindow*>(window) && !qobject_cast<GameOverWindow*>(window))
            cards << window;
    if (!cards.isEmpty()) cards[pick(cards.size())]->close();
}

void Monkey::answerModalBox() {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        // A modal widget that is not a message box, or has no Ok button, is left alone and keeps
        // act from doing anything else.
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    }
}

void Monkey::checkNoDeadEnd() {
    if (windows_.isQuitting()) return;
    const bool playing = windows_.isMainWindowLoaded() && windows_.mainWindow().isVisible();
    // A game is counted as started when the main window turns visible.
    if (playing && !playing_) ++gamesStarted_;
    playing_ = playing;
    Board& board = windows_.board();
    if (board.isGameOver()) {
        // gameOverSeen_ stays true through the game-over stretch, so each game is counted once.
        if (!gameOverSeen_) ++gamesFinished_;
        gameOverSeen_ = true;
        return;
    }
    gameOverSeen_ = false;
    // Only a game at rest is judged: not in the middle of a turn, nor while a message box waits.
    if (!windows_.isMainWindowLoaded() || board.isTurnInProgress() || QApplication::activeModalWidget())
        return;
    MainWindow& main = windows_.mainWindow();
    if (!main.isVisible()) {
        // A hidden main window with players but no visible start window leaves no way back into
        // play.
        if (board.getPlayerCount() > 0 &&
            !(windows_.isStartWindowLoaded() && windows_.startWindow().isVisible()))
            failure_ = "the game is not over, yet neither the main window nor the start window shows";
        return;
    }
    if (aWayOn(main)) return;
    failure_ = QStringLiteral(
                   "dead end after %1 actions: nothing a player would use leads to the next turn "
                   "action; %2")
                   .arg(actions_)
                   .arg(describe(main));
}

void Monkey::checkDues() {
    if (windows_.isQuitting() || !failure_.isEmpty()) return;
    if (const QString finding = dues_.observe(windows_.board()); !finding.isEmpty())
        failure_ = QStringLiteral("after %1 actions: %2").arg(actions_).arg(finding);
}

void Monkey::checkRolls() {
    if (!rolls_.finding().isEmpty() && failure_.isEmpty()) failure_ = rolls_.finding();
}

bool Monkey::aWayOn(MainWindow& main) {
    // A turn button counts only while the main window takes input: usableIn asks the window too.
    for (const QString& name : kTurnButtons)
        if (auto* button = main.findChild<QPushButton*>(name); button && usableIn(button, &main)) return true;
    // An enabled main window without a usable turn button is a dead end.
    if (main.isWindowEnabled()) return false;
    // A disabled main window comes back through a button of a human's property or tax card, or the JFL card.
    // Closing a card from its title bar, the trading card, About and a computer's card do not count.
    QList<QWidget*> cards{&windows_.taxCard(), &windows_.jflCard()};
    // The property card counts only when some human is its player.
    if (shownToAHuman(windows_.propertyCard())) cards << &windows_.propertyCard();
    // A card qualifies only while visible and holding a usable push button.
    for (QWidget* card : cards)
        if (card->isVisible() && !usable<QPushButton>(card).isEmpty()) return true;
    return false;
}

bool Monkey::shownToAHuman(const PropertyCardWindow& card) {
    Board& board = windows_.board();
    for (PlayerId id = 0; id < board.getPlayerCount(); ++id)
        if (const Player& p = *board.getPlayer(id); !p.isComputer() && card.belongsTo(p)) return true;
    return false;
}

QString Monkey::describe(MainWindow& main) {
    const Player& p = *windows_.board().getCurrentPlayer();
    QStringList seen;
    // The first line states the current player's turn state; the turn buttons and visible window
    // titles follow.
    seen << QStringLiteral("%1 (%2) has the turn: balance %3, square %4, action %5, jail %6; main window %7")
                .arg(QString::fromStdString(p.getName()), p.isComputer() ? "computer" : "human")
                .arg(p.getBalance())
                .arg(p.getPosition())
                .arg(p.isActionDone() ? "done" : "not done", p.isInJail() ? "yes" : "no",
                     main.isWindowEnabled() ? "enabled" : "disabled");
    for (const QString& name : kTurnButtons)
        if (auto* button = main.findChild<QPushButton*>(name))
            seen << QStringLiteral("%1 %2/%3")
                        .arg(name, button->isVisibleTo(&main) ? "shown" : "hidden",
                             button->isEnabled() ? "enabled" : "disabled");
    for (QWidget* window : visibleWindows()) seen << "window " + window->windowTitle();
    return seen.join(", ");
}

QString Monkey::describeControl(const QWidget& control) {
    QString caption;
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) caption = button->text();
    if (const auto* label = qobject_cast<const QLabel*>(&control)) caption = label->text();
    return QStringLiteral("%1 \"%2\" of %3")
        .arg(control.objectName(), caption, control.window()->windowTitle());
}

QString Monkey::hostileName() {
    // Empty and blank names, differently cased repeats, markup and entity text, format specifiers,
    // a tab, other scripts and a 30-letter name.
    static const QStringList names = {"",
                                      "   ",
                                      "Ann",
                                      "ann",
                                      "<b>x</b>",
                                      "ABCDEFGHIJKLMNOPQRST",
                                      "Σωκράτης",
                                      "李小龍",
                                      "Ольга",
                                      "&amp;",
                                      "%s%n",
                                      "Computer3",
                                      "Enter your name here",
                                      "a\tb",
                                      QString(30, QChar('z'))};
    return names[pick(names.size())];
}

// 32767 and 32768 sit on either side of the 16-bit signed limit; signs, letters and digits of
// other scripts test parsing.
QString Monkey::hostileAmount() {
    // Sales of a few thousand still ruin players, now that the largest are refused, so games keep ending.
    static const QStringList amounts = {"",      "0",     "1",  "150", "1500", "5000", "32767",
                                        "32768", "99999", "-5", "abc", "12a3", "٣٤",   "１２"};
    return amounts[pick(amounts.size())];
}

QList<QWidget*> Monkey::visibleWindows() const {
    QList<QWidget*> windows;
    // An open QMenu is a top-level widget too; it is left out.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && !qobject_cast<QMenu*>(window)) windows << window;
    return windows;
}

template <class T>
QList<T*> Monkey::usable(QWidget* window) const {
    QList<T*> found;
    for (T* widget : window->findChildren<T*>())
        if (usableIn(widget, window)) found << widget;
    return found;
}

}  // namespace windows
