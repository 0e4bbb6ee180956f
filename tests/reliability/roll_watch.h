// Watches that no player rolls the dice, and so begins a walk, while his balance is below zero. It looks at
// the game before every event the program handles, so each roll is judged before anything else can run in
// the waits that follow it (a nested action of the storm may move the roller's money during his dice or his
// walk). A roll shows in one of two ways before its first wait: the dice animation raises every die face at
// once, or the roller's count of doubles goes from two to three, which sends him to jail before the dice
// show. A test tool.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

#include "engine/types.h"

namespace engine {
class Player;
}  // namespace engine

namespace windows {

class GameWindows;
class MainWindow;

class RollWatch final : public QObject {
    Q_OBJECT
public:
    // Looks from now until it is destroyed; context tells what the storm is doing, for a report.
    RollWatch(GameWindows& windows, std::function<QString()> context);
    // Empty, or the first roll from below zero.
    const QString& finding() const { return finding_; }
    // Rolls seen so far.
    long rolls() const { return rolls_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void look();
    // Whether a die face stands above the lowest place it was seen at: the dice are rolling.
    bool diceRaised();
    // Finds the die faces of a main window loaded anew.
    void watchDiceOf(MainWindow& main);
    void judge(const engine::Player& roller, const QString& roll);

    GameWindows& windows_;
    std::function<QString()> context_;
    QPointer<MainWindow> main_;
    std::vector<QPointer<QWidget>> faces_;
    std::vector<int> restingY_;
    bool diceWereRaised_ = false;
    // The dice of a third double, already judged, are still to show.
    bool jailDiceToCome_ = false;
    // The current player and his doubles at the last look.
    const engine::Player* lastPlayer_ = nullptr;
    engine::Count lastDoubles_ = 0;
    long rolls_ = 0;
    QString finding_;
};

}  // namespace windows
