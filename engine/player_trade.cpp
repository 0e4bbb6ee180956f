// Sales between players and bankruptcy.
#include "board.h"
#include "game_ui.h"
#include "player.h"
#include "random.h"
#include "street.h"

namespace {
constexpr Integer kSquares = 40;
}  // namespace

player* player::isInDebtTo() {
    Square* here = board->getCell(position);
    const Property* prop = here ? here->asProperty() : nullptr;
    player* owner = prop ? prop->getOwner() : nullptr;
    return owner != this ? owner : nullptr;
}

bool player::tradeIsValid(Integer cellId, Money amount) {
    Square* square = board->getCell(cellId);
    const Property* prop = square ? square->asProperty() : nullptr;
    const player* seller = prop ? prop->getOwner() : nullptr;
    return seller && seller != this && amount >= 0 && !board->isGameOver() && !isBankrupt &&
           !seller->isBankrupt2() && belongsToCurrentGame() && seller->belongsToCurrentGame();
}

void player::offerTrade(Integer cellId, Money amount) {
    board->runGuarded([this, cellId, amount] {
        if (!tradeIsValid(cellId, amount)) return;
        const Property& prop = *board->getCell(cellId)->asProperty();
        player& owner = *prop.getOwner();
        GameUi& ui = board->getUi();
        ui.tradingCard().seeTrade(cellId, owner, amount);
        if (!owner.isComputer2()) return;
        ui.tradingCard().computerThink();
        // Returns instead of throwing: the offer may come from a window's handler inside another wait,
        // whose own turn then stops after that wait.
        if (board->mustHalt()) return;
        const Money q = roundMoney(static_cast<double>(amount) / prop.getPrice());
        const int limit = q > 0.5 ? 20 * q - 10 : 0;
        const int r = static_cast<int>(board->getRandom().draw() * 10000 + 1);
        if (r % 10 <= limit) doTrade(cellId, amount);
    });
}

void player::doTrade(Integer cellId, Money amount) {
    if (!tradeIsValid(cellId, amount)) return;
    Square& square = *board->getCell(cellId);
    player& seller = *square.asProperty()->getOwner();
    seller.noMoreOwn(square);
    seller.credit(amount);
    debit(amount);
    newlyOwn(square);
}

void player::goBankrupt() {
    if (isBankrupt || !belongsToCurrentGame()) return;
    MainWindowView& main = board->getUi().mainWindow();
    player* creditor = isInDebtTo();
    for (Integer i = 0; i < kSquares; ++i) {
        Square& square = *board->getCell(i);
        Property* prop = square.asProperty();
        if (!prop || prop->getOwner() != this) continue;
        if (creditor) {
            creditor->newlyOwn(square);
            noMoreOwn(square);
            main.showOwner(i);
            continue;
        }
        noMoreOwn(square);
        prop->unmortgage();
        main.showMort(i);
        prop->setOwner(nullptr);
        if (Street* street = square.asStreet()) {
            while (street->getHotelCount() >= 1) street->removeHotel();
            main.showHotel(i);
        }
        main.showOwner(i);
    }
    main.showBankRupt();
    isBankrupt = true;
    const Integer stoodOn = position;
    position = 0;
    board->getCell(stoodOn)->display();

    if (board->countPlayersLeft() == 1)
        board->finishGame();
    else
        board->endTurnFrame();
}
