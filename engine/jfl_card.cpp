#include "jfl_card.h"

#include "board.h"
#include "jfl_deck.h"
#include "player.h"
#include "square.h"

namespace engine {

namespace {

constexpr Count kSquares = kSquareCount;

// Walks forward to target, over GO (with the salary) when it lies behind.
void advanceTo(Player& p, SquareId target) {
    if (p.getPosition() > target) {
        p.move(static_cast<Count>(kSquares - p.getPosition()), false);
        p.move(target, false);
    } else {
        p.move(static_cast<Count>(target - p.getPosition()), false);
    }
}

}  // namespace

void JflCard::init(const std::string& description, Index type, JflDeck& deck) {
    description_ = description;
    type_ = type;
    deck_ = &deck;
}

void JflCard::apply(Player& player) {
    switch (type_) {
    case 0: player.goToJail(); break;
    case 1: player.setHasJailCard(true); break;
    case 2: player.move(static_cast<Count>(kSquares - player.getPosition()), false); break;
    case 3: player.credit(250); break;
    case 4: player.credit(200); break;
    case 5: player.credit(150); break;
    case 6: player.credit(100); break;
    case 7: player.credit(50); break;
    case 8: player.debit(250); break;
    case 9: player.debit(200); break;
    case 10: player.debit(150); break;
    case 11: player.debit(100); break;
    case 12: player.debit(50); break;
    case 13: advanceTo(player, 37); break;
    case 14: advanceTo(player, 16); break;
    case 15: player.move(7, false); break;
    case 16: player.move(11, false); break;
    case 17: player.move(5, false); break;
    case 18: player.move(37, true); break;
    default: break;
    }
    // The moving cards end with the landing square's own action.
    const bool moved = type_ >= 13 && type_ <= 18;
    if (moved) deck_->getBoard().getSquare(player.getPosition())->land(player);
}

}  // namespace engine
