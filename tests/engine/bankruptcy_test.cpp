/*
 * Tests what a player's bankruptcy does through TestGame, whose ui.log records each display call
 * in order. The fixture adds Cal to ann and bob, so one bankruptcy still leaves two players. The
 * tests cover who the creditor is, what a creditor or the bank receives, where the bankrupt player
 * stands, how the turn passes, and how the game ends. The log expectations pin the exact order of
 * display calls, so reordering the engine's updates fails them even when the final state is right.
 */
#include <gtest/gtest.h>

#include "engine_game.h"

using engine::JflDeck;
using engine::placeCode;
using engine::Player;
using engine::SquareId;

namespace {

using Lines = std::vector<std::string>;

class BankruptcyTest : public TwoPlayerTest {
protected:
    // A third player keeps the game going after one bankruptcy.
    Player& cal = game.addPlayer("Cal");

    // Ann owns Saint-Antoine, The Boulevard with 2 hotels and a mortgaged Outremont.
    void giveAnnHerEstate() {
        // Square 5 is a Metro in the board table, so her estate mixes streets and a station; only
        // 39 gets hotels.
        for (SquareId squareId : {1, 5, 39}) game.give(ann, squareId);
        game.addHotels(39, 2);
        game.mortgage(5);
    }
};

TEST_F(BankruptcyTest, TheCreditorIsTheOtherOwnerOfTheSquareWhateverItsMortgage) {
    game.give(bob, 37);
    game.give(ann, 39);
    game.place(ann, 37);
    EXPECT_EQ(ann.getCreditor(), &bob);
    game.mortgage(37);
    EXPECT_EQ(ann.getCreditor(), &bob);
    // Her own 39, the luxury tax on 38, and squares 2 and 12 all leave her without a creditor.
    for (SquareId squareId : {39, 38, 2, 12}) {
        game.place(ann, squareId);
        EXPECT_EQ(ann.getCreditor(), nullptr) << squareId;
    }
}

TEST_F(BankruptcyTest, ACreditorGetsEveryPropertyWithItsMortgageAndHotelsButNoCash) {
    giveAnnHerEstate();
    game.give(bob, 37);
    game.mortgage(37);
    // Standing on Bob's square, even mortgaged, makes Bob her creditor.
    game.place(ann, 37);
    // Her debt stays with her: Bob's 1500 afterwards shows no cash moved either way.
    game.setBalance(ann, -300);
    ann.declareBankruptcy();
    EXPECT_EQ(game.ui.log, (Lines{"showOwner(1)", "showOwner(1)", "showOwner(5)", "showOwner(5)",
                                  "showOwner(39)", "showOwner(39)", "showBankRupt()", "showCell(0000000,37)",
                                  "putAwayCards()", "UpdateTurnPlaying(0)", "showInJail()"}));
    for (SquareId squareId : {1, 5, 39}) EXPECT_EQ(game.prop(squareId).getOwner(), &bob) << squareId;
    EXPECT_TRUE(game.prop(5).isMortgaged());
    EXPECT_EQ(game.street(39).getHotelCount(), 2);
    EXPECT_TRUE(bob.isOwned(placeCode(1, 1)));
    EXPECT_TRUE(bob.isOwned(placeCode(8, 2)));
    EXPECT_FALSE(ann.isOwned(placeCode(1, 1)));
    EXPECT_FALSE(ann.isOwned(placeCode(8, 2)));
    EXPECT_EQ(ann.getBalance(), -300);
    EXPECT_EQ(bob.getBalance(), 1500);
    EXPECT_TRUE(ann.isBankrupt());
    EXPECT_EQ(ann.getPosition(), 0);
    EXPECT_EQ(game.board.getCurrentPlayer(), &bob);
}

TEST_F(BankruptcyTest, TheBankTakesEverythingBackUnmortgagedAndWithoutHotels) {
    giveAnnHerEstate();
    // Square 38 is the luxury tax and has no owner, so there is no creditor and the bank takes
    // everything.
    game.place(ann, 38);
    ann.declareBankruptcy();
    // On the bank's path each square is unmortgaged and stripped of hotels before it loses its
    // owner, and every change is displayed.
    EXPECT_EQ(game.ui.log,
              (Lines{"showMort(1)", "showHotel(1)", "showOwner(1)", "showMort(5)", "showOwner(5)",
                     "showMort(39)", "showCell(0000000,39)", "showCell(0000000,39)", "showHotel(39)",
                     "showOwner(39)", "showBankRupt()", "showCell(0000000,38)", "putAwayCards()",
                     "UpdateTurnPlaying(0)", "showInJail()"}));
    for (SquareId squareId : {1, 5, 39}) {
        EXPECT_EQ(game.prop(squareId).getOwner(), nullptr) << squareId;
        EXPECT_FALSE(game.prop(squareId).isMortgaged()) << squareId;
    }
    EXPECT_EQ(game.street(39).getHotelCount(), 0);
    EXPECT_FALSE(ann.isOwned(placeCode(8, 2)));
}

TEST_F(BankruptcyTest, StandingOnOnesOwnPropertyAlsoGivesEverythingToTheBank) {
    giveAnnHerEstate();
    // Her own square gives no creditor, as the first test shows, so this takes the bank's path
    // too.
    game.place(ann, 39);
    ann.declareBankruptcy();
    EXPECT_EQ(game.prop(39).getOwner(), nullptr);
    EXPECT_EQ(game.street(39).getHotelCount(), 0);
}

TEST_F(BankruptcyTest, ABankruptPlayerStandsOnGoKeepsHisJailCardAndTheDrawPassesOverIt) {
    JflDeck& deck = game.board.getJflDeck();
    // Drawing from place 1 and applying the card gives Ann the jail card, which she keeps through
    // the bankruptcy.
    deck.setDrawPlace(1);
    deck.drawCard().apply(ann);
    game.place(ann, 22);
    ann.declareBankruptcy();
    EXPECT_TRUE(ann.hasJailCard());
    EXPECT_EQ(ann.getPosition(), 0);
    game.board.getSquare(0)->display();
    EXPECT_EQ(game.ui.log.back(), "showCell(1110000,0)");
    // Forty draws go twice through the twenty-card deck, and the kept card's type never comes up.
    for (int draw = 0; draw < 40; ++draw) EXPECT_NE(deck.drawCard().getType(), 1);
}

TEST_F(BankruptcyTest, WithThreeLeftTheTurnPassesToTheNextPlayerWhoIsNotBankrupt) {
    // The first endTurn hands the turn to Bob; his bankruptcy then passes it to Cal, and later
    // turns skip him.
    game.board.endTurn();
    bob.declareBankruptcy();
    EXPECT_EQ(game.board.getCurrentPlayer(), &cal);
    game.board.endTurn();
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);
    game.board.endTurn();
    EXPECT_EQ(game.board.getCurrentPlayer(), &cal);
    EXPECT_FALSE(game.board.isGameOver());
}

