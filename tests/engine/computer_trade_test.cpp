/*
 * Checks how the computer player picks a street to bid for and what it offers, by calling
 * offerTrades directly. The game has two computers, or a computer among humans. Each test queues
 * the draw that sets m; where no street is targeted, the draw is expected to stay in the script.
 * Offers are read from the seeTrade and amount lines of the UI log, and a completed trade from the
 * street's owner and both balances.
 */
#include <string>
#include <vector>

#include "computer_fixture.h"

using engine::ComputerPlayer;
using engine::Index;
using engine::Money;
using engine::SquareId;

namespace {

// What each player owns, whether Ann's ownsDistrict was first asked for all eight districts, and
// the single street expected in the seeTrade line.
struct TargetCase {
    const char* name;
    std::vector<SquareId> annOwns;
    std::vector<SquareId> bobOwns;
    bool annAskedAboutEveryDistrict;
    SquareId wanted;  // the street she bids for, or -1
    friend void PrintTo(const TargetCase& c, std::ostream* os) {
        *os << "{Ann owns " << ::testing::PrintToString(c.annOwns) << ", Bob owns "
            << ::testing::PrintToString(c.bobOwns)
            << (c.annAskedAboutEveryDistrict ? ", every district asked" : "") << ", wanted " << c.wanted
            << "}";
    }
};

class ComputerTargetTest : public ComputerFixture, public ::testing::WithParamInterface<TargetCase> {};

TEST_P(ComputerTargetTest, BidsOnlyForTheOneStreetThatCompletesADistrict) {
    const TargetCase& c = GetParam();
    for (SquareId squareId : c.annOwns) give(*ann, {squareId});
    for (SquareId squareId : c.bobOwns) give(*bob, {squareId});
    // Asking about any district marks the absent third street of districts 1 and 8 as owned.
    if (c.annAskedAboutEveryDistrict)
        for (int district = 1; district <= 8; ++district) ann->ownsDistrict(district);
    // m of 5 always makes an offer when there is a target, so a case without an offer shows there
    // was no target.
    pushOfferDraw(5);
    startWatching();

    ComputerPlayer(*ann).offerTrades();

    const std::vector<std::string> offers = ui.linesStartingWith("seeTrade(");
    // No target: no seeTrade line, and the draw is never taken.
    if (c.wanted < 0) {
        EXPECT_TRUE(offers.empty());
        EXPECT_EQ(random.generator.script.size(), 1u);
    } else {
        ASSERT_EQ(offers.size(), 1u);
        // rfind at position 0 is a prefix test: the offer must name the wanted street with Bob as
        // seller.
        EXPECT_EQ(offers[0].rfind("seeTrade(" + std::to_string(c.wanted) + ",Bob,", 0), 0u) << offers[0];
        EXPECT_EQ(game.prop(c.wanted).getOwner(), ann);
    }
}

// Districts 1 (streets 1 and 3) and 8 (37 and 39) are shown with two streets, district 6, 8, 9
// with three. Only the case lacking exactly one street bids; owning one of three, all three, or a
// whole district with none missing makes no offer.
INSTANTIATE_TEST_SUITE_P(
    Districts, ComputerTargetTest,
    ::testing::Values(TargetCase{"SaintAntoineWithoutSaintJacques", {1}, {3}, false, 3},
                      TargetCase{"GreenWithoutTheBoulevard", {37}, {39}, false, 39},
                      TargetCase{"AfterTheAbsentThirdStreetWasMarked", {1}, {3}, true, 3},
                      TargetCase{"BothStreetsOfTheFirstDistrict", {1, 3}, {37, 39}, true, -1},
                      TargetCase{"TwoOfThree", {6, 9}, {8}, false, 8},
                      TargetCase{"OneOfThree", {6}, {8, 9}, false, -1},
                      TargetCase{"AllThree", {6, 8, 9}, {1}, false, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The draw value m, the street bid for, and the offer expected for it.
struct OfferCase {
    int m;
    SquareId squareId;
    Money offer;
    friend void PrintTo(const OfferCase& c, std::ostream* os) {
        *os << "{m " << c.m << ", square " << c.squareId << ", offer " << c.offer << "}";
    }
};

class ComputerOfferTest : public ComputerFixture, public ::testing::WithParamInterface<OfferCase> {};

// 52.5% to 54.5% of the price, halves rounded to the even neighbour; a computer owner always accepts.
TEST_P(ComputerOfferTest, OffersAShareOfThePriceThatTheDrawSets) {
    const OfferCase& c = GetParam();
    // Ann gets the other street of the same district, 1 for 3 or 37 for 39, so the street Bob
    // holds is the only one she lacks.
    give(*ann, {static_cast<SquareId>(c.squareId == 3 ? 1 : 37)});
    give(*bob, {c.squareId});
    pushOfferDraw(c.m);
    startWatching();

    ComputerPlayer(*ann).offerTrades();

    EXPECT_EQ(count("amount(" + std::to_string(c.offer) + ")"), 1);
    EXPECT_EQ(game.prop(c.squareId).getOwner(), ann);
    EXPECT_EQ(ann->getBalance(), 1500 - c.offer);
    EXPECT_EQ(bob->getBalance(), 1500 + c.offer);
}

// m runs over 5 to 9, the draws that make an offer; each street gives its own row of offers,
// rising with m.
INSTANTIATE_TEST_SUITE_P(Prices, ComputerOfferTest,
                         ::testing::Values(OfferCase{5, 3, 52}, OfferCase{6, 3, 53}, OfferCase{7, 3, 54},
                                           OfferCase{8, 3, 54}, OfferCase{9, 3, 55}, OfferCase{5, 39, 262},
                                           OfferCase{6, 39, 265}, OfferCase{7, 39, 268},
                                           OfferCase{8, 39, 270}, OfferCase{9, 39, 272}),
                         [](const auto& info) {
                             // gtest case names may hold only letters, digits and underscores, so
                             // the name is built as M5Square3.
                             return "M" + std::to_string(info.param.m) + "Square" +
                                    std::to_string(info.param.squareId);
                         });

// Five draws, m of 0 to 4, are queued and the five calls take one each, so the draw is taken
// whenever a target exists; none of them logs a window call or moves street 3.
TEST_F(ComputerFixture, ADrawOfFourOrLessMakesNoOffer) {
    give(*ann, {1});
    give(*bob, {3});
    for (int m = 0; m <= 4; ++m) pushOfferDraw(m);
    startWatching();
    for (int m = 0; m <= 4; ++m) ComputerPlayer(*ann).offerTrades();
    EXPECT_TRUE(random.generator.script.empty());
    EXPECT_TRUE(ui.log.empty());
    EXPECT_EQ(game.prop(3).getOwner(), bob);
}

// Ann lacks 3 but nobody owns it, so there is no one to bid to and the draw stays queued.
TEST_F(ComputerFixture, AMissingStreetThatNobodyOwnsDrawsNothing) {
    give(*ann, {1});
    pushOfferDraw(9);
    startWatching();
    ComputerPlayer(*ann).offerTrades();
    EXPECT_EQ(random.generator.script.size(), 1u);
    EXPECT_TRUE(ui.log.empty());
}

// The card steps a user would take, then the computer owner's pause and answer, then one more pause.
TEST_F(ComputerFixture, AnOfferToAComputerOwnerGoesThroughTheCardsAndEndsWithAPause) {
    // The expected log opens the card for 3 in mode 4 with Bob named, clicks trade, sets 52, and
    // shows the owner's pause and acceptance. The deal and the new owner follow, with one last
    // pause at the end.
    give(*ann, {1});
    give(*bob, {3});
    pushOfferDraw(5);
    startWatching();
    ComputerPlayer(*ann).offerTrades();
    EXPECT_TRUE(
        loggedInOrder({"showInfoCard(3,1,[...],4,Ann,Saint-Jacques,Bob)", "trade_Click()", "amount(52)",
                       "tradingCard.computerThink()", "wantIt_Click()", "seeTrade(3,Bob,52)",
                       "tradingCard.computerThink()", "showOwner(3)", "tradingCard.computerThink()"}));
    EXPECT_EQ(ui.log.back(), "tradingCard.computerThink()");
}

class ComputerBiddingToAHumanTest : public ComputerAmongHumansTest {
protected:
    // Bob and Cid are human; Ann lacks only 3, which Bob holds, and m of 5 makes her offer 52.
    void SetUp() override {
        ComputerAmongHumansTest::SetUp();
        give(*ann, {1});
        give(*bob, {3});
        pushOfferDraw(5);
    }
};

// The offer dies with the computer's turn, so the turn waits for the human owner's answer.
TEST_F(ComputerBiddingToAHumanTest, AnOfferToAHumanOwnerLeavesTheTradingCardOpenForHisAnswer) {
    // With a human owner, the trade is left open: the last call waits on the trading card, one
    // computer pause is logged, and neither the street nor the money has moved.
    startWatching();
    ComputerPlayer(*ann).offerTrades();
    EXPECT_EQ(ui.log.back(), "tradingCard.awaitAnswer()");
    EXPECT_EQ(ui.log[ui.log.size() - 2], "seeTrade(3,Bob,52)");
    EXPECT_EQ(count("tradingCard.computerThink()"), 1);
    EXPECT_EQ(ui.tradeSeller, bob);
    EXPECT_EQ(ui.tradeBuyer, ann);
    EXPECT_EQ(game.prop(3).getOwner(), bob);
    EXPECT_EQ(ann->getBalance(), 1500);
}

// Standing on the street before acting there, the card is no viewing card: mode 0 and no owner's name.
TEST_F(ComputerBiddingToAHumanTest, StandingOnTheStreetItBidsForOpensTheCardInModeZero) {
    // Ann stands on 3 itself, so the card opens in mode 0 with an empty owner field, yet the offer
    // still goes to Bob.
    game.place(*ann, 3);
    startWatching();
    ComputerPlayer(*ann).offerTrades();
    EXPECT_TRUE(loggedInOrder({"showInfoCard(3,1,[...],0,Ann,Saint-Jacques,)", "seeTrade(3,Bob,52)"}));
}

TEST_F(ComputerFixture, TargetsAreBidForInAscendingOrderOfDistrict) {
    // The script is consumed in order: m of 9 for district 1, giving 55 on 3, then Bob's answer,
    // then m of 5 for district 8, giving 262 on 39. Giving 37 before 1 shows the order of giving
    // does not decide.
    give(*ann, {37, 1});
    give(*bob, {39, 3});
    pushOfferDraw(9);
    random.generator.push(0.5);  // Bob's answer to the first offer
    pushOfferDraw(5);
    startWatching();
    ComputerPlayer(*ann).offerTrades();
    EXPECT_EQ(ui.linesStartingWith("seeTrade("),
              (std::vector<std::string>{"seeTrade(3,Bob,55)", "seeTrade(39,Bob,262)"}));
}

}  // namespace
