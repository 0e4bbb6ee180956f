/*
 * Covers dice rolls, turn order, the steps of a turn and End Turn, driving the board through
 * scripted draws and dice and reading the UI log. Dice faces come from a draw of 1..10000, and
 * shufflePlayers uses scripted picks to reorder and renumber players. TurnTest rolls for the
 * current human with playTurn and then calls endTurn, which either refuses with a message, keeps
 * the player after doubles, or passes the turn, skipping bankrupt players. When the next player is
 * the computer, its whole turn runs inside the human's End Turn before control returns.
 */
#include <gtest/gtest.h>

#include "engine_game.h"

using engine::Player;
using engine::PlayerId;

namespace {

using Lines = std::vector<std::string>;

TEST(Dice, AFaceIsTheDrawOfOneToTenThousandModuloSixPlusOne) {
    TestGame game;
    // Each pair is a draw and the face it gives: 9995 mod 6 is 5, giving 6; 9996 mod 6 is 0,
    // giving 1; 10000 mod 6 is 4, giving 5.
    const std::pair<int, int> cases[] = {{1, 2}, {5, 6}, {6, 1}, {9995, 6}, {9996, 1}, {10000, 5}};
    for (auto [draw, face] : cases) {
        game.random.generator.pushDraw10000(draw);
        game.board.getDie(0).roll();
        EXPECT_EQ(game.board.getDie(0).getValue(), face) << draw;
    }
}

TEST(Dice, TheLowestAndHighestNumbersOfTheGeneratorStayWithinTheFaces) {
    TestGame game;
    // The generator's lowest value gives face 2, the same as draw 1 in the table above.
    game.random.generator.push(0.0);
    game.board.getDie(1).roll();
    EXPECT_EQ(game.board.getDie(1).getValue(), 2);
    // A value just below 1 gives face 5, the same as draw 10000.
    game.random.generator.push(0.9999999999);
    game.board.getDie(1).roll();
    EXPECT_EQ(game.board.getDie(1).getValue(), 5);
}

// Each player draws a place in the new order; a place already taken passes to the next free one.
TEST(TurnOrder, ShufflePlayersGivesEachPlayerTheTurnHisDrawLandedOnAndRenumbersThem) {
    TestGame game;
    Player& ann = game.addPlayer("Ann");
    Player& bob = game.addPlayer("Bob");
    Player& cal = game.addPlayer("Cal");
    // The picks 2, 2 and 0 out of three give Cal the first turn, Ann the second and Bob the third,
    // as checked below.
    game.random.generator.pushPick(2, 3);
    game.random.generator.pushPick(2, 3);
    game.random.generator.pushPick(0, 3);
    game.board.shufflePlayers();
    EXPECT_EQ(game.board.getPlayer(0), &cal);
    EXPECT_EQ(game.board.getPlayer(1), &ann);
    EXPECT_EQ(game.board.getPlayer(2), &bob);
    EXPECT_EQ(cal.getId(), 0);
    EXPECT_EQ(ann.getId(), 1);
    EXPECT_EQ(bob.getId(), 2);
    // After the shuffle the first player in the new order is the current one.
    EXPECT_EQ(game.board.getCurrentPlayer(), &cal);
}

TEST(TurnOrder, EveryShuffleKeepsEachPlayerExactlyOnce) {
    TestGame game;
    std::vector<Player*> added;
    for (int i = 0; i < 6; ++i) added.push_back(&game.addPlayer("P" + std::to_string(i)));
    // Nothing is scripted here, so 50 shuffles with six players are checked for a permutation with
    // ids matching the new positions.
    for (int round = 0; round < 50; ++round) {
        game.board.shufflePlayers();
        std::vector<Player*> order;
        for (PlayerId k = 0; k < 6; ++k) {
            order.push_back(game.board.getPlayer(k));
            EXPECT_EQ(game.board.getPlayer(k)->getId(), k);
        }
        std::sort(order.begin(), order.end());
        std::vector<Player*> expected = added;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(order, expected);
    }
}

class TurnTest : public TwoPlayerTest {
protected:
    // Rolls for the current human, as "Roll Dice" does.
    void rollDice(int first, int second) {
        // The dice are scripted first, so playTurn rolls exactly these two faces.
        game.roll(first, second);
        game.board.playTurn();
    }
    Lines logSince(std::size_t start) const { return Lines(game.ui.log.begin() + start, game.ui.log.end()); }
};

TEST_F(TurnTest, AHumansTurnRollsShowsTheDiceWalksAndOpensTheCardOfTheSquare) {
    // 2 + 3 moves Ann from 0 to the unowned station 5, whose buy card opens in mode 1.
    rollDice(2, 3);
    EXPECT_EQ(
        withoutCardAmounts(game.ui.log),
        (Lines{"Showdice(2,3)", "UpdateTurnPlaying(2)", "showCell(0100000,0)", "MoveToken(0,0,5)",
               "showCell(1000000,5)", "showInfoCard(5,9,[...],1,Ann,Outremont,)", "UpdateTurnPlaying(1)"}));
    EXPECT_EQ(ann.getPosition(), 5);
    EXPECT_EQ(ann.getDoubleCount(), 0);
}

TEST_F(TurnTest, ADoubleIsAnnouncedAndThePlayerKeepsTheTurnAfterEndTurn) {
    // A double is announced before the dice are shown; 4 + 4 takes Ann to 8.
    rollDice(4, 4);
    EXPECT_EQ(game.ui.log.front(), "showInfo(Ann, you have rolled doubles, go again!)");
    EXPECT_EQ(game.ui.log[1], "Showdice(4,4)");
    EXPECT_EQ(ann.getPosition(), 8);
    // Ann buys and finishes her action so that End Turn is accepted and the double keeps her
    // playing.
    ann.buyProperty();
    ann.setActionDone(true);
    game.ui.clear();
    game.board.endTurn();
    EXPECT_EQ(game.ui.log, (Lines{"putAwayCards()", "UpdateTurnPlaying(0)", "showInJail()"}));
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);
    // The square he starts his next roll on was dealt with when he came to it.
    EXPECT_TRUE(ann.isActionDone());
}

