/*
 * Builds the shared test board and its set-up helpers. The constructor scripts the first shuffle
 * before init draws it, so the deck stays in table order. Most helpers forward to position_setup
 * and then clear the record, so a test sees only the calls its own actions cause.
 */
#include "engine_game.h"

#include "engine/property.h"
#include "position_setup.h"

using engine::Money;
using engine::Player;
using engine::Property;
using engine::SquareId;
using engine::Street;

void pushDeckInTableOrder(ScriptedGenerator& generator) {
    // Drawing place i on pass i leaves every card where it was.
    for (int i = 0; i < 20; ++i) generator.pushPick(i, 20);
}

TestGame::TestGame() {
    // The picks must be queued before init, which shuffles the deck.
    pushDeckInTableOrder(random.generator);
    board.init();
}

Player& TestGame::addPlayer(const std::string& name, bool computer) {
    return ::addPlayer(board, name, computer);
}

void TestGame::place(Player& p, SquareId square) {
    placeAt(p, square);
    ui.clear();
}

void TestGame::setBalance(Player& p, Money balance) {
    ::setBalance(p, balance);
    ui.clear();
}

void TestGame::give(Player& p, SquareId squareId) {
    ::give(p, squareId);
    ui.clear();
}

void TestGame::mortgage(SquareId squareId) { prop(squareId).mortgage(); }

void TestGame::addHotels(SquareId squareId, int count) {
    // The hotels are added one at a time, and the record is cleared only after the last one.
    for (int i = 0; i < count; ++i) street(squareId).addHotel();
    ui.clear();
}

Street& TestGame::street(SquareId squareId) { return *board.getSquare(squareId)->asStreet(); }

Property& TestGame::prop(SquareId squareId) { return *board.getSquare(squareId)->asProperty(); }
