/*
 * Tests the property rules: buying, building and selling hotels, mortgages and their cost, assets,
 * taxes and rent. RulesTest is TwoPlayerTest, with Ann and Bob at 1500 each. Its game sets up
 * ownership, mortgages, hotels and balances directly, so each rule can be checked alone. Many
 * tests compare the whole ui.log, which fixes the order of effects: a payment's sound, balance and
 * player-list lines come before the owner, hotel or mortgage marker is redrawn. Refused actions
 * log nothing and move no money, and every amount stays in the saturating Money range.
 */
#include <gtest/gtest.h>

#include "engine_game.h"
#include "position_setup.h"

using engine::Money;
using engine::placeCode;
using engine::Player;
using engine::SquareId;

namespace {

using Lines = std::vector<std::string>;

using RulesTest = TwoPlayerTest;

TEST_F(RulesTest, APropertyCanBeBoughtForExactlyTheBalanceButNotForMore) {
    game.setBalance(ann, 400);
    // Square 37 costs 400, so a balance of exactly 400 is enough; 39 costs 500 and square 2 can't
    // be bought.
    EXPECT_TRUE(ann.canBuy(37));
    EXPECT_FALSE(ann.canBuy(39));
    EXPECT_FALSE(ann.canBuy(2));
    game.give(bob, 5);
    // A property someone else owns can't be bought, even with the money for it.
    EXPECT_FALSE(ann.canBuy(5));
}

TEST_F(RulesTest, BuyingDebitsThePriceThenTakesOwnershipAndDrawsTheOwner) {
    game.place(ann, 37);
    ann.buyProperty();
    EXPECT_EQ(game.ui.log,
              (Lines{"sound1(pay.wav)", "showNegBalance(false)", "UpdatePlayers()", "showOwner(37)"}));
    EXPECT_EQ(game.prop(37).getOwner(), &ann);
    // 1500 minus the price of 400 leaves 1100; placeCode(8, 1) is the district place of square 37.
    EXPECT_EQ(ann.getBalance(), 1100);
    EXPECT_TRUE(ann.isOwned(placeCode(8, 1)));
}

// Buying what another player owns would leave his district table claiming the street.
TEST_F(RulesTest, BuyingAnOwnedPropertyDoesNothing) {
    game.give(bob, 37);
    game.place(ann, 37);
    ann.buyProperty();
    EXPECT_TRUE(game.ui.log.empty());
    EXPECT_EQ(game.prop(37).getOwner(), &bob);
    EXPECT_EQ(ann.getBalance(), 1500);
}

// Districts 1 and 8 have only two streets, so owning both streets is enough to build; their third
// places read as owned.
TEST_F(RulesTest, BothStreetsOfATwoStreetDistrictAllowBuilding) {
    for (SquareId squareId : {1, 3, 37, 39}) game.give(ann, squareId);
    for (SquareId squareId : {1, 3, 37, 39}) EXPECT_TRUE(ann.canBuild(squareId)) << squareId;
    EXPECT_TRUE(ann.isOwned(placeCode(1, 3)));
    EXPECT_TRUE(ann.isOwned(placeCode(8, 3)));
}

TEST_F(RulesTest, AskingAboutAnyDistrictMarksTheEmptyThirdPlacesOfTheTwoStreetDistricts) {
    EXPECT_FALSE(ann.isOwned(placeCode(1, 3)));
    // Asking about district 4 fills the third places of districts 1 and 8 as a side effect.
    EXPECT_FALSE(ann.ownsDistrict(4));
    EXPECT_TRUE(ann.isOwned(placeCode(1, 3)));
    EXPECT_TRUE(ann.isOwned(placeCode(8, 3)));
    game.give(ann, 3);
    // Street 3 alone is not district 1; only both 1 and 3 make it whole.
    EXPECT_FALSE(ann.ownsDistrict(1));
    game.give(ann, 1);
    EXPECT_TRUE(ann.ownsDistrict(1));
}

TEST_F(RulesTest, AMortgagedStreetCannotBeBuiltOnButTheRestOfItsDistrictCan) {
    for (SquareId squareId : {11, 13, 14}) game.give(ann, squareId);
    game.mortgage(13);
    EXPECT_TRUE(ann.canBuild(11));
    // Only the mortgaged street is refused; the unmortgaged streets of the district can still be
    // built on.
    EXPECT_FALSE(ann.canBuild(13));
    EXPECT_TRUE(ann.canBuild(14));
    EXPECT_FALSE(bob.canBuild(11));
}

// Four hotels go on 39 while 37 has none, so the rules don't make building even across the
// district.
TEST_F(RulesTest, BuildingNeedsTheHotelCostAndStopsAtFourWithoutEvenBuilding) {
    for (SquareId squareId : {37, 39}) game.give(ann, squareId);
    for (int i = 0; i < 4; ++i) ann.buildHotel(39);
    EXPECT_EQ(game.street(39).getHotelCount(), 4);
    EXPECT_EQ(game.street(37).getHotelCount(), 0);
    EXPECT_FALSE(ann.canBuild(39));
    game.ui.clear();
    ann.buildHotel(39);
    // A fifth build is refused and logs nothing at all.
    EXPECT_TRUE(game.ui.log.empty());
    game.setBalance(ann, 240);
    // A hotel on 37 costs 240: 240 is enough and 239 is not.
    EXPECT_TRUE(ann.canBuild(37));
    game.setBalance(ann, 239);
    EXPECT_FALSE(ann.canBuild(37));
}

TEST_F(RulesTest, BuildingAddsTheHotelDebitsItsCostAndRedrawsTheHotels) {
    for (SquareId squareId : {37, 39}) game.give(ann, squareId);
    game.place(bob, 39);
    ann.buildHotel(39);
    EXPECT_EQ(game.ui.log, (Lines{"showCell(0100000,39)", "sound1(pay.wav)", "showNegBalance(false)",
                                  "UpdatePlayers()", "showHotel(39)"}));
    // A hotel on 39 costs 300: 1500 minus 300 is 1200.
    EXPECT_EQ(ann.getBalance(), 1200);
}

TEST_F(RulesTest, SellingAHotelCreditsItsFullCost) {
    game.give(ann, 39);
    // With no hotels there is nothing to sell; Bob can't sell hotels on a street he doesn't own.
    EXPECT_FALSE(ann.canSellHotel(39));
    game.addHotels(39, 2);
    EXPECT_FALSE(bob.canSellHotel(39));
    ann.sellHotel(39);
    EXPECT_EQ(game.ui.log, (Lines{"showCell(0000000,39)", "sound1(buy.wav)", "showNegBalance(false)",
                                  "UpdatePlayers()", "showHotel(39)"}));
    // The full cost comes back: 1500 plus 300 is 1800, and one hotel is left.
    EXPECT_EQ(ann.getBalance(), 1800);
    EXPECT_EQ(game.street(39).getHotelCount(), 1);
}

TEST_F(RulesTest, AStreetWithAHotelCannotBeMortgagedButItsNeighbourCan) {
    for (SquareId squareId : {37, 39}) game.give(ann, squareId);
    game.addHotels(39, 1);
    EXPECT_FALSE(ann.canMortgage(39));
    EXPECT_TRUE(ann.canMortgage(37));
    EXPECT_FALSE(bob.canMortgage(37));
    game.give(ann, 5);
    game.mortgage(5);
    // A property already mortgaged can't be mortgaged again.
    EXPECT_FALSE(ann.canMortgage(5));
}

TEST_F(RulesTest, MortgagingCreditsHalfThePriceAndShowsTheMarker) {
    game.give(ann, 39);
    ann.mortgageProperty(39);
    EXPECT_EQ(game.ui.log,
              (Lines{"sound1(buy.wav)", "showNegBalance(false)", "UpdatePlayers()", "showMort(39)"}));
    // Half of 500 is 250, so the balance goes to 1750.
    EXPECT_EQ(ann.getBalance(), 1750);
    EXPECT_TRUE(game.prop(39).isMortgaged());
}

// Each call is refused: 39 is Bob's, 2 can't be bought and 5 is not Ann's.
TEST_F(RulesTest, RefusedHotelAndMortgageActionsMoveNoMoneyAndRedrawNothing) {
    game.give(bob, 39);
    ann.buildHotel(39);
    ann.sellHotel(39);
    ann.mortgageProperty(39);
    ann.unmortgageProperty(39);
    ann.mortgageProperty(2);
    ann.buildHotel(5);
    EXPECT_TRUE(game.ui.log.empty());
    EXPECT_EQ(ann.getBalance(), 1500);
}

struct UnmortgageCost {
    SquareId squareId;
    Money price;
    Money cost;
    friend void PrintTo(const UnmortgageCost& c, std::ostream* os) {
        *os << "{square " << c.squareId << ", price " << c.price << ", cost " << c.cost << "}";
    }
};

class UnmortgageCostTest : public RulesTest, public ::testing::WithParamInterface<UnmortgageCost> {};

// The cost is the mortgage value plus ten percent, rounded half to even; affording it is judged unrounded.
TEST_P(UnmortgageCostTest, LiftingAMortgageCostsTheValuePlusATenthRoundedHalfToEven) {
    const UnmortgageCost& c = GetParam();
    ASSERT_EQ(game.prop(c.squareId).getPrice(), c.price);
    game.give(ann, c.squareId);
    game.mortgage(c.squareId);
    // For price 150 the mortgage value is 75, and 75 plus a tenth is 82.5.
    const double exact = game.prop(c.squareId).getMortgageValue() * 1.1;
    // Truncating to Money sets the balance to 82 for 82.5.
    game.setBalance(ann, static_cast<Money>(exact));
    // A truncated balance is enough only when nothing was cut off, because affording is judged on
    // the unrounded cost.
    EXPECT_EQ(ann.canUnmortgage(c.squareId), exact == static_cast<Money>(exact));
    game.setBalance(ann, 1000);
    EXPECT_TRUE(ann.canUnmortgage(c.squareId));
    ann.unmortgageProperty(c.squareId);
    // The charge is rounded: 82.5 becomes 82.
    EXPECT_EQ(ann.getBalance(), 1000 - c.cost);
    EXPECT_FALSE(game.prop(c.squareId).isMortgaged());
    EXPECT_EQ(game.ui.log.back(), "showMort(" + std::to_string(c.squareId) + ")");
}

INSTANTIATE_TEST_SUITE_P(Prices, UnmortgageCostTest,
                         ::testing::Values(UnmortgageCost{9, 150, 82}, UnmortgageCost{14, 190, 105},
                                           UnmortgageCost{21, 250, 138}, UnmortgageCost{24, 270, 148},
                                           UnmortgageCost{32, 350, 193}, UnmortgageCost{39, 500, 275},
                                           UnmortgageCost{5, 300, 165}, UnmortgageCost{12, 200, 110}),
                         [](const auto& info) { return "Square" + std::to_string(info.param.squareId); });

// The charge would be 82, but 82 can't afford the unrounded 82.5; 83 can.
TEST_F(RulesTest, LiftingAMortgageOfOneHundredFiftyNeedsEightyThreeNotEightyTwo) {
    game.give(ann, 9);
    game.mortgage(9);
    game.setBalance(ann, 82);
    EXPECT_FALSE(ann.canUnmortgage(9));
    game.setBalance(ann, 83);
    EXPECT_TRUE(ann.canUnmortgage(9));
}

TEST_F(RulesTest, AssetsCountCashPricesHotelsAndHalfOfWhatIsMortgaged) {
    game.setBalance(ann, 1000);
    game.give(ann, 37);
    game.addHotels(37, 2);
    game.give(ann, 5);
    game.mortgage(5);
    game.give(bob, 39);
    // 1000 cash, plus 400 for 37, plus two hotels at 240, plus half of 300 for the mortgaged 5,
    // makes 2030; Bob's 39 adds nothing.
    EXPECT_EQ(ann.getAssets(), 2030);
}

TEST_F(RulesTest, AssetsAndAmountsMissingSaturateAtTheEndsOfTheMoneyRange) {
    game.setBalance(ann, 32000);
    game.give(ann, 39);
    game.addHotels(39, 4);
    // 32000 plus 500 plus four hotels at 300 would pass 32767, so it stops there.
    EXPECT_EQ(ann.getAssets(), 32767);
    game.setBalance(bob, -32000);
    game.place(bob, 39);
    // The rent with four hotels is 1250, so 1250 plus 32000 would be 33250, which stops at 32767.
    EXPECT_EQ(bob.missingRent(39), 32767);
}

class IncomeTaxTest : public RulesTest, public ::testing::WithParamInterface<std::pair<Money, Money>> {};

TEST_P(IncomeTaxTest, IncomeTaxIsATenthOfTheAssetsRoundedHalfToEvenAtMostTwoHundred) {
    // Cash is her only asset, so the balance stands for the assets.
    const auto [assets, tax] = GetParam();
    game.setBalance(ann, assets);
    game.place(ann, 4);
    ann.payRent();
    EXPECT_EQ(ann.getBalance(), assets - tax);
}

// 1005 gives 100.5, rounded to 100; 1995 gives 199.5, rounded to 200; 2500 gives 250, capped at
// 200.
INSTANTIATE_TEST_SUITE_P(Assets, IncomeTaxTest,
                         ::testing::Values(std::pair<Money, Money>{1005, 100},
                                           std::pair<Money, Money>{1500, 150},
                                           std::pair<Money, Money>{1995, 200},
                                           std::pair<Money, Money>{2500, 200}, std::pair<Money, Money>{0, 0}),
                         [](const auto& info) { return "Assets" + std::to_string(info.param.first); });

TEST_F(RulesTest, LuxuryTaxIsSeventyFiveAndGoesToNobody) {
    game.place(ann, 38);
    ann.payRent();
    // 1500 minus 75 is 1425; Bob's unchanged balance shows the tax goes to no player.
    EXPECT_EQ(ann.getBalance(), 1425);
    EXPECT_EQ(bob.getBalance(), 1500);
    EXPECT_EQ(game.ui.log, (Lines{"sound1(pay.wav)", "showNegBalance(false)", "UpdatePlayers()"}));
}

// A computer in debt would otherwise be paid by the income tax.
TEST_F(RulesTest, IncomeTaxOnNegativeAssetsIsNothing) {
    Player& cal = game.addPlayer("Cal", true);
    giveFirstTurn(game.board, game.random.generator, cal);
    game.setBalance(cal, -500);
    game.place(cal, 4);
    // The shortfall reports 500 from the debt, yet the payment takes nothing.
    EXPECT_EQ(cal.missingTax(4), 500);
    cal.payRent();
    EXPECT_EQ(cal.getBalance(), -500);
}

TEST_F(RulesTest, AHumanShortOfTheTaxIsToldWhatIsMissingAndNotCharged) {
    game.setBalance(ann, 60);
    game.place(ann, 38);
    // 75 minus 60 leaves 15 missing; a human who is short is not charged at all.
    EXPECT_EQ(ann.missingTax(38), 15);
    ann.payRent();
    EXPECT_EQ(ann.getBalance(), 60);
    game.setBalance(ann, 75);
    EXPECT_EQ(ann.missingTax(38), 0);
    ann.payRent();
    EXPECT_EQ(ann.getBalance(), 0);
}

TEST_F(RulesTest, RentOnGreenWithTwoHotelsIsFourHundredEightyAndAHumanWithThreeHundredMissesOneEighty) {
    game.give(bob, 37);
    game.addHotels(37, 2);
    game.setBalance(ann, 300);
    game.place(ann, 37);
    EXPECT_EQ(ann.getRentDue(), 480);
    // Rent is 480 and she has 300, so 180 is missing and nothing moves.
    EXPECT_EQ(ann.missingRent(37), 180);
    ann.payRent();
    EXPECT_EQ(ann.getBalance(), 300);
    EXPECT_EQ(bob.getBalance(), 1500);
    EXPECT_TRUE(game.ui.log.empty());
}

// Rent on 37 with no hotels is 40, which takes Ann to 0 and Bob to 1540; the debit lines come
// before the credit lines.
TEST_F(RulesTest, RentIsDebitedFromTheTenantThenCreditedToTheOwner) {
    game.give(bob, 37);
    game.setBalance(ann, 40);
    game.place(ann, 37);
    EXPECT_EQ(ann.missingRent(37), 0);
    ann.payRent();
    EXPECT_EQ(game.ui.log, (Lines{"sound1(pay.wav)", "showNegBalance(false)", "UpdatePlayers()",
                                  "sound1(buy.wav)", "showNegBalance(false)", "UpdatePlayers()"}));
    EXPECT_EQ(ann.getBalance(), 0);
    EXPECT_EQ(bob.getBalance(), 1540);
}

TEST_F(RulesTest, AComputerPaysTheRentEvenIntoDebt) {
    Player& cal = game.addPlayer("Cal", true);
    giveFirstTurn(game.board, game.random.generator, cal);
    game.give(bob, 39);
    game.addHotels(39, 4);
    game.place(cal, 39);
    cal.payRent();
    // Rent with four hotels on 39 is 1250: 1500 leaves 250, and 100 goes into debt at -1150.
    EXPECT_EQ(cal.getBalance(), 250);
    game.setBalance(cal, 100);
    cal.payRent();
    EXPECT_EQ(cal.getBalance(), -1150);
    // Bob gets both rents in full, even the one paid into debt.
    EXPECT_EQ(bob.getBalance(), 1500 + 2 * 1250);
}

TEST_F(RulesTest, RentOnAMortgagedPropertyIsNeverPaid) {
    Player& cal = game.addPlayer("Cal", true);
    game.give(bob, 39);
    game.mortgage(39);
    // Both a human and a computer are checked, since they pay by different rules.
    for (Player* tenant : {&ann, &cal}) {
        giveFirstTurn(game.board, game.random.generator, *tenant);
        game.place(*tenant, 39);
        tenant->payRent();
        EXPECT_EQ(tenant->getBalance(), 1500) << tenant->getName();
    }
    EXPECT_EQ(bob.getBalance(), 1500);
}

TEST_F(RulesTest, NothingIsMissingOnASquareOfTheOtherKind) {
    game.setBalance(ann, -100);
    // None of these squares takes rent or tax, so nothing is missing even with a negative balance.
    for (SquareId squareId : {0, 2, 10, 20, 30}) {
        EXPECT_EQ(ann.missingRent(squareId), 0) << squareId;
        EXPECT_EQ(ann.missingTax(squareId), 0) << squareId;
    }
    // Square 4 takes tax and 39 takes rent, so each query of the other kind also gives 0.
    EXPECT_EQ(ann.missingRent(4), 0);
    EXPECT_EQ(ann.missingTax(39), 0);
    EXPECT_TRUE(game.ui.log.empty());
}

TEST_F(RulesTest, GivingUpAStationOrUtilityLeavesTheDistrictTableAlone) {
    game.give(ann, 37);
    game.give(ann, 5);
    const bool before = ann.isOwned(placeCode(8, 1));
    // Forgetting the station 5 and the utility 12, which Ann doesn't own, leaves the district
    // entry unchanged.
    ann.forgetOwnership(*game.board.getSquare(5)->asProperty());
    ann.forgetOwnership(*game.board.getSquare(12)->asProperty());
    EXPECT_EQ(ann.isOwned(placeCode(8, 1)), before);
    ann.forgetOwnership(*game.board.getSquare(37)->asProperty());
    EXPECT_FALSE(ann.isOwned(placeCode(8, 1)));
    // Only Ann's district table is cleared; the square still names her as its owner.
    EXPECT_EQ(game.prop(37).getOwner(), &ann);
}

}  // namespace
