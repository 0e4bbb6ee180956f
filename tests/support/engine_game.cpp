#include "engine_game.h"

#include "engine/property.h"
#include "position_setup.h"

using engine::Integer;
using engine::Money;
using engine::Player;
using engine::Property;
using engine::Street;

void pushDeckInTableOrder(ScriptedGenerator& generator) {
    // Drawing place i on pass i leaves every card where it was.
    for (int i = 0; i < 20; ++i) generator.pushPick(i, 20);
}

TestGame::TestGame() {
    pushDeckInTableOrder(random.generator);
    board.init();
}

Player& TestGame::addPlayer(const std::string& name, bool computer) {
    return ::addPlayer(board, name, computer);
}

void TestGame::place(Player& p, Integer square) {
    placeAt(p, square);
    ui.clear();
}

void TestGame::setBalance(Player& p, Money balance) {
    ::setBalance(p, balance);
    ui.clear();
}

void TestGame::give(Player& p, Integer cellId) {
    ::give(p, cellId);
    ui.clear();
}

void TestGame::mortgage(Integer cellId) { prop(cellId).mortgage(); }

void TestGame::addHotels(Integer cellId, int count) {
    for (int i = 0; i < count; ++i) street(cellId).addHotel();
    ui.clear();
}

Street& TestGame::street(Integer cellId) { return dynamic_cast<Street&>(*board.getSquare(cellId)); }

Property& TestGame::prop(Integer cellId) { return *board.getSquare(cellId)->asProperty(); }
