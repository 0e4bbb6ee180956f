/*
 * Checks after each storm action that a human who landed on a rent or tax square paid it before
 * his turn moved on. observe first settles or reports the open due against the snapshot remember
 * took at the last look, then opens a due for a new landing and snapshots again. In the other
 * order each action would be compared with its own balances and show nothing paid.
 */
#include "dues_watch.h"

#include <algorithm>

#include "engine/board.h"
#include "engine/board_table.h"
#include "engine/player.h"
#include "engine/property.h"

namespace windows {

using engine::Board;
using engine::Money;
using engine::Player;
using engine::PlayerId;
using engine::Property;
using engine::SquareId;

QString DuesWatch::observe(Board& board) {
    QString finding;
    const Player* p = board.getCurrentPlayer();
    // A changed generation, a game over or no current player drops the due without a finding.
    if (board.isGameOver() || !p || board.getGeneration() != generation_) {
        due_.reset();
    } else if (due_ && isSettled(*due_, board)) {
        due_.reset();
    } else if (due_ && turnPassed(*due_, board)) {
        finding = describe(*due_, board);
        due_.reset();
    }
    // A due opens only when the same human moved between two looks.
    if (p && p == lastPlayer_ && p->getPosition() != lastPosition_ && !p->isComputer() &&
        !board.isGameOver()) {
        due_ = dueOnLanding(board, *p);
        if (due_) ++landings_;
    }
    remember(board);
    return finding;
}

QString DuesWatch::describe(const Due& due, Board& board) const {
    const Player& now = *board.getCurrentPlayer();
    return QStringLiteral(
               "%1 landed on square %2 and his turn passed with the %3 of %4 unpaid: balance %5 (%6 "
               "before), owner's balance %7 (%8 before), action %9; %10 has the turn, on square %11")
        .arg(QString::fromStdString(due.payer->getName()))
        .arg(due.square)
        .arg(due.owner ? "rent" : "tax")
        .arg(lastAmount_)
        .arg(due.payer->getBalance())
        .arg(lastBalances_[static_cast<size_t>(due.payer->getId())])
        .arg(due.owner ? due.owner->getBalance() : 0)
        .arg(due.owner ? lastBalances_[static_cast<size_t>(due.owner->getId())] : 0)
        .arg(due.payer->isActionDone() ? "done" : "not done")
        .arg(QString::fromStdString(now.getName()))
        .arg(now.getPosition());
}

bool DuesWatch::isSettled(const Due& due, Board& board) const {
    // An amount of zero asks nothing, so it is settled at once.
    if (due.payer->isBankrupt() || lastAmount_ == 0) return true;
    if (due.owner) {
        const Property& property = *board.getSquare(due.square)->asProperty();
        // Bought by the payer in a trade: nothing is owed any more.
        if (property.getOwner() != due.owner || property.isMortgaged()) return true;
        // A balance saturates at the top of the money range.
        const long long room = engine::kMoneyMax - lastBalances_[static_cast<size_t>(due.owner->getId())];
        // The owner must gain exactly the rent cut to his room below kMoneyMax: 10 below it, a
        // rent of 50 must add 10.
        if (-paidSinceLastLook(*due.owner) != std::min<long long>(lastAmount_, room)) return false;
    }
    return paidSinceLastLook(*due.payer) == lastAmount_;
}

bool DuesWatch::turnPassed(const Due& due, Board& board) const {
    return board.getCurrentPlayer() != due.payer || board.isRollOffered() ||
           due.payer->getPosition() != due.square;
}

std::optional<DuesWatch::Due> DuesWatch::dueOnLanding(Board& board, const Player& p) {
    const SquareId square = p.getPosition();
    const engine::Square* here = board.getSquare(square);
    if (!here) return std::nullopt;  // halfway over GO, where a walk counts on past the last square
    if (here->isTax()) return Due{&p, square, nullptr};
    const Property* property = here->asProperty();
    // Only another's owned, unmortgaged property asks a rent.
    if (!property || !property->getOwner() || property->getOwner() == &p || property->isMortgaged())
        return std::nullopt;
    return Due{&p, square, property->getOwner()};
}

Money DuesWatch::amountOf(const Due& due, Board& board) {
    const engine::Square& square = *board.getSquare(due.square);
    const Money rent = square.getRent();
    if (!engine::isSquareOfKind(due.square, engine::SquareKind::IncomeTax)) return rent;
    // With a rent of 200 and assets of 1500, min(200, 150) gives a due of 150.
    return std::min(rent, engine::roundMoney(std::max(0.0, due.payer->getAssets() * 0.1)));
}

long long DuesWatch::paidSinceLastLook(const Player& p) const {
    // Positive when the balance fell.
    return static_cast<long long>(lastBalances_[static_cast<size_t>(p.getId())]) - p.getBalance();
}

void DuesWatch::remember(Board& board) {
    generation_ = board.getGeneration();
    const Player* p = board.getCurrentPlayer();
    lastPlayer_ = p;
    lastPosition_ = p ? p->getPosition() : -1;
    lastBalances_.assign(static_cast<size_t>(std::max<PlayerId>(board.getPlayerCount(), 0)), 0);
    for (PlayerId i = 0; i < board.getPlayerCount(); ++i)
        if (const Player* q = board.getPlayer(i))
            lastBalances_[static_cast<size_t>(q->getId())] = q->getBalance();
    // Taken now, so the next look checks its action against what the due asked before it.
    lastAmount_ = due_ ? amountOf(*due_, board) : 0;
}

}  // namespace windows
