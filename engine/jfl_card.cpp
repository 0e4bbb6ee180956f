#include "board.h"
#include "jfl_deck.h"
#include "player.h"
#include "square.h"

namespace {

constexpr Integer kSquares = 40;

// Walks forward to target, over GO (with the salary) when it lies behind.
void advanceTo(Player& p, Integer target) {
    if (p.getPosition() > target) {
        p.move(static_cast<Integer>(kSquares - p.getPosition()), false);
        p.move(target, false);
    } else {
        p.move(static_cast<Integer>(target - p.getPosition()), false);
    }
}

}  // namespace

void JFLCard::init(const std::string& sDescription, Integer iId, JFLDeck& jDeck1) {
    description = sDescription;
    cardType = iId;
    deck = &jDeck1;
}

void JFLCard::doAction(Player& pPlayer) {
    switch (cardType) {
    case 0: pPlayer.goToJail(); break;
    case 1: pPlayer.setHasJailCard(true); break;
    case 2: pPlayer.move(static_cast<Integer>(kSquares - pPlayer.getPosition()), false); break;
    case 3: pPlayer.credit(250); break;
    case 4: pPlayer.credit(200); break;
    case 5: pPlayer.credit(150); break;
    case 6: pPlayer.credit(100); break;
    case 7: pPlayer.credit(50); break;
    case 8: pPlayer.debit(250); break;
    case 9: pPlayer.debit(200); break;
    case 10: pPlayer.debit(150); break;
    case 11: pPlayer.debit(100); break;
    case 12: pPlayer.debit(50); break;
    case 13: advanceTo(pPlayer, 37); break;
    case 14: advanceTo(pPlayer, 16); break;
    case 15: pPlayer.move(7, false); break;
    case 16: pPlayer.move(11, false); break;
    case 17: pPlayer.move(5, false); break;
    case 18: pPlayer.move(37, true); break;
    default: break;
    }
    // The moving cards end with the landing square's own action.
    const bool moved = cardType >= 13 && cardType <= 18;
    if (moved) deck->getBoard().getCell(pPlayer.getPosition())->land(pPlayer);
}
