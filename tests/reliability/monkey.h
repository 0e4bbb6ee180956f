// A storm of random input on the real windows: clicks on every enabled, visible control of every visible
// window, typed and pasted text, menus and closed cards, in games of humans only or of any players. After
// every action that leaves the game at rest it checks that the game is not at a dead end, and after every action
// that no landing goes unpaid; after every click that no player moved money by his own action outside his
// turn; and on every roll that the roller's balance is not below zero. A test tool, not a feature of the game.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <random>

#include "dues_watch.h"
#include "out_of_turn_watch.h"
#include "roll_watch.h"

class QWidget;

namespace windows {

class PropertyCardWindow;
class GameWindows;
class MainWindow;

class Monkey final : public QObject {
    Q_OBJECT
public:
    // humansOnly: every player registered is a human; otherwise each is a human or a computer at random.
    Monkey(GameWindows& windows, unsigned seed, int seconds, bool humansOnly);

    // Starts the storm; the event loop ends when the time is up or a dead end was found.
    void start();

    long actions() const { return actions_; }
    int gamesFinished() const { return gamesFinished_; }
    int gamesStarted() const { return gamesStarted_; }
    long landingsWatched() const { return dues_.landings(); }
    long clicksOutOfTurn() const { return turns_.clicksOutOfTurn(); }
    long rollsWatched() const { return rolls_.rolls(); }
    // Empty when the game never reached a dead end; otherwise what was seen.
    const QString& failure() const { return failure_; }

private:
    void step();
    void act();
    void register_();
    // Clicks control, watched for money moved outside the turn of the player it is done for.
    void click(QWidget* control);
    void clickSomething();
    void typeSomething();
    void useMenu();
    void closeACard();
    void answerModalBox();
    void checkNoDeadEnd();
    // A finding when a human's turn passed with the rent or tax of his landing unpaid.
    void checkDues();
    // A finding when a roll began from a balance below zero.
    void checkRolls();
    // Whether a control that a player would use can lead to the current player's next turn action.
    bool aWayOn(MainWindow& main);
    bool shownToAHuman(const PropertyCardWindow& card);
    // What the windows and the current player look like, for a report.
    QString describe(MainWindow& main);
    // The window, name and caption of a control, for a report.
    static QString describeControl(const QWidget& control);

    QString hostileName();
    QString hostileAmount();
    QList<QWidget*> visibleWindows() const;
    template <class T>
    QList<T*> usable(QWidget* window) const;
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool chance(int percent) { return pick(100) < percent; }

    GameWindows& windows_;
    std::mt19937 rng_;
    int seconds_;
    bool humansOnly_;
    QElapsedTimer clock_;
    long actions_ = 0;
    int gamesStarted_ = 0;
    int gamesFinished_ = 0;
    bool gameOverSeen_ = false;
    bool playing_ = false;
    QString failure_;
    DuesWatch dues_;
    OutOfTurnWatch turns_;
    RollWatch rolls_;
};

}  // namespace windows
