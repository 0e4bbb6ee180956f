/*
 * Walks every square of the 40-square board and then every player, collecting one text for each
 * broken rule rather than stopping at the first, so a report can list them all. Property squares
 * are checked for an owner who belongs to this game and is not bankrupt. Streets are also checked
 * for their hotel count, for hotels on a mortgaged street, and for each player's district table
 * matching the owner.
 */
#include "game_invariants.h"

#include "engine/board.h"
#include "engine/player.h"
#include "engine/property.h"
#include "engine/street.h"

using engine::Board;
using engine::Count;
using engine::Player;
using engine::PlayerId;
using engine::Property;
using engine::SquareId;

namespace {

// Compares pointers against the board's own player list, so an owner from another board counts as
// foreign even if his name matches a player here.
bool isPlayerOf(Board& board, const Player* p) {
    for (PlayerId i = 0; i < board.getPlayerCount(); ++i)
        if (board.getPlayer(i) == p) return true;
    return false;
}

void checkProperty(Board& board, SquareId squareId, std::vector<std::string>& broken) {
    Property* prop = board.getSquare(squareId)->asProperty();
    auto fault = [&](const std::string& what) {
        broken.push_back("square " + std::to_string(squareId) + ": " + what);
    };
    if (Player* owner = prop->getOwner()) {
        if (!isPlayerOf(board, owner))
            fault("owned by no player of this game");
        else if (owner->isBankrupt())
            fault("owned by bankrupt " + owner->getName());
    }
    auto* street = board.getSquare(squareId)->asStreet();
    if (!street) return;
    const Count hotels = street->getHotelCount();
    if (hotels < 0 || hotels > 4) fault(std::to_string(hotels) + " hotels");
    if (hotels > 0 && prop->isMortgaged()) fault("mortgaged with hotels");
    for (PlayerId i = 0; i < board.getPlayerCount(); ++i) {
        Player* p = board.getPlayer(i);
        // The table and the owner must agree both ways; with Ann owning the street, Bob having it
        // marked, or Ann not having it, each gives a fault naming that player.
        if (p->isOwned(street->getPlaceCode()) != (prop->getOwner() == p))
            fault(p->getName() + "'s district table disagrees with the owner");
    }
}

}  // namespace

std::vector<std::string> brokenInvariants(Board& board) {
    std::vector<std::string> broken;
    // Squares 0 through 39 are tried, and those that are not properties are skipped.
    for (SquareId squareId = 0; squareId < 40; ++squareId)
        if (board.getSquare(squareId)->asProperty()) checkProperty(board, squareId, broken);
    for (PlayerId i = 0; i < board.getPlayerCount(); ++i) {
        const Player* p = board.getPlayer(i);
        if (p->getPosition() < 0 || p->getPosition() > 39)
            broken.push_back(p->getName() + " stands on square " + std::to_string(p->getPosition()));
        if (p->isBankrupt() && p->getPosition() != 0)
            broken.push_back(p->getName() + " is bankrupt away from GO");
    }
    return broken;
}