// With only two players, one bankruptcy ends the game; afterwards turns and a second bankruptcy
// log nothing at all.
TEST(GameEnd, TheLastButOneBankruptcyHidesTheMainWindowShowsTheWinnerAndPlaysNoFurtherTurn) {
    TestGame game;
    Player& ann = game.addPlayer("Ann");
    // The second argument makes Cal the computer player, as the next test shows.
    game.addPlayer("Cal", true);
    ann.declareBankruptcy();
    EXPECT_EQ(game.ui.log, (Lines{"showBankRupt()", "showCell(1100000,0)", "mainWindow.visible(false)",
                                  "gameOver.show()"}));
    EXPECT_TRUE(game.board.isGameOver());
    EXPECT_FALSE(game.ui.mainVisible);
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);

    game.ui.clear();
    game.board.endTurn();
    game.board.playTurn();
    game.board.getPlayer(1)->declareBankruptcy();
    EXPECT_TRUE(game.ui.log.empty());
}

// The computer runs out of money inside his own turn: his bankruptcy passes the turn, and his turn ends there.
TEST(GameEnd, AComputerWhoGoesBankruptInHisTurnHandsItOnOnce) {
    TestGame game;
    Player& ann = game.addPlayer("Ann");
    Player& bob = game.addPlayer("Bob");
    Player& cal = game.addPlayer("Cal", true);
    game.give(bob, 39);
    game.addHotels(39, 4);
    game.place(cal, 37);
    game.setBalance(cal, 10);
    game.board.endTurn();
    game.ui.clear();
    // Bob's "End Turn" plays Cal's turn: a double onto The Boulevard with its four hotels.
    game.roll(1, 1);
    game.board.endTurn();
    EXPECT_TRUE(cal.isBankrupt());
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);
    // Exactly once each: the bankruptcy hands the turn on, and the end of his turn does not hand
    // it on again.
    EXPECT_EQ(game.ui.linesStartingWith("UpdateTurnPlaying(0)").size(), 1u);
    EXPECT_EQ(game.ui.linesStartingWith("showBankRupt()").size(), 1u);
    EXPECT_FALSE(game.board.isGameOver());
}

}  // namespace
