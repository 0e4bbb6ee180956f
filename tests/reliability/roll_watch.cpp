/*
 * Installs itself as an application-wide event filter and, before each event, compares the current
 * player, his count of doubles and the height of each die-face widget with what it saw at the last
 * look. A face that newly rises, or the same player's doubles going from two to three, counts as a
 * roll and is judged at once against a balance below zero; after a third double a flag keeps the
 * dice that then show from being counted again. The faces are looked up again whenever a different
 * main window is loaded, and looking stops after the first finding.
 */
#include "roll_watch.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "engine/board.h"
#include "engine/player.h"
#include "windows/game_windows.h"
#include "windows/main_window.h"

namespace windows {

using engine::Player;

namespace {
constexpr int kDieFaces = 6;
constexpr engine::Count kDoublesToJail = 3;
}  // namespace

RollWatch::RollWatch(GameWindows& windows, std::function<QString()> context)
    : windows_(windows), context_(std::move(context)) {
    QApplication::instance()->installEventFilter(this);
}

bool RollWatch::eventFilter(QObject* watched, QEvent* event) {
    look();
    // Only looks; the event is passed on unchanged.
    return QObject::eventFilter(watched, event);
}

void RollWatch::look() {
    // Nothing to look at while quitting or before a main window exists.
    if (!finding_.isEmpty() || windows_.isQuitting() || !windows_.isMainWindowLoaded()) return;
    MainWindow& main = windows_.mainWindow();
    if (main_ != &main) watchDiceOf(main);
    const Player* p = windows_.board().getCurrentPlayer();
    const bool raised = diceRaised();
    const engine::Count doubles = p ? p->getDoubleCount() : 0;
    // Only a roll counts a double, and the third sends him to jail before the dice show.
    if (p && p == lastPlayer_ && lastDoubles_ == kDoublesToJail - 1 && doubles == kDoublesToJail) {
        judge(*p, QStringLiteral("rolled a third double"));
        jailDiceToCome_ = true;
    } else if (p && raised && !diceWereRaised_) {
        // Dice that rise after a judged third double clear the flag without a second count.
        if (!jailDiceToCome_) judge(*p, QStringLiteral("rolled the dice"));
        jailDiceToCome_ = false;
    }
    diceWereRaised_ = raised;
    lastPlayer_ = p;
    lastDoubles_ = doubles;
}

bool RollWatch::diceRaised() {
    bool raised = false;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        // The QPointer is null once its face was deleted; such a face is skipped.
        if (!faces_[i]) continue;
        const int y = faces_[i]->y();
        // Qt's y grows downward, so the resting place is the largest y seen: a face resting at 400
        // and now at 380 is raised.
        restingY_[i] = std::max(restingY_[i], y);
        raised = raised || y < restingY_[i];
    }
    return raised;
}

void RollWatch::watchDiceOf(MainWindow& main) {
    main_ = &main;
    faces_.clear();
    restingY_.clear();
    for (const char* die : {"Dice1", "Dice2"})
        for (int face = 1; face <= kDieFaces; ++face)
            if (auto* widget = main.findChild<QWidget*>(QStringLiteral("%1_%2").arg(die).arg(face))) {
                faces_.emplace_back(widget);
                restingY_.push_back(widget->y());
            }
    diceWereRaised_ = false;
    jailDiceToCome_ = false;
}

void RollWatch::judge(const Player& roller, const QString& roll) {
    ++rolls_;
    // A balance of exactly zero may roll.
    if (roller.getBalance() >= 0) return;
    finding_ =
        QStringLiteral(
            "\"%1\" (%2) %3 in his turn at a balance of %4, on square %5, %6in jail: a player below zero "
            "must not roll or walk; %7")
            .arg(QString::fromStdString(roller.getName()), roller.isComputer() ? "computer" : "human", roll)
            .arg(roller.getBalance())
            .arg(roller.getPosition())
            .arg(roller.isInJail() ? "" : "not ", context_());
}

}  // namespace windows
