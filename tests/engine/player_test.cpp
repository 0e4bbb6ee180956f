/*
 * Tests the Player: its starting state, money moves and their UI calls, walks around the board,
 * and jail. Each test has a TestGame whose ui.log records every UI call as a string, so the order
 * of effects can be checked exactly. A move that passes Go is split into two walks, with any
 * salary credited between them. Jail is left by a third counted roll, by paying 50 or by using the
 * jail card, which goes back to the board's deck.
 */
#include <gtest/gtest.h>

#include "engine_game.h"

using engine::Board;
using engine::Count;
using engine::JflDeck;
using engine::Money;
using engine::placeCode;
using engine::Player;
using engine::SquareId;

namespace {

using Lines = std::vector<std::string>;

class PlayerTest : public ::testing::Test {
protected:
    TestGame game;
    // Ann is the game's first player, so her id is 0.
    Player& ann = game.addPlayer("Ann");
};

TEST_F(PlayerTest, ANewPlayerStartsOnGoWithFifteenHundredAndNothingElse) {
    EXPECT_EQ(ann.getName(), "Ann");
    EXPECT_EQ(ann.getId(), 0);
    EXPECT_EQ(ann.getBalance(), 1500);
    EXPECT_EQ(ann.getPosition(), 0);
    EXPECT_FALSE(ann.isInJail());
    EXPECT_EQ(ann.getJailCount(), 0);
    EXPECT_FALSE(ann.hasJailCard());
    EXPECT_EQ(ann.getDoubleCount(), 0);
    EXPECT_FALSE(ann.isBankrupt());
    EXPECT_FALSE(ann.isActionDone());
    EXPECT_FALSE(ann.isComputer());
    // These checks run before any ownsDistrict call, so even the empty third places of districts 1
    // and 8 still read as not owned.
    for (int district = 1; district <= 8; ++district)
        for (int place = 1; place <= 3; ++place) EXPECT_FALSE(ann.isOwned(placeCode(district, place)));
}

TEST_F(PlayerTest, TheTokenNameIsTheTokenNumberInDecimal) {
    Player p;
    p.init(0, "Zed", game.board, false, 12);
    // Token 12 must give "12", so the name is written in decimal.
    EXPECT_EQ(p.getTokenName(), "12");
}

TEST_F(PlayerTest, DebitAndCreditPlayTheirSoundThenRedrawTheOweMoneyStateAndThePlayerList) {
    // 1500 minus 1600 leaves -100, so showNegBalance turns on; credit pays back to 0 and turns it
    // off.
    ann.debit(1600);
    EXPECT_EQ(ann.getBalance(), -100);
    ann.credit(100);
    EXPECT_EQ(ann.getBalance(), 0);
    EXPECT_EQ(game.ui.log, (Lines{"sound1(pay.wav)", "showNegBalance(true)", "UpdatePlayers()",
                                  "sound1(buy.wav)", "showNegBalance(false)", "UpdatePlayers()"}));
}

// Money stays in -32768 to 32767: 32000 plus 1000 stops at 32767, and -32000 minus 1000 stops at
// -32768.
TEST_F(PlayerTest, BalancesSaturateAtTheEndsOfTheMoneyRangeInsteadOfWrapping) {
    game.setBalance(ann, 32000);
    ann.credit(1000);
    EXPECT_EQ(ann.getBalance(), 32767);
    game.setBalance(ann, -32000);
    ann.debit(1000);
    EXPECT_EQ(ann.getBalance(), -32768);
    // Adding a negative amount at the low end also stays at -32768.
    ann.credit(-32768);
    EXPECT_EQ(ann.getBalance(), -32768);
}

struct Walk {
    const char* what;
    SquareId from;
    Count steps;
    bool penalty;
    // The MoveToken lines expected, in order.
    Lines walks;
    // What the balance should gain on top of 1500.
    Money salary;
    SquareId to;
    friend void PrintTo(const Walk& w, std::ostream* os) {
        *os << "{from " << w.from << ", " << w.steps << " squares" << (w.penalty ? " as a penalty" : "")
            << ", walks " << ::testing::PrintToString(w.walks) << ", salary " << w.salary << ", to " << w.to
            << "}";
    }
};

class WalkTest : public ::testing::TestWithParam<Walk> {};

TEST_P(WalkTest, MoveSplitsAWalkOverGoAndPaysTheSalaryBetweenTheTwoWalks) {
    const Walk& w = GetParam();
    TestGame game;
    Player& ann = game.addPlayer("Ann");
    game.place(ann, w.from);
    ann.move(w.steps, w.penalty);
    EXPECT_EQ(game.ui.linesStartingWith("MoveToken"), w.walks);
    EXPECT_EQ(ann.getBalance(), 1500 + w.salary);
    EXPECT_EQ(ann.getPosition(), w.to);
}

// OverGo traced: 37 plus 5 is 42, so one walk goes 37 to 39 and a second 0 to 2, with 200 paid. A
// penalty of 37 from 36 ends at 33 and pays no salary.
INSTANTIATE_TEST_SUITE_P(
    Board, WalkTest,
    ::testing::Values(
        Walk{"Forward", 5, 4, false, {"MoveToken(0,5,9)"}, 0, 9},
        Walk{"OverGo", 37, 5, false, {"MoveToken(0,37,39)", "MoveToken(0,0,2)"}, 200, 2},
        Walk{"OntoGo", 37, 3, false, {"MoveToken(0,37,39)", "MoveToken(0,0,0)"}, 200, 0},
        Walk{"OverGoAsAPenalty", 36, 37, true, {"MoveToken(0,36,39)", "MoveToken(0,0,33)"}, 0, 33},
        Walk{"NoSquareAtAll", 10, 0, true, {"MoveToken(0,10,10)"}, 0, 10},
        Walk{"AWholeRound", 12, 40, false, {"MoveToken(0,12,39)", "MoveToken(0,0,12)"}, 200, 12}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlayerTest, AWalkOverGoRedrawsTheSquareLeftAndPaysTheSalaryBetweenTheWalks) {
    game.place(ann, 37);
    ann.move(5, false);
    // The square left is redrawn before the walk, and the three salary lines come between the two
    // walks.
    EXPECT_EQ(game.ui.log,
              (Lines{"UpdateTurnPlaying(2)", "showCell(0000000,37)", "MoveToken(0,37,39)", "sound1(buy.wav)",
                     "showNegBalance(false)", "UpdatePlayers()", "MoveToken(0,0,2)"}));
}

TEST_F(PlayerTest, AComputersWalkEndsWithTheTurnButtonsDisabledAgain) {
    Player& bob = game.addPlayer("Bob", true);
    bob.move(3, false);
    // The turn buttons are updated both before and after the walk; the walk from 0 to 3 passes no
    // Go, so there are no money lines.
    EXPECT_EQ(game.ui.log, (Lines{"UpdateTurnPlaying(2)", "showCell(1000000,0)", "MoveToken(1,0,3)",
                                  "UpdateTurnPlaying(2)"}));
}

TEST_F(PlayerTest, GoingToJailFromPoliceWalksRoundOverGoWithoutTheSalary) {
    game.place(ann, 30);
    ann.goToJail();
    // From 30 the walk goes on over Go to 10, yet the balance stays 1500, so no salary is paid.
    EXPECT_EQ(game.ui.linesStartingWith("MoveToken"),
              (Lines{"MoveToken(0,30,39)", "MoveToken(0,0,0)", "MoveToken(0,0,10)"}));
    // The last two log lines show that the message and the sound come after all the walks.
    const Lines tail(game.ui.log.end() - 2, game.ui.log.end());
    EXPECT_EQ(tail, (Lines{"showInfo(Go to jail!)", "sound1(jailthere.wav)"}));
    EXPECT_EQ(ann.getBalance(), 1500);
    EXPECT_EQ(ann.getPosition(), 10);
    EXPECT_TRUE(ann.isInJail());
}

TEST_F(PlayerTest, GoingToJailFromBeforeTheJailWalksStraightThere) {
    game.place(ann, 7);
    ann.goToJail();
    EXPECT_EQ(game.ui.linesStartingWith("MoveToken"), (Lines{"MoveToken(0,7,10)"}));
    EXPECT_TRUE(ann.isInJail());
}

TEST_F(PlayerTest, TheThirdRollCountedInJailFreesThePlayer) {
    ann.goToJail();
    ann.incJailCount();
    EXPECT_EQ(ann.getJailCount(), 1);
    ann.incJailCount();
    EXPECT_EQ(ann.getJailCount(), 2);
    EXPECT_TRUE(ann.isInJail());
    ann.incJailCount();
    // The third counted roll resets the count to 0 as it frees her.
    EXPECT_EQ(ann.getJailCount(), 0);
    EXPECT_FALSE(ann.isInJail());
}

TEST_F(PlayerTest, PayingFiftyToLeaveJailTakesABalanceOfFifty) {
    ann.goToJail();
    game.setBalance(ann, 49);
    // At 49 the fee is refused without a single UI call, and she stays in jail.
    EXPECT_FALSE(ann.payJailFee());
    EXPECT_EQ(ann.getBalance(), 49);
    EXPECT_TRUE(ann.isInJail());
    EXPECT_TRUE(game.ui.log.empty());

    game.setBalance(ann, 50);
    EXPECT_TRUE(ann.payJailFee());
    EXPECT_EQ(ann.getBalance(), 0);
    EXPECT_FALSE(ann.isInJail());
    EXPECT_EQ(game.ui.log, (Lines{"sound1(pay.wav)", "showNegBalance(false)", "UpdatePlayers()"}));
}

TEST_F(PlayerTest, UsingTheCardToLeaveJailGivesItBackToTheDeck) {
    JflDeck& deck = game.board.getJflDeck();
    deck.setDrawPlace(1);
    // Drawing from place 1 gives the jail card, and applying it hands it to Ann.
    deck.drawCard().apply(ann);
    ASSERT_TRUE(ann.hasJailCard());
    ASSERT_FALSE(deck.isJailCardInDeck());
    ann.goToJail();
    ann.incJailCount();
    // The card frees her in the middle of her count and resets that count to 0.
    ann.useJailCard();
    EXPECT_FALSE(ann.hasJailCard());
    EXPECT_TRUE(deck.isJailCardInDeck());
    EXPECT_FALSE(ann.isInJail());
    EXPECT_EQ(ann.getJailCount(), 0);
}

}  // namespace
