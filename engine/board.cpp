/*
 * Builds one square object per entry of the board table, keeps the players in turn-order slots,
 * and answers the rule questions the windows ask about the current player. The constructor builds
 * the squares once, and init then resets the turn state, the deck and every square for each new
 * game. keptPlayers_ owns every player ever added, while players_ lists only the current game's
 * players. The turn guard gets callbacks into this Board for the turn frame and the jail offer.
 */
#include "board.h"

#include <algorithm>

#include "board_table.h"
#include "game_ui.h"
#include "jfl_square.h"
#include "police_square.h"
#include "street.h"
#include "tax_square.h"

namespace engine {

namespace {

// Metro stations and utilities are plain Property objects. Go, Jail and Olympic Park fall to the
// default and become plain Square objects.
std::unique_ptr<Square> makeSquare(Board& board, SquareId id) {
    switch (kBoardSquares[id].kind) {
    case SquareKind::Street: return std::make_unique<Street>(board, id);
    case SquareKind::Metro:
    case SquareKind::Utility: return std::make_unique<Property>(board, id);
    case SquareKind::IncomeTax:
    case SquareKind::LuxuryTax: return std::make_unique<TaxSquare>(board, id);
    case SquareKind::Jfl: return std::make_unique<JflSquare>(board, id);
    case SquareKind::Police: return std::make_unique<PoliceSquare>(board, id);
    default: return std::make_unique<Square>(board, id);
    }
}

}  // namespace

// The guard's callbacks capture this Board, and copying is deleted, so they always refer to this
// object. Both dice draw from the one random source.
Board::Board(GameUi& ui, RandomSource& random)
    : ui_(&ui),
      random_(&random),
      guard_(
          ui, [this] { playTurnFrame(); }, [this] { offerJailExits(); }),
      dice_{Die(random), Die(random)} {
    // Ids are visited in rising order, so the property and street lists come out in board order.
    for (SquareId id = 0; id < kSquareCount; ++id) {
        squares_[id] = makeSquare(*this, id);
        if (Property* property = squares_[id]->asProperty()) properties_.push_back(property);
        if (Street* street = squares_[id]->asStreet()) streets_.push_back(street);
    }
}

void Board::init() {
    current_ = 0;
    // Players are added again after init, while keptPlayers_ still owns those of earlier games.
    playerCount_ = 0;
    // The slots are emptied too, so that no look-up hands out a player of the game before.
    players_.fill(nullptr);
    guard_.startGame();
    turnButtons_ = TurnButtons::Roll;
    deck_.init(*this);
    for (const auto& square : squares_) square->reset();
}

void Board::addPlayer(std::unique_ptr<Player> player) {
    Player* added = player.get();
    keptPlayers_.push_back(std::move(player));
    // Past the last slot the player is still owned but gets no slot, so neither the turn order nor
    // getPlayer ever sees him.
    if (playerCount_ >= static_cast<Count>(players_.size())) return;
    players_[playerCount_++] = added;
}

void Board::emptyPlayerSlots() { players_.fill(nullptr); }

Player* Board::getPlayer(PlayerId id) const {
    // The bounds are the slot count, not playerCount_. Unused slots hold nullptr because init and
    // emptyPlayerSlots fill them with it.
    if (id < 0 || id >= static_cast<PlayerId>(players_.size())) return nullptr;
    return players_[id];
}

int Board::countPlayersLeft() const {
    // Only slots below playerCount_ are counted, and a null slot, as left by emptyPlayerSlots,
    // counts as a player gone.
    return static_cast<int>(std::count_if(players_.begin(), players_.begin() + playerCount_,
                                          [](const Player* p) { return p && !p->isBankrupt(); }));
}

Square* Board::getSquare(SquareId pos) {
    if (pos < 0 || pos >= kSquareCount) return nullptr;
    return squares_[pos].get();
}

const Square* Board::getSquare(SquareId pos) const {
    if (pos < 0 || pos >= kSquareCount) return nullptr;
    return squares_[pos].get();
}

Street* Board::getStreetByPlaceCode(PlaceCode code) const {
    for (Street* street : streets_)
        if (street->getPlaceCode() == code) return street;
    return nullptr;
}

void Board::showTurnButtons(TurnButtons buttons) {
    // isRollOffered reads the remembered buttons, so the buttons should change only through this
    // method.
    turnButtons_ = buttons;
    ui_->mainWindow().showTurnButtons(buttons);
}

bool Board::isRollOffered() const {
    // A computer is never offered the roll: it rolls by itself.
    const Player* current = getCurrentPlayer();
    return current && !current->isComputer() && turnButtons_ == TurnButtons::Roll;
}

Money Board::owedOnSquare() const {
    const Player* current = getCurrentPlayer();
    // Nothing is owed before the roll or once the square's action is done. For example, a human
    // still offered the roll on a rented street owes 0.
    if (!current || isRollOffered() || current->isActionDone()) return 0;
    const SquareId position = current->getPosition();
    const Square* here = getSquare(position);
    if (!here) return 0;
    // Tax is checked first: a tax square is not a property.
    if (here->isTax()) return current->missingTax(position);
    const Property* property = here->asProperty();
    // An unowned property, or one the current player owns, asks nothing of him.
    if (!property || !property->getOwner() || property->getOwner() == current) return 0;
    return current->missingRent(position);
}

bool Board::owesMoney() const {
    const Player* current = getCurrentPlayer();
    return current && (current->getBalance() < 0 || owedOnSquare() > 0);
}

bool Board::isTurnOf(const Player& p) const {
    return getCurrentPlayer() == &p && !p.isBankrupt() && p.belongsToCurrentGame() && !isGameOver();
}

Player* Board::getWinner() const {
    // With exactly one player left, the scan below finds that one non-bankrupt slot.
    if (countPlayersLeft() != 1) return nullptr;
    for (PlayerId slot = 0; slot < playerCount_; ++slot)
        if (players_[slot] && !players_[slot]->isBankrupt()) return players_[slot];
    return nullptr;
}

void Board::finishGame() {
    // The guard hears of the end before either window changes.
    guard_.finishGame();
    ui_->mainWindow().setWindowVisible(false);
    ui_->gameOver().showWindow();
}

}  // namespace engine
