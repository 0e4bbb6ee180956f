/*
 * Checks property amounts, card display, landing and card modes against a TestGame's board,
 * reading each result from the Street or Property objects and from the recorded UI log.
 * StreetAmounts and ViewCase rows drive value-parameterised suites, so each row runs as its own
 * named test. The landing and viewing tests put a player on a square, or give it an owner, hotels
 * or a balance, before calling land or showCard. They then compare the mode the card is shown in
 * and the UI lines it produces.
 */
#include <gtest/gtest.h>

#include "engine_game.h"

using engine::Board;
using engine::CardMode;
using engine::Count;
using engine::Money;
using engine::Player;
using engine::Property;
using engine::Square;
using engine::SquareId;
using engine::Street;

namespace {

// One street's expected amounts; in every row below, the four hotel rents are 5, 12, 20 and 25
// times the plain rent, the hotel cost 6 times it and the mortgage value 5 times it.
struct StreetAmounts {
    SquareId squareId;
    Money rent;
    // Index k holds the rent with k + 1 hotels.
    Money withHotels[4];
    Money hotelCost;
    Money mortgage;
    // Lets gtest print a failing row readably instead of as raw bytes.
    friend void PrintTo(const StreetAmounts& a, std::ostream* os) {
        *os << "{square " << a.squareId << ", rent " << a.rent << ", with hotels " << a.withHotels[0] << " "
            << a.withHotels[1] << " " << a.withHotels[2] << " " << a.withHotels[3] << ", hotel cost "
            << a.hotelCost << ", mortgage " << a.mortgage << "}";
    }
};

class StreetAmountsTest : public ::testing::TestWithParam<StreetAmounts> {};

TEST_P(StreetAmountsTest, RentsHotelCostAndMortgageComeFromThePriceRoundedHalfToEven) {
    TestGame game;
    const StreetAmounts& row = GetParam();
    Street& street = game.street(row.squareId);
    EXPECT_EQ(street.getRent(), row.rent);
    for (Count hotels = 1; hotels <= 4; ++hotels)
        EXPECT_EQ(street.getRentWithHotels(hotels), row.withHotels[hotels - 1]);
    // Hotel counts outside 1..4 yield no rent rather than an error, at both ends of the range.
    EXPECT_EQ(street.getRentWithHotels(0), 0);
    EXPECT_EQ(street.getRentWithHotels(5), 0);
    EXPECT_EQ(street.getHotelCost(), row.hotelCost);
    EXPECT_EQ(street.getMortgageValue(), row.mortgage);
}

// Square 39's row, for example: rent 50, hotel rents 250, 600, 1000 and 1250, hotel cost 300 and
// mortgage 250, all matching the card values its street shows below.
INSTANTIATE_TEST_SUITE_P(Board, StreetAmountsTest,
                         ::testing::Values(StreetAmounts{39, 50, {250, 600, 1000, 1250}, 300, 250},
                                           StreetAmounts{1, 9, {45, 108, 180, 225}, 54, 45},
                                           StreetAmounts{6, 13, {65, 156, 260, 325}, 78, 65},
                                           StreetAmounts{9, 15, {75, 180, 300, 375}, 90, 75},
                                           StreetAmounts{21, 25, {125, 300, 500, 625}, 150, 125},
                                           StreetAmounts{29, 31, {155, 372, 620, 775}, 186, 155},
                                           StreetAmounts{37, 40, {200, 480, 800, 1000}, 240, 200},
                                           StreetAmounts{3, 10, {50, 120, 200, 250}, 60, 50},
                                           StreetAmounts{16, 21, {105, 252, 420, 525}, 126, 105},
                                           StreetAmounts{18, 22, {110, 264, 440, 550}, 132, 110}),
                         [](const auto& info) { return "Square" + std::to_string(info.param.squareId); });

TEST(Property, StationsAndUtilitiesHaveOneRentWhateverTheOwnerHolds) {
    TestGame game;
    Player& ann = game.addPlayer("Ann");
    // Giving Ann all four stations first shows the station rent does not grow with how many she
    // holds.
    for (SquareId station : {5, 15, 25, 35}) game.give(ann, station);
    for (SquareId station : {5, 15, 25, 35}) {
        EXPECT_EQ(game.board.getSquare(station)->getRent(), 30);
        EXPECT_EQ(game.prop(station).getMortgageValue(), 150);
    }
    for (SquareId utility : {12, 28}) {
        EXPECT_EQ(game.board.getSquare(utility)->getRent(), 20);
        EXPECT_EQ(game.prop(utility).getMortgageValue(), 100);
    }
}

TEST(Property, AMortgagedPropertyRentsForNothingButKeepsItsOtherAmounts) {
    TestGame game;
    // One street and one station are mortgaged, so both kinds of property are checked.
    game.mortgage(37);
    game.mortgage(5);
    EXPECT_EQ(game.street(37).getRent(), 0);
    // The property record's base rent drops to 0 as well, not only the street's own rent.
    EXPECT_EQ(game.prop(37).getBaseRent(), 0);
    EXPECT_EQ(game.board.getSquare(5)->getRent(), 0);
    // The hotel rent table ignores the mortgage: 480 is still 40 times 12.
    EXPECT_EQ(game.street(37).getRentWithHotels(2), 480);
    EXPECT_EQ(game.prop(37).getMortgageValue(), 200);
}

TEST(Property, AStreetsOwnRentCountsHotelsWhereThePropertyRecordGivesTheBaseRent) {
    TestGame game;
    game.addHotels(27, 2);
    Square* crescent = game.board.getSquare(27);
    // The street's rent counts its two hotels (30 times 12 gives 360), while the base rent on the
    // property record stays 30.
    EXPECT_EQ(crescent->getRent(), 360);
    EXPECT_EQ(crescent->asProperty()->getBaseRent(), 30);
}

TEST(Property, HotelsStayWithinNoneAndFourAndOnlyAChangeIsRedrawn) {
    TestGame game;
    Street& street = game.street(39);
    // Removing from zero leaves the count at 0 and redraws nothing.
    street.removeHotel();
    EXPECT_EQ(street.getHotelCount(), 0);
    EXPECT_TRUE(game.ui.log.empty());
    for (int i = 0; i < 4; ++i) street.addHotel();
    // Each of the four additions changes the count, so each is redrawn once.
    EXPECT_EQ(game.ui.log.size(), 4u);
    game.ui.clear();
    // A fifth hotel is refused: the count stays 4 and the log stays empty.
    street.addHotel();
    EXPECT_EQ(street.getHotelCount(), 4);
    EXPECT_TRUE(game.ui.log.empty());
}

TEST(Property, CardGroupCodesAreTheDistrictOrNineForStationsAndTenForUtilities) {
    TestGame game;
    Player& ann = game.addPlayer("Ann");
    // Pairs of square and expected card group: districts 1, 4 and 8, then 9 for a station and 10
    // for both utilities.
    const std::pair<SquareId, std::int16_t> cases[] = {{1, 1}, {19, 4}, {39, 8}, {25, 9}, {12, 10}, {28, 10}};
    for (auto [squareId, group] : cases) {
        CardMode mode = CardMode::View;
        game.board.getSquare(squareId)->asProperty()->showCard(ann, mode);
        EXPECT_EQ(game.ui.cardType, group) << squareId;
    }
}

TEST(Property, TheCardListsEightValuesForAStreetAndThreeForAStation) {
    TestGame game;
    Player& ann = game.addPlayer("Ann");
    CardMode mode = CardMode::View;
    game.board.getSquare(39)->asProperty()->showCard(ann, mode);
    game.board.getSquare(5)->asProperty()->showCard(ann, mode);
    // A street card lists 500, rent 50, the four hotel rents, mortgage 250 and hotel cost 300; a
    // station card lists only 300, rent 30 and mortgage 150.
    EXPECT_EQ(game.ui.log, (std::vector<std::string>{
                               "showInfoCard(39,8,[500 50 250 600 1000 1250 250 300],0,Ann,The Boulevard,)",
                               "showInfoCard(5,9,[300 30 150],0,Ann,Outremont,)"}));
}

class LandingTest : public TwoPlayerTest {
protected:
    // The player is placed before land is called, so the card is opened for the square he now
    // stands on.
    void landOn(SquareId squareId) {
        game.place(ann, squareId);
        game.board.getSquare(squareId)->land(ann);
    }
};

TEST_F(LandingTest, AnUnownedPropertyOpensTheBuyCardAndLeavesTheActionToDo) {
    landOn(37);
    EXPECT_EQ(withoutCardAmounts(game.ui.log),
              (std::vector<std::string>{"showCell(1000000,37)", "showInfoCard(37,8,[...],1,Ann,Green,)"}));
    // Opening the buy card (mode 1 in the log) leaves the decision pending, so the turn cannot end
    // yet.
    EXPECT_FALSE(ann.isActionDone());
}

TEST_F(LandingTest, AnotherPlayersPropertyOpensTheRentCardWhateverTheBalance) {
    game.give(bob, 5);
    // Even with a balance of -200 the rent card (mode 2) is opened, and the action stays pending.
    game.setBalance(ann, -200);
    landOn(5);
    EXPECT_EQ(game.ui.log.back(), "showInfoCard(5,9,[300 30 150],2,Ann,Outremont,)");
    EXPECT_FALSE(ann.isActionDone());
}

TEST_F(LandingTest, OnesOwnOrAMortgagedPropertyOpensNoCardAndCountsAsDone) {
    game.give(ann, 37);
    game.give(bob, 39);
    game.mortgage(39);
    for (SquareId squareId : {37, 39}) {
        // Reset before each landing, so each square must set the action done by itself.
        ann.setActionDone(false);
        landOn(squareId);
        EXPECT_EQ(game.ui.log.size(), 1u) << squareId;
        EXPECT_TRUE(ann.isActionDone()) << squareId;
    }
}

struct ViewCase {
    const char* what;
    SquareId squareId;
    // 0: nobody, 1: the viewer, 2: the other player.
    int owner;
    // Hotels added after ownership is given; 0 adds none.
    int hotels;
    Money viewerBalance;
    CardMode mode;
    const char* ownerName;
    // Prints the row without its what label, which already names the test.
    friend void PrintTo(const ViewCase& c, std::ostream* os) {
        *os << "{square " << c.squareId << ", owner " << c.owner << ", hotels " << c.hotels
            << ", viewer's balance " << c.viewerBalance << ", mode " << static_cast<int>(c.mode)
            << ", owner's name \"" << c.ownerName << "\"}";
    }
};

class ViewingCardTest : public ::testing::TestWithParam<ViewCase> {};

// A board click shows the card for viewing in mode 0, which becomes 3 for one's own property and 4 where an
// offer to buy may be made.
TEST_P(ViewingCardTest, TheModeAndOwnerFollowWhoOwnsItAndWhetherAnOfferIsPossible) {
    const ViewCase& c = GetParam();
    TestGame game;
    Player& ann = game.addPlayer("Ann");
    Player& bob = game.addPlayer("Bob");
    if (c.owner == 1) game.give(ann, c.squareId);
    if (c.owner == 2) game.give(bob, c.squareId);
    if (c.hotels) game.addHotels(c.squareId, c.hotels);
    game.setBalance(ann, c.viewerBalance);
    CardMode mode = CardMode::View;
    game.board.getSquare(c.squareId)->asProperty()->showCard(ann, mode);
    // showCard writes the chosen mode back through its reference argument as well as passing it to
    // the UI.
    EXPECT_EQ(mode, c.mode);
    EXPECT_EQ(game.ui.cardMode, c.mode);
    EXPECT_EQ(game.ui.cardOwner, c.ownerName);
}

// A balance of exactly 0 still allows an offer, while -1 or a single hotel on the street falls
// back to plain viewing.
INSTANTIATE_TEST_SUITE_P(Board, ViewingCardTest,
                         ::testing::Values(ViewCase{"Unowned", 39, 0, 0, 1500, CardMode::View, ""},
                                           ViewCase{"OwnStreet", 39, 1, 2, 1500, CardMode::Owner, "Ann"},
                                           ViewCase{"OthersStreet", 39, 2, 0, 0, CardMode::Offer, "Bob"},
                                           ViewCase{"OthersStation", 5, 2, 0, 1500, CardMode::Offer, "Bob"},
                                           ViewCase{"OthersStreetWithAHotel", 39, 2, 1, 1500, CardMode::View,
                                                    "Bob"},
                                           ViewCase{"ViewerInDebt", 39, 2, 0, -1, CardMode::View, "Bob"}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(LandingTest, TheCardOfTheSquareOneStandsOnIsForViewingOnceTheActionIsDone) {
    game.give(bob, 39);
    game.place(ann, 39);
    // Ann stands on Bob's street with the rent card open and her action not yet done.
    CardMode mode = CardMode::PayRent;
    game.board.getSquare(39)->asProperty()->showCard(ann, mode);
    // While the action is pending the PayRent mode is kept and no owner name is shown.
    EXPECT_EQ(game.ui.cardMode, CardMode::PayRent);
    EXPECT_EQ(game.ui.cardOwner, "");
    ann.setActionDone(true);
    game.board.getSquare(39)->asProperty()->showCard(ann, mode);
    // Once the action is done, the same call reopens the card as an offer, naming Bob as the
    // owner.
    EXPECT_EQ(game.ui.cardMode, CardMode::Offer);
    EXPECT_EQ(game.ui.cardOwner, "Bob");
}

}  // namespace
