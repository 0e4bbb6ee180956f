#include "tax_square.h"

#include "board.h"
#include "game_ui.h"

namespace engine {

namespace {
// The tax card's paying mode.
constexpr Integer kPayingMode = 1;
}  // namespace

void TaxSquare::land(Player& p) {
    getBoard().getUi().taxCard().showTaxCard(getId(), p, getRent(), kPayingMode);
    display();
}

}  // namespace engine
