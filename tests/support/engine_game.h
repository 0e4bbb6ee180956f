// A board wired to the recording windows and scripted randomness, with the set-up steps engine tests share.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/board.h"
#include "engine/street.h"
#include "recording_ui.h"
#include "scripted_random.h"

struct TestGame {
    // The deck comes out of init in table order (place k holds card type k) unless a test reshuffles it.
    TestGame();

    RecordingUi ui;
    TestRandom random;
    engine::Board board{ui, random.source};

    // Registers a player as the start window does; ids follow the order of registration.
    engine::Player& addPlayer(const std::string& name, bool computer = false);
    engine::Player& player0() { return *board.getPlayer(0); }
    engine::Player& player1() { return *board.getPlayer(1); }

    // These arrange a situation through the shared set-up steps (position_setup.h) and then forget the
    // calls they made. place walks p forward to square without the salary.
    void place(engine::Player& p, engine::SquareId square);
    void setBalance(engine::Player& p, engine::Money balance);
    // Makes p the owner of the property on squareId.
    void give(engine::Player& p, engine::SquareId squareId);
    void mortgage(engine::SquareId squareId);
    void addHotels(engine::SquareId squareId, int count);

    engine::Street& street(engine::SquareId squareId);
    engine::Property& prop(engine::SquareId squareId);

    // Queues the next two dice.
    void roll(int first, int second) { random.generator.pushRoll(first, second); }
};

// Two humans on a fresh board: Ann, whose turn it is, and Bob.
class TwoPlayerTest : public ::testing::Test {
protected:
    TestGame game;
    engine::Player& ann = game.addPlayer("Ann");
    engine::Player& bob = game.addPlayer("Bob");
};

// Scripts the 20 draws of one shuffle of the deck so that every card keeps its place.
void pushDeckInTableOrder(ScriptedGenerator& generator);
