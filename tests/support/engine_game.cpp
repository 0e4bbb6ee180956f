#include "engine_game.h"

#include <algorithm>
#include <memory>

#include "property.h"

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
    auto added = std::make_unique<Player>();
    Player& p = *added;
    p.init(board.getPlayerCount(), name, board, computer, board.getPlayerCount());
    board.addPlayer(std::move(added));
    return p;
}

void TestGame::place(Player& p, Integer square) {
    p.move(static_cast<Integer>((square - p.getPosition() + 40) % 40), true);
    ui.clear();
}

void TestGame::setBalance(Player& p, Money balance) {
    while (p.getBalance() != balance) {
        const long long gap = static_cast<long long>(balance) - p.getBalance();
        const auto step = static_cast<Money>(std::clamp<long long>(gap, -32767, 32767));
        if (step > 0)
            p.credit(step);
        else
            p.debit(static_cast<Money>(-step));
    }
    ui.clear();
}

void TestGame::give(Player& p, Integer cellId) {
    p.takeOwnership(*board.getSquare(cellId)->asProperty());
    ui.clear();
}

void TestGame::mortgage(Integer cellId) { prop(cellId).mortgage(); }

void TestGame::addHotels(Integer cellId, int count) {
    for (int i = 0; i < count; ++i) street(cellId).addHotel();
    ui.clear();
}

Street& TestGame::street(Integer cellId) { return dynamic_cast<Street&>(*board.getSquare(cellId)); }

Property& TestGame::prop(Integer cellId) { return *board.getSquare(cellId)->asProperty(); }
