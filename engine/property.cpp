/*
 * Ownable squares: the price comes from the board table, rent and mortgage value derive from it,
 * and landing picks a card mode that showCard may refine before sending the card to the UI.
 */
#include "property.h"

#include "board.h"
#include "game_ui.h"
#include "player.h"

namespace engine {

Property::Property(Board& board, SquareId id) : Square(board, id), price_(kBoardSquares[id].price) {}

// Price 200 gives rent 20; price 25 gives 2.5, which rounds to the even 2.
Money Property::getBaseRent() const { return mortgaged_ ? 0 : roundMoney(price_ * 0.1); }

Money Property::getMortgageValue() const { return roundMoney(price_ * 0.5); }

void Property::land(Player& p) {
    display();
    CardMode mode = CardMode::View;
    if (!owner_) {
        mode = CardMode::Buy;
        showCard(p, mode);
    } else if (owner_->getId() != p.getId() && !mortgaged_) {
        mode = CardMode::PayRent;
        showCard(p, mode);
    } else {
        // The player's own square, or any mortgaged one, needs no card: the required action counts
        // as done at once.
        p.setActionDone(true);
    }
}

void Property::showCard(Player& p, CardMode& mode) {
    static const std::string kNoOwner;
    const std::string* ownerName = &kNoOwner;
    // The player is only viewing when standing elsewhere or already done here; the mode is then
    // chosen below and written back through mode.
    const bool viewing = p.getPosition() != getId() || p.isActionDone();
    if (viewing) {
        if (!owner_) {
            mode = CardMode::View;
        } else if (owner_->getId() == p.getId()) {
            mode = CardMode::Owner;
            ownerName = &p.getName();
        } else {
            if (p.getBalance() >= 0 && canBeOffered()) mode = CardMode::Offer;
            ownerName = &owner_->getName();
        }
    }
    const CardValues card = cardValues();
    getBoard().getUi().propertyCard().showPropertyCard(
        getId(), group(), std::span(card.values.data(), card.count), mode, p, getName(), *ownerName);
}

void Property::reset() {
    Square::reset();
    owner_ = nullptr;
    mortgaged_ = false;
}

PropertyGroup Property::group() const {
    return kind() == SquareKind::Metro ? PropertyGroup::Metro : PropertyGroup::Utility;
}

Property::CardValues Property::cardValues() const { return {{price_, getBaseRent(), getMortgageValue()}, 3}; }

}  // namespace engine
