/*
 * Landing opens the tax card in pay mode for the table amount, then redraws the square.
 */
#include "tax_square.h"

#include "board.h"
#include "game_ui.h"

namespace engine {

void TaxSquare::land(Player& p) {
    getBoard().getUi().taxCard().showTaxCard(getId(), p, getRent(), TaxCardMode::Pay);
    display();
}

}  // namespace engine