TEST_F(TurnTest, ThreeDoublesSoundTheSirenSendThePlayerToJailAndPassTheTurn) {
    // The first two doubles each end with Ann keeping the turn; only the third roll's log is
    // compared below.
    rollDice(5, 5);
    game.board.endTurn();
    rollDice(5, 5);
    game.board.endTurn();
    const std::size_t third = game.ui.log.size();
    rollDice(5, 5);
    EXPECT_EQ(
        logSince(third),
        (Lines{"showInfo(Ann, you have rolled doubles, go again!)",
               "showInfo(Ann, you have rolled three doubles, go to jail!)", "sound2(newpolice.wav)",
               "UpdateTurnPlaying(2)", "showCell(0000000,20)", "MoveToken(0,20,39)", "MoveToken(0,0,0)",
               "UpdateTurnPlaying(2)", "showCell(0100000,0)", "MoveToken(0,0,10)", "showInfo(Go to jail!)",
               "sound1(jailthere.wav)", "Showdice(5,5)", "showCell(1000000,10)", "UpdateTurnPlaying(1)"}));
    EXPECT_TRUE(ann.isInJail());
    // The count stays at 3 until the turn passes, then drops to 0.
    EXPECT_EQ(ann.getDoubleCount(), 3);

    const std::size_t ending = game.ui.log.size();
    game.board.endTurn();
    // The turn passes twice: to Ann again after her double, then on from the jail.
    EXPECT_EQ(logSince(ending), (Lines{"putAwayCards()", "putAwayCards()", "UpdateTurnPlaying(0)",
                                       "showInJail()", "showInJail()"}));
    EXPECT_EQ(game.board.getCurrentPlayer(), &bob);
    EXPECT_EQ(ann.getDoubleCount(), 0);
    EXPECT_TRUE(ann.isActionDone());

    // Bob's turn passes back to Ann, who is still in jail with no doubles counted.
    rollDice(1, 2);
    bob.setActionDone(true);
    game.board.endTurn();
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);
    EXPECT_TRUE(ann.isInJail());
    EXPECT_EQ(ann.getDoubleCount(), 0);
}

TEST_F(TurnTest, ARollWithoutADoubleInJailCountsAndTheThirdReleasesAndMoves) {
    ann.goToJail();
    game.ui.clear();
    // A non-double in jail shows the dice but leaves Ann at 10 and counts the failed try.
    rollDice(1, 2);
    EXPECT_EQ(game.ui.log, (Lines{"showInfo(Ann, no doubles, stay in jail!)", "UpdateTurnPlaying(1)",
                                  "Showdice(1,2)", "showCell(1000000,10)", "UpdateTurnPlaying(1)"}));
    EXPECT_EQ(ann.getJailCount(), 1);
    EXPECT_EQ(ann.getPosition(), 10);
    rollDice(1, 2);
    EXPECT_EQ(ann.getJailCount(), 2);
    EXPECT_TRUE(ann.isInJail());
    game.ui.clear();
    // The third failed try still shows the stay message first, then frees her and moves her 3 + 5
    // = 8 squares to 18.
    rollDice(3, 5);
    EXPECT_EQ(game.ui.log.front(), "showInfo(Ann, no doubles, stay in jail!)");
    EXPECT_FALSE(ann.isInJail());
    EXPECT_EQ(ann.getJailCount(), 0);
    EXPECT_EQ(ann.getPosition(), 18);
}

