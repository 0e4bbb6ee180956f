// A game of two computer players, Ann (whose turn it is) and Bob, laid out through the players' own
// operations before a step of the computer player runs.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/computer_player.h"
#include "engine_game.h"

class ComputerFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ann = &game.addPlayer("Ann", true);
        bob = &game.addPlayer("Bob", true);
    }

    void give(engine::Player& p, std::initializer_list<engine::SquareId> squares) {
        for (engine::SquareId squareId : squares) game.give(p, squareId);
    }

    // Queues the offerTrades draw that gives m = Int(Rnd * 10000 + 1) Mod 10.
    void pushOfferDraw(int m) { random.generator.pushDraw10000(10 + m); }

    // Forgets what the set-up showed, so that a test sees only the step it runs.
    void startWatching() { ui.clear(); }

    // Whether the log holds these lines in this order, other lines allowed between them. Property cards
    // are compared without their amounts: the steps of play are what these tests follow.
    bool loggedInOrder(std::initializer_list<std::string> lines) const {
        auto next = lines.begin();
        for (const std::string& line : withoutCardAmounts(ui.log))
            if (next != lines.end() && line == *next) ++next;
        return next == lines.end();
    }

    int count(const std::string& line) const {
        int n = 0;
        for (const std::string& l : ui.log) n += l == line;
        return n;
    }

    TestGame game;
    RecordingUi& ui = game.ui;
    TestRandom& random = game.random;
    engine::Board& board = game.board;
    engine::Player* ann = nullptr;
    engine::Player* bob = nullptr;
};

// Ann, a computer, against two humans, Bob and Cid.
class ComputerAmongHumansTest : public ComputerFixture {
protected:
    void SetUp() override {
        ann = &game.addPlayer("Ann", true);
        bob = &game.addPlayer("Bob", false);
        cid = &game.addPlayer("Cid", false);
    }
    engine::Player* cid = nullptr;
};
