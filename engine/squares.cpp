/*
 * Record-based squares: each landing runs the square's own effect first, then the record's action.
 */
#include "squares.h"

#include "board.h"
#include "game_ui.h"
#include "jfl_deck.h"
#include "player.h"

void goToJail::doAction(player& p) {
    getRecord().getBoard().getUi().mainWindow().MediaPlayer1().play("newpolice.wav");
    p.goToJail();
    RecordSquare::doAction(p);
}

void TaxSquare::doAction(player& p) {
    showInfo(p, 1);
    RecordSquare::doAction(p);
}

void TaxSquare::showInfo(player& p, Integer opt) {
    getRecord().getBoard().getUi().taxCard().showTaxCard(getId(), p, amount, opt);
}

void TaxSquare::init(const cell& cCell, Money fixedAmount) {
    // Replaces the whole record, then sets the fixed amount that getRent returns.
    RecordSquare::init(cCell);
    amount = fixedAmount;
}

void JFL::doAction(player& p) {
    Board& board = getRecord().getBoard();
    // A card is drawn, shown and thought over; the halt check follows the display and comes before
    // the card's action is applied.
    JFLCard& card = board.getJFLDeck().getCard();
    GameUi& ui = board.getUi();
    ui.jflCard().showJFLCard(card.getDescription());
    ui.jflCard().computerThink();
    board.checkHalt();
    card.doAction(p);
    RecordSquare::doAction(p);
}