TEST_F(TurnTest, ADoubleInJailReleasesMovesAndGivesAnotherTurn) {
    ann.goToJail();
    game.ui.clear();
    // 3 + 3 frees Ann and moves her from 10 to 16, and as a double she keeps the turn.
    rollDice(3, 3);
    EXPECT_EQ(game.ui.log[0], "showInfo(Ann, you have rolled doubles, go again!)");
    EXPECT_EQ(game.ui.log[1], "showInfo(Good JobAnn, you can now get out of jail!)");
    EXPECT_EQ(game.ui.log[2], "Showdice(3,3)");
    EXPECT_FALSE(ann.isInJail());
    EXPECT_EQ(ann.getPosition(), 16);
    ann.setActionDone(true);
    game.board.endTurn();
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);
}

TEST_F(TurnTest, EndTurnBeforeDecidingOnAnUnboughtStreetRefusesAndOpensItsCardAgain) {
    // 1 + 2 lands on unbought street 3, so End Turn reopens its buy card instead of passing the
    // turn.
    rollDice(1, 2);
    game.ui.clear();
    game.board.endTurn();
    EXPECT_EQ(withoutCardAmounts(game.ui.log),
              (Lines{"showInfo(You must do something before you end your turn)", "showCell(1000000,3)",
                     "showInfoCard(3,1,[...],1,Ann,Saint-Jacques,)", "showInJail()"}));
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);
}

TEST_F(TurnTest, EndTurnBeforePayingTheTaxRefusesAndOpensTheTaxCardAgain) {
    // 1 + 3 lands on the tax square 4 of 200, whose card is reopened until it is paid.
    rollDice(1, 3);
    game.ui.clear();
    game.board.endTurn();
    EXPECT_EQ(game.ui.log, (Lines{"showInfo(You must do something before you end your turn)",
                                  "showTaxCard(4,Ann,200,1)", "showCell(1000000,4)", "showInJail()"}));
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);
}

TEST_F(TurnTest, EndTurnWithANegativeBalanceRefusesUntilMoneyIsMade) {
    game.setBalance(ann, -10);
    game.board.endTurn();
    EXPECT_EQ(game.ui.log, (Lines{"showInfo(You must make money first)", "showInJail()"}));
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);
    // A balance of exactly 0 is enough for End Turn to pass to Bob.
    game.setBalance(ann, 0);
    game.board.endTurn();
    EXPECT_EQ(game.board.getCurrentPlayer(), &bob);
}

TEST(TurnOrder, BankruptPlayersAreSkipped) {
    TestGame game;
    for (const char* name : {"P0", "P1", "P2", "P3"}) game.addPlayer(name);
    std::vector<PlayerId> turns;
    auto endTurn = [&] {
        game.board.endTurn();
        turns.push_back(game.board.getCurrentPlayer()->getId());
    };
    endTurn();
    endTurn();
    // Player 2 is current when he goes bankrupt, and the turn passes on at once to player 3.
    game.board.getPlayer(2)->declareBankruptcy();
    turns.push_back(game.board.getCurrentPlayer()->getId());
    endTurn();
    endTurn();
    endTurn();
    // After 3, 0 and 1, the next End Turn goes to 3, skipping bankrupt player 2.
    EXPECT_EQ(turns, (std::vector<PlayerId>{1, 2, 3, 0, 1, 3}));
}

// The computer's steps and the end of his turn run inside the human's "End Turn".
TEST_F(TurnTest, AfterAHumansEndTurnTheComputersWholeTurnRunsAndTheHumanCanRoll) {
    Player& cal = game.addPlayer("Cal", true);
    game.board.endTurn();
    ASSERT_EQ(game.board.getCurrentPlayer(), &bob);
    game.ui.clear();
    // Bob's End Turn rolls nothing, so these scripted dice are the ones Cal's own roll consumes.
    game.roll(1, 2);
    game.board.endTurn();
    const Lines expected{"putAwayCards()",
                         "UpdateTurnPlaying(2)",
                         "sound1(DICEROLL.wav)",
                         "Showdice(1,2)",
                         "UpdateTurnPlaying(2)",
                         "showCell(1100000,0)",
                         "MoveToken(2,0,3)",
                         "UpdateTurnPlaying(2)",
                         "showCell(0010000,3)",
                         "showInfoCard(3,1,[...],1,Cal,Saint-Jacques,)",
                         "propertyCard.computerThink()",
                         "sound1(BUY.wav)",
                         "sound1(pay.wav)",
                         "showNegBalance(false)",
                         "UpdatePlayers()",
                         "showOwner(3)",
                         "putAwayCards()",
                         "UpdateTurnPlaying(0)",
                         "showInJail()",
                         "showInJail()"};
    EXPECT_EQ(withoutCardAmounts(game.ui.log), expected);
    // Cal moves to 3, buys it and ends his turn, all within Bob's single End Turn, leaving Ann to
    // roll.
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);
    EXPECT_EQ(cal.getPosition(), 3);
    EXPECT_EQ(game.ui.turnPlaying, 0);
}

}  // namespace
