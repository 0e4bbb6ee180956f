// What the engine answers for the windows to show: whether the roll is offered, what the current player
// owes where he stands, and who won.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine_game.h"

using engine::Money;
using engine::Player;
using engine::PlayerId;
using engine::SquareId;

namespace {

// Ann rolls 1 and 2 from three squares before target and lands there, as "Roll Dice" does.
void rollOnto(TestGame& game, Player& ann, SquareId target) {
    game.place(ann, static_cast<SquareId>(target - 3));
    game.roll(1, 2);
    game.board.playTurn();
}

TEST_F(TwoPlayerTest, TheRollIsOfferedToAHumanFromTheStartOfHisTurnUntilHeRolls) {
    EXPECT_TRUE(game.board.isRollOffered());
    game.roll(1, 2);
    game.board.playTurn();
    EXPECT_FALSE(game.board.isRollOffered());
    ann.setActionDone(true);
    game.board.endTurn();
    ASSERT_EQ(game.board.getCurrentPlayer(), &bob);
    EXPECT_TRUE(game.board.isRollOffered());
}

TEST(TurnRules, AComputerIsNeverOfferedTheRoll) {
    TestGame game;
    game.addPlayer("Ann", true);
    EXPECT_FALSE(game.board.isRollOffered());
}

struct OweCase {
    const char* name;
    // Bob owns The Boulevard (39, rent 50) before this runs with Ann, whose turn it is.
    std::function<void(TestGame&, Player& ann)> play;
    Money owed;
    bool owesMoney;
};

const OweCase kOweCases[] = {
    {"a turn begun on another's street short of its rent, before the roll",
     [](TestGame& game, Player& ann) {
         game.place(ann, 39);
         game.setBalance(ann, 30);
         ann.setActionDone(true);
         game.board.endTurn();
         game.board.endTurn();
         ASSERT_EQ(game.board.getCurrentPlayer(), &ann);
     },
     0, false},
    {"rolled onto another's street short of its rent",
     [](TestGame& game, Player& ann) {
         game.setBalance(ann, 30);
         rollOnto(game, ann, 39);
     },
     20, true},
    {"rolled onto another's street with the rent",
     [](TestGame& game, Player& ann) {
         game.setBalance(ann, 50);
         rollOnto(game, ann, 39);
     },
     0, false},
    {"rolled onto Luxury Tax short of the tax",
     [](TestGame& game, Player& ann) {
         game.setBalance(ann, 50);
         rollOnto(game, ann, 38);
     },
     25, true},
    {"rolled onto his own street with hotels above his balance",
     [](TestGame& game, Player& ann) {
         game.give(ann, 37);
         game.addHotels(37, 2);
         game.setBalance(ann, 20);
         rollOnto(game, ann, 37);
         ann.setActionDone(false);
     },
     0, false},
    {"the rent paid and the action done",
     [](TestGame& game, Player& ann) {
         game.setBalance(ann, 30);
         rollOnto(game, ann, 39);
         ann.setActionDone(true);
     },
     0, false},
    {"a balance below zero, nothing owed on the square",
     [](TestGame& game, Player& ann) { game.setBalance(ann, -1); }, 0, true},
};

TEST(TurnRules, WhatTheCurrentPlayerOwesWhereHeStands) {
    for (const OweCase& c : kOweCases) {
        SCOPED_TRACE(c.name);
        TestGame game;
        Player& ann = game.addPlayer("Ann");
        Player& bob = game.addPlayer("Bob");
        game.give(bob, 39);
        c.play(game, ann);
        EXPECT_EQ(game.board.owedOnSquare(), c.owed);
        EXPECT_EQ(game.board.owesMoney(), c.owesMoney);
    }
}

// A computer's turn never waits for a roll: what it owes counts from the start.
TEST(TurnRules, AComputerOwesWhatItCannotPayOnItsSquareEvenBeforeItsRoll) {
    TestGame game;
    Player& ann = game.addPlayer("Ann", true);
    Player& bob = game.addPlayer("Bob");
    game.give(bob, 39);
    game.place(ann, 39);
    game.setBalance(ann, 30);
    EXPECT_EQ(game.board.owedOnSquare(), 20);
    EXPECT_TRUE(game.board.owesMoney());
}

TEST(TurnRules, TheWinnerIsTheOnePlayerTheBankruptciesLeave) {
    TestGame game;
    Player& ann = game.addPlayer("Ann");
    Player& bob = game.addPlayer("Bob");
    Player& cal = game.addPlayer("Cal");
    EXPECT_EQ(game.board.getWinner(), nullptr);
    ann.declareBankruptcy();
    EXPECT_EQ(game.board.getWinner(), nullptr);
    cal.declareBankruptcy();
    EXPECT_EQ(game.board.getWinner(), &bob);
    game.board.init();
    EXPECT_EQ(game.board.getWinner(), nullptr);
}

// A balance at or below zero is no bankruptcy: the one left standing wins whatever he has.
TEST(TurnRules, TheWinnerIsTheOneLeftStandingWhateverHisBalance) {
    const struct {
        const char* why;
        int players;
        PlayerId winner;
        Money balance;
    } cases[] = {
        {"a negative balance", 6, 1, -25},
        {"a balance of zero", 6, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        TestGame game;
        for (int i = 0; i < c.players; ++i) game.addPlayer("P" + std::to_string(i));
        Player& winner = *game.board.getPlayer(c.winner);
        game.setBalance(winner, c.balance);
        for (PlayerId id = 0; id < c.players; ++id)
            if (id != c.winner) game.board.getPlayer(id)->declareBankruptcy();
        EXPECT_EQ(game.board.getWinner(), &winner);
    }
}

}  // namespace

// Below zero a human may only raise money or declare bankruptcy: a roll asked of the engine then rolls
// nothing and moves nothing, and the roll is still his once the debt is cleared.
TEST_F(TwoPlayerTest, AHumanBelowZeroNeitherRollsNorMoves) {
    game.give(bob, 39);
    game.give(ann, 3);
    ann.doTrade(39, 1510);
    ASSERT_EQ(ann.getBalance(), -10);
    game.roll(1, 2);
    game.ui.clear();
    game.board.playTurn();
    EXPECT_EQ(game.ui.linesStartingWith("Showdice").size(), 0U);
    EXPECT_EQ(ann.getPosition(), 0);
    EXPECT_TRUE(game.board.isRollOffered());

    ann.mortgageProperty(3);
    game.board.playTurn();
    EXPECT_EQ(ann.getPosition(), 3);
}
