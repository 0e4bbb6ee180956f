// Sales between players and bankruptcy.
#include <string>

#include "board.h"
#include "game_ui.h"
#include "player.h"
#include "random.h"
#include "street.h"

namespace engine {

namespace {

// The owner of the property on squareId, or nullptr.
Player* ownerAt(Board& board, SquareId squareId) {
    const Square* square = board.getSquare(squareId);
    const Property* property = square ? square->asProperty() : nullptr;
    return property ? property->getOwner() : nullptr;
}

}  // namespace

Player* Player::getCreditor() {
    Player* owner = ownerAt(*board_, position_);
    // Null both for a square the bank owns and for one he owns himself, so only another player is
    // a creditor.
    return owner != this ? owner : nullptr;
}

bool Player::tradeIsValid(SquareId squareId, Money amount) {
    const Player* seller = ownerAt(*board_, squareId);
    return hasTurn() && seller && seller != this && amount >= 0 && !seller->isBankrupt() &&
           seller->belongsToCurrentGame();
}

void Player::offerTrade(SquareId squareId, Money amount) {
    board_->runGuarded([this, squareId, amount] {
        if (!tradeIsValid(squareId, amount)) return;
        const Property& property = *board_->getSquare(squareId)->asProperty();
        Player& owner = *property.getOwner();
        GameUi& ui = board_->getUi();
        ui.tradingCard().showOffer(squareId, owner, amount);
        // A human owner answers through the trading card himself; only a computer owner decides
        // here.
        if (!owner.isComputer()) return;
        ui.tradingCard().computerThink();
        // Returns instead of throwing: the offer may come from a window's handler inside another wait,
        // whose own turn then stops after that wait.
        if (board_->mustHalt()) return;
        // q is the offer over the price, rounded. At q of 1 or more, limit is at least 10 and r %
        // 10 never exceeds 9, so the sale goes ahead. At q of 0, it goes ahead only when r % 10 is
        // 0.
        const Count q = roundMoney(static_cast<double>(amount) / property.getPrice());
        const int limit = q > 0.5 ? 20 * q - 10 : 0;
        const int r = static_cast<int>(board_->getRandom().draw() * 10000 + 1);
        if (r % 10 <= limit) doTrade(squareId, amount);
    });
}

void Player::doTrade(SquareId squareId, Money amount) {
    if (!tradeIsValid(squareId, amount)) return;
    Property& property = *board_->getSquare(squareId)->asProperty();
    Player& seller = *property.getOwner();
    // Balances saturate: a sale that one of them could not take in full would make money vanish.
    if (balance_ - amount < kMoneyMin || seller.balance_ + amount > kMoneyMax) {
        board_->getUi().mainWindow().showMessage(std::string("Sale refused: a balance cannot go below ") +
                                                 std::to_string(kMoneyMin) + " or above " +
                                                 std::to_string(kMoneyMax));
        return;
    }
    // The seller's district table is cleared first; takeOwnership then sets the new owner and the
    // buyer's table.
    seller.forgetOwnership(property);
    seller.credit(amount);
    debit(amount);
    takeOwnership(property);
}

void Player::declareBankruptcy() {
    board_->runTurnAction([this] { goBankrupt(); });
}

void Player::goBankrupt() {
    // This refuses a second bankruptcy and a player left over from an earlier game.
    if (bankrupt_ || !belongsToCurrentGame()) return;
    MainWindowView& main = board_->getUi().mainWindow();
    // Taken before the loop, while position_ still holds the square he stands on.
    Player* creditor = getCreditor();
    for (Property* property : board_->getProperties()) {
        if (property->getOwner() != this) continue;
        const SquareId id = property->getId();
        if (creditor) {
            // The creditor receives each property as it is, with its mortgage and hotels.
            creditor->takeOwnership(*property);
            forgetOwnership(*property);
            main.showOwner(id);
            continue;
        }
        forgetOwnership(*property);
        // Going back to the bank clears the mortgage, the owner and every hotel, one removeHotel
        // at a time.
        property->unmortgage();
        main.showMortgage(id);
        property->setOwner(nullptr);
        if (Street* street = property->asStreet()) {
            while (street->getHotelCount() >= 1) street->removeHotel();
            main.showHotel(id);
        }
        main.showOwner(id);
    }
    main.showBankrupt();
    bankrupt_ = true;
    // The square he stood on is kept so it can be redrawn after his position moves to GO.
    const SquareId stoodOn = position_;
    position_ = kGoSquare;
    board_->getSquare(stoodOn)->display();
    // The turn is passed only after he is marked bankrupt and his properties are settled.
    board_->passTurnAfterBankruptcy();
}

}  // namespace engine
