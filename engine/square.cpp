/*
 * Base square: identity from the board table, downcasts checked by kind, and the occupant redraw
 * that landings call.
 */
#include "square.h"

#include <algorithm>

#include "board.h"
#include "game_ui.h"
#include "player.h"
#include "street.h"

namespace engine {

Square::Square(Board& board, SquareId id)
    : board_(&board), id_(id), kind_(kBoardSquares[id].kind), name_(kBoardSquares[id].name) {}

// The static_cast relies on each square of a property kind being built as a Property; only the
// kind is checked.
Property* Square::asProperty() { return isProperty() ? static_cast<Property*>(this) : nullptr; }

const Property* Square::asProperty() const {
    return isProperty() ? static_cast<const Property*>(this) : nullptr;
}

Street* Square::asStreet() { return kind_ == SquareKind::Street ? static_cast<Street*>(this) : nullptr; }

const Street* Square::asStreet() const {
    return kind_ == SquareKind::Street ? static_cast<const Street*>(this) : nullptr;
}

void Square::display() {
    // Only the flags of registered players are written; a slot emptied since counts as nobody.
    const int counted = std::min<int>(board_->getPlayerCount(), static_cast<int>(occupants_.size()));
    // Player ids index the flags, so flag i is true only when player i exists and stands on this
    // square.
    for (PlayerId i = 0; i < counted; ++i) {
        const Player* p = board_->getPlayer(i);
        occupants_[i] = p && p->getPosition() == id_;
    }
    board_->getUi().mainWindow().showOccupants(occupants_, id_);
}

void Square::land(Player&) { display(); }

}  // namespace engine
