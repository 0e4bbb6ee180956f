/*
 * Keeps a stack of the clicks whose handlers are running and, for each click done for a player
 * without the turn, compares every balance across the stretches in which that click's own handler
 * runs. begin closes the running stretch of the enclosing click, then pushes a new record whose
 * balances are snapshotted only when it is out of turn; end pops it, closes its last stretch, and
 * snapshots the enclosing click again so money moved by the nested click is not charged to it.
 * begin and end must pair, innermost first.
 */
#include "out_of_turn_watch.h"

#include <QStringList>

#include "engine/board.h"
#include "engine/player.h"

namespace windows {

using engine::Board;
using engine::Player;
using engine::PlayerId;

namespace {
QString nameOf(const Player& p) {
    return QStringLiteral("\"%1\" (%2)")
        .arg(QString::fromStdString(p.getName()), p.isComputer() ? "computer" : "human");
}

QString whoseTurn(Board& board) {
    if (board.isGameOver()) return QStringLiteral("the game was over");
    const Player* current = board.getCurrentPlayer();
    return current ? nameOf(*current) + QStringLiteral(" had the turn")
                   : QStringLiteral("nobody had the turn");
}
}  // namespace

void OutOfTurnWatch::begin(const Player* actor, const QString& control, Board& board) {
    // The enclosing click's handler stops running here; whatever changes from now on belongs to
    // the nested click.
    if (!clicks_.empty()) closeStretch(clicks_.back());
    Click click;
    click.actor = actor;
    click.control = control;
    // A click done for nobody is never out of turn, so it is counted and judged for no one.
    click.outOfTurn = actor && !board.isTurnOf(*actor);
    if (click.outOfTurn) {
        ++clicksOutOfTurn_;
        click.turn = whoseTurn(board);
        click.balances = balancesOf(actor, board);
    }
    clicks_.push_back(std::move(click));
}

QString OutOfTurnWatch::end(Board& board) {
    // Needs a matching begin: the stack must not be empty.
    Click click = std::move(clicks_.back());
    clicks_.pop_back();
    closeStretch(click);
    // The interrupted click's handler takes over again from here.
    if (!clicks_.empty() && clicks_.back().outOfTurn)
        clicks_.back().balances = balancesOf(clicks_.back().actor, board);
    // Empty when the click was in turn or no balance changed in any of its stretches.
    if (click.moved.isEmpty()) return {};
    return QStringLiteral("%1 moved money by his own action outside his turn: the click on %2 changed %3; %4")
        .arg(nameOf(*click.actor), click.control, click.moved, click.turn);
}

QString OutOfTurnWatch::clicksInProgress() const {
    QStringList names;
    for (const Click& click : clicks_) names << click.control;
    // Two nested clicks "A" then "B" read "A, inside it B".
    return names.isEmpty() ? QStringLiteral("no click") : names.join(QStringLiteral(", inside it "));
}

std::vector<OutOfTurnWatch::Balance> OutOfTurnWatch::balancesOf(const Player* actor, Board& board) {
    std::vector<Balance> balances;
    bool actorListed = false;
    // Ids the board returns no player for are skipped; the actor is appended afterwards so his own
    // balance is still watched.
    for (PlayerId id = 0; id < board.getPlayerCount(); ++id)
        if (const Player* p = board.getPlayer(id)) {
            balances.push_back({p, p->getBalance()});
            actorListed = actorListed || p == actor;
        }
    if (actor && !actorListed) balances.push_back({actor, actor->getBalance()});
    return balances;
}

void OutOfTurnWatch::closeStretch(Click& click) {
    // Once a change is recorded, later stretches are not compared, so the report keeps the first
    // one.
    if (!click.outOfTurn || !click.moved.isEmpty()) return;
    QStringList changes;
    // A balance snapshotted at 1500 that now reads 1300 gives "\"name\" (human) from 1500 to
    // 1300".
    for (const Balance& balance : click.balances)
        if (balance.player->getBalance() != balance.amount)
            changes << QStringLiteral("%1 from %2 to %3")
                           .arg(nameOf(*balance.player))
                           .arg(balance.amount)
                           .arg(balance.player->getBalance());
    click.moved = changes.join(QStringLiteral(", "));
}

}  // namespace windows
