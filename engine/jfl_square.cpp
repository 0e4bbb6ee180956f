/*
 * On landing, draws the next JFL card and shows its text. It pauses for the computer, stops if the
 * game must halt, then applies the card and redraws the square.
 */
#include "jfl_square.h"

#include "board.h"
#include "game_ui.h"
#include "jfl_card.h"
#include "jfl_deck.h"

namespace engine {

void JflSquare::land(Player& p) {
    Board& board = getBoard();
    JflCard& card = board.getJflDeck().drawCard();
    JflCardView& window = board.getUi().jflCard();
    window.showJflCard(card.getText());
    window.computerThink();
    board.checkHalt();
    card.apply(p);
    display();
}

}  // namespace engine
