/*
 * Exercises buying a property from another player, through the offer path for a computer or a
 * human owner and through doTrade for a completed sale. Offers to the computer owner Cal are
 * settled by one scripted draw out of 10000 compared with the offer's share of the price. A sale
 * then moves the property and the money in a fixed order of UI calls. The parameterised suites
 * also cover sales refused because a balance would leave -32768..32767, and trading cards acted on
 * after their situation has changed, which must leave the log, balances and owner untouched.
 */
#include <gtest/gtest.h>

#include "engine_game.h"

using engine::Money;
using engine::placeCode;
using engine::Player;
using engine::Property;
using engine::SquareId;

namespace {

using Lines = std::vector<std::string>;

class TradeTest : public TwoPlayerTest {
protected:
    // The second argument makes Cal a computer player, so offers to him are answered at once
    // instead of waiting for a human.
    Player& cal = game.addPlayer("Cal", true);
};

// One offer to Cal and whether it is expected to go through.
struct Offer {
    const char* what;
    SquareId squareId;
    Money amount;
    // The owner's draw, 1..10000; the offer stands when its last digit is within the limit.
    int draw;
    // Expected outcome: true moves the property and the amount, false leaves both players as they
    // were.
    bool accepted;
    friend void PrintTo(const Offer& o, std::ostream* os) {
        *os << "{square " << o.squareId << ", amount " << o.amount << ", draw " << o.draw
            << (o.accepted ? ", accepted}" : ", refused}");
    }
};

class ComputerOwnerTest : public TradeTest, public ::testing::WithParamInterface<Offer> {};

// Above half the price an offer always stands; at half or below only when the draw ends in 0.
TEST_P(ComputerOwnerTest, AComputerOwnerAnswersAfterItsPauseByTheRatioOfOfferToPrice) {
    const Offer& o = GetParam();
    game.give(cal, o.squareId);
    // Exactly one draw is scripted; the owner's answer consumes it.
    game.random.generator.pushDraw10000(o.draw);
    ann.offerTrade(o.squareId, o.amount);
    // The offer is first shown, then the computer's pause, before any transfer.
    EXPECT_EQ(game.ui.log[0],
              "seeTrade(" + std::to_string(o.squareId) + ",Cal," + std::to_string(o.amount) + ")");
    EXPECT_EQ(game.ui.log[1], "tradingCard.computerThink()");
    EXPECT_EQ(game.prop(o.squareId).getOwner(), o.accepted ? &ann : &cal);
    EXPECT_EQ(ann.getBalance(), o.accepted ? 1500 - o.amount : 1500);
    EXPECT_EQ(cal.getBalance(), o.accepted ? 1500 + o.amount : 1500);
    // The draw is consumed even when the amount alone decides, as for offers above half the price.
    EXPECT_TRUE(game.random.generator.script.empty());
}

// Station 5 costs 300, so half is 150: 151 passes with any draw, 150 or 0 needs a draw ending in 0
// (10 or 10000), and 1000 for square 1 is far above its price.
INSTANTIATE_TEST_SUITE_P(Offers, ComputerOwnerTest,
                         ::testing::Values(Offer{"JustAboveHalfWithTheWorstDraw", 5, 151, 9, true},
                                           Offer{"JustAboveHalfWithAnotherDraw", 5, 151, 4444, true},
                                           Offer{"HalfWithADrawEndingInZero", 5, 150, 10, true},
                                           Offer{"HalfWithADrawEndingInOne", 5, 150, 1, false},
                                           Offer{"HalfWithADrawEndingInNine", 5, 150, 9999, false},
                                           Offer{"NothingWithADrawOfTenThousand", 5, 0, 10000, true},
                                           Offer{"NothingWithADrawEndingInFive", 5, 0, 5, false},
                                           Offer{"FarAboveThePrice", 1, 1000, 9, true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(TradeTest, AnAcceptedOfferMovesTheStreetAndTheMoneyInOrder) {
    game.give(cal, 39);
    // Draw 1 does not end in 0, but 300 is above half of 500, so the offer stands.
    game.random.generator.pushDraw10000(1);
    ann.offerTrade(39, 300);
    // The buyer's payment and update come before the seller's, and the new owner is shown last.
    EXPECT_EQ(game.ui.log, (Lines{"seeTrade(39,Cal,300)", "tradingCard.computerThink()", "sound1(buy.wav)",
                                  "showNegBalance(false)", "UpdatePlayers()", "sound1(pay.wav)",
                                  "showNegBalance(false)", "UpdatePlayers()", "showOwner(39)"}));
    // placeCode(8, 2) is the code isOwned uses for square 39 in this test; ownership leaves Cal
    // and reaches Ann.
    EXPECT_TRUE(ann.isOwned(placeCode(8, 2)));
    EXPECT_FALSE(cal.isOwned(placeCode(8, 2)));
}

TEST_F(TradeTest, AnOfferToAHumanOwnerOnlyShowsItToHim) {
    game.give(bob, 39);
    ann.offerTrade(39, 300);
    EXPECT_EQ(game.ui.log, (Lines{"seeTrade(39,Bob,300)"}));
    EXPECT_EQ(game.prop(39).getOwner(), &bob);
    EXPECT_TRUE(game.random.generator.script.empty());
}

TEST_F(TradeTest, ASaleKeepsTheMortgageAndHotelsAndMayLeaveTheBuyerInDebt) {
    game.give(bob, 37);
    game.give(bob, 39);
    game.addHotels(39, 2);
    game.mortgage(37);
    game.give(ann, 1);
    game.give(ann, 3);
    // Ann pays 1400 and then 200 from 1500, ending at -100; Bob ends at 1500 + 1600 = 3100.
    ann.doTrade(39, 1400);
    ann.doTrade(37, 200);
    EXPECT_EQ(game.prop(39).getOwner(), &ann);
    EXPECT_EQ(game.street(39).getHotelCount(), 2);
    EXPECT_TRUE(game.prop(37).isMortgaged());
    EXPECT_EQ(ann.getBalance(), -100);
    // The sale goes through despite the debt, and the negative balance is flagged on screen.
    EXPECT_TRUE(game.ui.contains("showNegBalance(true)"));
    EXPECT_EQ(bob.getBalance(), 3100);
    // A balance of 1000 is restored so that only the properties decide canBuild.
    game.setBalance(ann, 1000);
    EXPECT_TRUE(ann.canBuild(39));
    // The mortgaged street 37 cannot be built on, while 39 with its two hotels still can.
    EXPECT_FALSE(ann.canBuild(37));
}

struct SaleAtTheLimit {
    const char* what;
    Money buyerBalance;
    Money sellerBalance;
    Money amount;
    bool sold;
};

class SaleAtTheLimitTest : public TradeTest, public ::testing::WithParamInterface<SaleAtTheLimit> {};

// Balances saturate at -32768 and 32767; a sale either balance cannot take in full would destroy money.
TEST_P(SaleAtTheLimitTest, ASaleGoesThroughOnlyWhenBothBalancesTakeTheAmountInFull) {
    const SaleAtTheLimit& c = GetParam();
    game.give(bob, 39);
    game.setBalance(ann, c.buyerBalance);
    game.setBalance(bob, c.sellerBalance);

    // Either the whole sale happens or nothing does; no partial transfer is expected.
    ann.doTrade(39, c.amount);

    EXPECT_EQ(game.prop(39).getOwner(), c.sold ? &ann : &bob);
    EXPECT_EQ(ann.getBalance(), c.sold ? c.buyerBalance - c.amount : c.buyerBalance);
    EXPECT_EQ(bob.getBalance(), c.sold ? c.sellerBalance + c.amount : c.sellerBalance);
    // A refused sale produces only the refusal message, with no sounds or updates.
    if (!c.sold) {
        EXPECT_EQ(game.ui.log,
                  (Lines{"showInfo(Sale refused: a balance cannot go below -32768 or above 32767)"}));
    }
}

// Worked limits: 32000 + 767 = 32767 fits but 768 overflows; -32000 - 768 = -32768 fits but 769
// underflows; 1500 + 32767 overflows for the seller.
INSTANTIATE_TEST_SUITE_P(
    Limits, SaleAtTheLimitTest,
    ::testing::Values(SaleAtTheLimit{"TheLargestAmountToASellerWithTheStartingMoney", 1500, 1500, 32767,
                                     false},
                      SaleAtTheLimit{"SellerReachesTheTopExactly", 1500, 32000, 767, true},
                      SaleAtTheLimit{"SellerWouldPassTheTop", 1500, 32000, 768, false},
                      SaleAtTheLimit{"BuyerReachesTheBottomExactly", -32000, 1500, 768, true},
                      SaleAtTheLimit{"BuyerWouldPassTheBottom", -32000, 1500, 769, false}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(TradeTest, AComputerOwnerWhoAcceptsASaleItCannotTakeKeepsItsStreet) {
    game.give(cal, 39);
    // Draw 1 would refuse a low offer, but 32767 is far above half the price, so Cal accepts and
    // the limit check then refuses.
    game.random.generator.pushDraw10000(1);
    ann.offerTrade(39, 32767);
    EXPECT_EQ(game.prop(39).getOwner(), &cal);
    EXPECT_EQ(ann.getBalance(), 1500);
    EXPECT_EQ(cal.getBalance(), 1500);
    EXPECT_TRUE(game.ui.contains("showInfo(Sale refused: a balance cannot go below -32768 or above 32767)"));
}

struct StaleTrade {
    const char* what;
    SquareId squareId;
    Money amount;
    // Sets up the game and returns the buyer; the game starts with Ann (current), Bob and Cal.
    Player* (*arrange)(TestGame& game);
    friend void PrintTo(const StaleTrade& c, std::ostream* os) {
        *os << "{square " << c.squareId << ", amount " << c.amount << "}";
    }
};

class StaleTradeTest : public ::testing::TestWithParam<StaleTrade> {};

// A trading card can outlive the situation it was opened in; acting on it then must change nothing.
TEST_P(StaleTradeTest, IsRefusedWithNothingChanged) {
    const StaleTrade& c = GetParam();
    TestGame game;
    for (const char* name : {"Ann", "Bob", "Cal"}) game.addPlayer(name);
    Player* buyer = c.arrange(game);
    // Clearing after setup means any line logged afterwards comes from the trade calls alone.
    game.ui.clear();
    const Property* prop = game.board.getSquare(c.squareId)->asProperty();
    // Square 2 is not a property, so there is no owner to compare and the owner check is skipped.
    const Player* ownerBefore = prop ? prop->getOwner() : nullptr;
    const Money balanceBefore = buyer->getBalance();
    // Both entry points are tried, the direct sale and the offer, and neither may log or move
    // money.
    buyer->doTrade(c.squareId, c.amount);
    buyer->offerTrade(c.squareId, c.amount);
    EXPECT_TRUE(game.ui.log.empty());
    EXPECT_EQ(buyer->getBalance(), balanceBefore);
    if (prop) {
        EXPECT_EQ(prop->getOwner(), ownerBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Trades, StaleTradeTest,
    ::testing::Values(StaleTrade{"NobodyOwnsIt", 39, 100, [](TestGame& g) { return &g.player0(); }},
                      StaleTrade{"TheBuyerOwnsIt", 39, 100,
                                 [](TestGame& g) {
                                     g.give(g.player0(), 39);
                                     return &g.player0();
                                 }},
                      StaleTrade{"NotAProperty", 2, 100, [](TestGame& g) { return &g.player0(); }},
                      StaleTrade{"ANegativeAmount", 39, -5,
                                 [](TestGame& g) {
                                     g.give(g.player1(), 39);
                                     return &g.player0();
                                 }},
                      StaleTrade{"TheBuyerWentBankrupt", 39, 100,
                                 [](TestGame& g) {
                                     g.give(g.player1(), 39);
                                     // Bankruptcy is declared after Bob gets 39, so the buyer is
                                     // the one out of the game.
                                     g.player0().declareBankruptcy();
                                     return &g.player0();
                                 }},
                      StaleTrade{"TheSellerIsBankrupt", 39, 100,
                                 [](TestGame& g) {
                                     // Ann goes bankrupt first and then receives 39, so the seller
                                     // is out of the game when Bob buys.
                                     g.player0().declareBankruptcy();
                                     g.give(g.player0(), 39);
                                     return &g.player1();
                                 }},
                      StaleTrade{"TheBuyerIsOfAnEarlierGame", 39, 100,
                                 [](TestGame& g) {
                                     Player* old = &g.player0();
                                     // After init the board starts a new game; Ann's Player object
                                     // is kept but belongs to the previous one, while Eve owns 39
                                     // now.
                                     g.board.init();
                                     g.addPlayer("Dan");
                                     g.give(g.addPlayer("Eve"), 39);
                                     return old;
                                 }},
                      StaleTrade{"TheSellerIsOfAnEarlierGame", 39, 100,
                                 [](TestGame& g) {
                                     Player* old = &g.player1();
                                     g.board.init();
                                     // The old Bob takes ownership on the new board, so the seller
                                     // is not among the new game's players.
                                     old->takeOwnership(*g.board.getSquare(39)->asProperty());
                                     return &g.addPlayer("Dan");
                                 }},
                      StaleTrade{"TheGameIsOver", 39, 100,
                                 [](TestGame& g) {
                                     g.give(g.player1(), 39);
                                     // The game is finished after Bob owns 39, so no trade may
                                     // follow.
                                     g.board.finishGame();
                                     return &g.player0();
                                 }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
