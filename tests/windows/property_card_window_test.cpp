// The property card in each of its modes, on positions set up through the engine.
#include <QStringList>
#include <ostream>

#include "card_fixture.h"
#include "windows/property_card_window.h"
#include "windows/trading_card_window.h"

namespace windows {

using engine::Money;
using engine::Player;
using engine::SquareId;

namespace {
// Object names of the card's buttons. The expected lists in these tests name buttons in this same
// order.
const QStringList kButtons{"buy",        "forget",     "payRent", "buyHotel", "sellHotel", "Mortgage_0",
                           "Mortgage_1", "Unmortgage", "Ok_0",    "Ok_1",     "trade"};

// The twelve face images, Image1_0 to Image1_11, of which a card shows one.
QStringList faceNames() {
    QStringList names;
    for (int i = 0; i < 12; ++i) names << QStringLiteral("Image1_%1").arg(i);
    return names;
}
}  // namespace

class PropertyCardWindowTest : public CardFixture {
protected:
    PropertyCardWindow& card() { return windows.propertyCard(); }

    QStringList shownButtons() { return shownOf(card(), kButtons); }
    QStringList usableButtons() { return shownOf(card(), kButtons, true); }
    QStringList shownFaces() { return shownOf(card(), faceNames()); }
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid throughout the labelText call.
    QString label(int number) {
        return labelText(card(), QStringLiteral("Label%1").arg(number).toLatin1().constData());
    }
};

TEST_F(PropertyCardWindowTest, HumanWhoCanAffordAnUnownedStreetBuysItFromTheCard) {
    land(*ann, kSaintPaul);
    ASSERT_TRUE(card().isVisible());
    EXPECT_EQ(usableButtons(), QStringList({"buy", "forget"}));
    EXPECT_EQ(shownFaces(), QStringList({"Image1_2"}));
    EXPECT_EQ(label(1), "Saint-Paul");
    EXPECT_EQ(label(2), "$190");

    button(card(), "buy")->click();

    EXPECT_EQ(square(kSaintPaul).asProperty()->getOwner(), ann);
    // Saint-Paul costs $190: 1500 − 190 = 1310.
    EXPECT_EQ(ann->getBalance(), 1310);
    EXPECT_TRUE(ann->isActionDone());
    EXPECT_FALSE(card().isVisible());
    EXPECT_TRUE(mainEnabled());
    EXPECT_EQ(message(), "Ann has bought Saint-Paul");
}

// A player landing on Saint-Paul, whether it is the computer, its balance, and the buttons
// expected usable.
struct BuyCase {
    bool computer;
    Money balance;
    QStringList usable;
    friend void PrintTo(const BuyCase& c, std::ostream* os) {
        *os << (c.computer ? "computer" : "human") << " with " << c.balance;
    }
};

class PropertyCardWindowBuyTest : public PropertyCardWindowTest,
                                  public ::testing::WithParamInterface<BuyCase> {};

// "Buy It!" is usable only while the player may buy; a computer player's card has nothing usable.
TEST_P(PropertyCardWindowBuyTest, BuyCardEnablesOnlyWhatThePlayerMayDo) {
    // The parameter picks cy for the computer case and ann otherwise.
    Player& p = GetParam().computer ? *cy : *ann;
    setBalance(p, GetParam().balance);
    land(p, kSaintPaul);
    EXPECT_EQ(shownButtons(), QStringList({"buy", "forget"}));
    EXPECT_EQ(usableButtons(), GetParam().usable);
}

// With Saint-Paul at $190, exactly 190 still buys, while 189 leaves only "forget". A computer with
// plenty of money gets no usable button at all.
INSTANTIATE_TEST_SUITE_P(Cases, PropertyCardWindowBuyTest,
                         ::testing::Values(BuyCase{false, 1500, {"buy", "forget"}},
                                           BuyCase{false, 190, {"buy", "forget"}},
                                           BuyCase{false, 189, {"forget"}}, BuyCase{true, 1500, {}}));

TEST_F(PropertyCardWindowTest, ForgetItMarksTheActionDoneWithoutBuying) {
    land(*ann, kSaintPaul);
    button(card(), "forget")->click();
    EXPECT_EQ(square(kSaintPaul).asProperty()->getOwner(), nullptr);
    EXPECT_TRUE(ann->isActionDone());
    EXPECT_FALSE(card().isVisible());
}

TEST_F(PropertyCardWindowTest, ComputerThinkClosesAComputersCardAndGivesTheMainWindowBack) {
    land(*cy, kSaintPaul);
    // Landing a second time while the card is open disables the main window, so computerThink has
    // a locked window to give back.
    square(kSaintPaul).land(*cy);
    ASSERT_FALSE(mainEnabled());

    EXPECT_TRUE(card().computerThink());

    EXPECT_FALSE(card().isVisible());
    EXPECT_TRUE(mainEnabled());
    EXPECT_EQ(square(kSaintPaul).asProperty()->getOwner(), nullptr);
}

TEST_F(PropertyCardWindowTest, RentCardWithThirtyMissingRefusesPaymentAndShowsTheOweMoneyState) {
    give(*bob, {kBoulevard});
    // The Boulevard's rent is $50, so a balance of 20 leaves ann $30 short.
    setBalance(*ann, 20);
    land(*ann, kBoulevard);

    // The pay button stays shown but unusable. The main window shows declareBank and hides
    // rollDice.
    EXPECT_EQ(shownButtons(), QStringList({"payRent"}));
    EXPECT_EQ(usableButtons(), QStringList());
    EXPECT_EQ(button(card(), "payRent")->text(), "Pay Rent");
    EXPECT_EQ(message(), "You cannot pay the rent, you must get $30");
    EXPECT_TRUE(shown(windows.mainWindow(), "declareBank"));
    EXPECT_FALSE(shown(windows.mainWindow(), "rollDice"));
}

// The parameter true puts cy on the Boulevard, false puts ann there.
class PropertyCardWindowRentTest : public PropertyCardWindowTest,
                                   public ::testing::WithParamInterface<bool> {};

// The caption has two blanks before the rent; only a human can press it.
TEST_P(PropertyCardWindowRentTest, RentCardWithTheRentPayableShowsItOnTheButtonAndTheMessageLine) {
    Player& p = GetParam() ? *cy : *ann;
    give(*bob, {kBoulevard});
    land(p, kBoulevard);

    // Two blanks stand between "Pay" and the amount, which has no dollar sign, unlike the message
    // line.
    EXPECT_EQ(button(card(), "payRent")->text(), "Pay  50");
    EXPECT_EQ(message(), QString::fromStdString(p.getName()) + " you owe $50");
    EXPECT_EQ(usableButtons(), GetParam() ? QStringList() : QStringList({"payRent"}));
}

INSTANTIATE_TEST_SUITE_P(HumanAndComputer, PropertyCardWindowRentTest, ::testing::Bool());

TEST_F(PropertyCardWindowTest, PayRentPaysTheOwnerAndMarksTheActionDone) {
    give(*bob, {kBoulevard});
    land(*ann, kBoulevard);
    button(card(), "payRent")->click();
    // The $50 rent moves from ann to bob: 1500 − 50 and 1500 + 50.
    EXPECT_EQ(ann->getBalance(), 1450);
    EXPECT_EQ(bob->getBalance(), 1550);
    EXPECT_TRUE(ann->isActionDone());
    EXPECT_FALSE(card().isVisible());
}

// The money can change while the card stays open; the button then acts on the money of the click.
TEST_F(PropertyCardWindowTest, RentThatCanNoLongerBePaidAtTheClickIsNeitherPaidNorMarkedDone) {
    give(*bob, {kBoulevard});
    land(*ann, kBoulevard);
    // The balance drops only after the card is shown, so the card still offers a rent that can no
    // longer be paid.
    setBalance(*ann, 20);

    button(card(), "payRent")->click();

    // Nothing moves and the action stays open. The card switches to its owe-money state without
    // closing.
    EXPECT_EQ(ann->getBalance(), 20);
    EXPECT_EQ(bob->getBalance(), 1500);
    EXPECT_FALSE(ann->isActionDone());
    EXPECT_TRUE(card().isVisible());
    EXPECT_EQ(usableButtons(), QStringList());
    EXPECT_EQ(message(), "You cannot pay the rent, you must get $30");
}

TEST_F(PropertyCardWindowTest, StreetThatCanNoLongerBeAffordedAtTheClickIsNotBought) {
    land(*ann, kSaintPaul);
    // 100 is below Saint-Paul's $190 price, so the click changes nothing and only "forget" stays
    // usable.
    setBalance(*ann, 100);

    button(card(), "buy")->click();

    EXPECT_EQ(square(kSaintPaul).asProperty()->getOwner(), nullptr);
    EXPECT_EQ(ann->getBalance(), 100);
    EXPECT_FALSE(ann->isActionDone());
    EXPECT_EQ(usableButtons(), QStringList({"forget"}));
}

TEST_F(PropertyCardWindowTest, OwnersCardOfAStreetWithOneHotelShowsTheHotelLayoutWithoutMortgage) {
    // Saint-Antoine is given together with Saint-Jacques, the setup these tests use for a street
    // that can carry a hotel.
    give(*ann, {kSaintAntoine, kSaintJacques});
    ann->buildHotel(kSaintAntoine);
    view(*ann, kSaintAntoine);

    // A street with a hotel shows no mortgage button at all.
    EXPECT_EQ(shownButtons(), QStringList({"buyHotel", "sellHotel", "Ok_1"}));
    EXPECT_EQ(usableButtons(), QStringList({"buyHotel", "sellHotel", "Ok_1"}));
    EXPECT_EQ(shownFaces(), QStringList({"Image1_0"}));
    EXPECT_EQ(label(3), "Ann");
    const QStringList values{label(2), label(4), label(5), label(6), label(7), label(8), label(9), label(10)};
    // The values are read in label order: 2, then 4 through 10.
    EXPECT_EQ(values, QStringList({"$90", "$9", "$45", "$108", "$180", "$225", "$45", "$54"}));
}

TEST_F(PropertyCardWindowTest, HotelLayoutOfAComputerOwnerHasOnlyItsOkUsable) {
    giveFirstTurn(board, random.generator, *cy);
    give(*cy, {kSaintAntoine, kSaintJacques});
    cy->buildHotel(kSaintAntoine);
    view(*cy, kSaintAntoine);
    EXPECT_EQ(shownButtons(), QStringList({"buyHotel", "sellHotel", "Ok_1"}));
    EXPECT_EQ(usableButtons(), QStringList({"Ok_1"}));
}

TEST_F(PropertyCardWindowTest, HotelLayoutOfABuildableStreetWithoutHotelsOffersTheRightMortgageButton) {
    give(*ann, {kSaintAntoine, kSaintJacques});
    view(*ann, kSaintAntoine);
    // Without a hotel, sellHotel is shown but unusable, and the hotel layout's own mortgage
    // button, Mortgage_1, is usable.
    EXPECT_EQ(usableButtons(), QStringList({"buyHotel", "Mortgage_1", "Ok_1"}));
    EXPECT_EQ(shownButtons(), QStringList({"buyHotel", "sellHotel", "Mortgage_1", "Ok_1"}));

    button(card(), "Mortgage_1")->click();

    EXPECT_TRUE(square(kSaintAntoine).asProperty()->isMortgaged());
    // Mortgaging pays $45, so 1500 becomes 1545. The card closes, but the player's action is not
    // marked done.
    EXPECT_EQ(ann->getBalance(), 1545);
    EXPECT_FALSE(card().isVisible());
    EXPECT_FALSE(ann->isActionDone());
}

TEST_F(PropertyCardWindowTest, BuyHotelAndSellHotelBuildAndSellOneHotelEach) {
    give(*ann, {kSaintAntoine, kSaintJacques});
    view(*ann, kSaintAntoine);
    button(card(), "buyHotel")->click();
    EXPECT_EQ(street(kSaintAntoine).getHotelCount(), 1);
    // Building costs 54: 1500 − 54 = 1446. Selling returns those 54, bringing the balance back to
    // exactly 1500.
    EXPECT_EQ(ann->getBalance(), 1446);
    EXPECT_FALSE(card().isVisible());

    view(*ann, kSaintAntoine);
    button(card(), "sellHotel")->click();
    EXPECT_EQ(street(kSaintAntoine).getHotelCount(), 0);
    EXPECT_EQ(ann->getBalance(), 1500);
    EXPECT_FALSE(ann->isActionDone());
}

TEST_F(PropertyCardWindowTest, PlainLayoutOfAnUnmortgagedStationOffersMortgage) {
    give(*ann, {kOutremont});
    view(*ann, kOutremont);
    EXPECT_EQ(usableButtons(), QStringList({"Mortgage_0", "Ok_0"}));

    button(card(), "Mortgage_0")->click();

    EXPECT_TRUE(square(kOutremont).asProperty()->isMortgaged());
    // The station's mortgage pays $150, its third shown value: 1500 + 150 = 1650.
    EXPECT_EQ(ann->getBalance(), 1650);
}

// A mortgaged station owner's balance, and the buttons expected both shown and usable.
struct UnmortgageCase {
    Money balance;
    QStringList usable;
    friend void PrintTo(const UnmortgageCase& c, std::ostream* os) { *os << "balance " << c.balance; }
};

class PropertyCardWindowUnmortgageTest : public PropertyCardWindowTest,
                                         public ::testing::WithParamInterface<UnmortgageCase> {};

// Lifting the mortgage of a station costs 165.
TEST_P(PropertyCardWindowUnmortgageTest, MortgagedStationOffersUnmortgageOnlyWhenTheOwnerHasTheCost) {
    give(*ann, {kOutremont});
    ann->mortgageProperty(kOutremont);
    setBalance(*ann, GetParam().balance);
    view(*ann, kOutremont);
    EXPECT_EQ(usableButtons(), GetParam().usable);
    // Unmortgage is hidden, not just disabled, when the owner lacks the cost, so the shown and
    // usable lists are the same.
    EXPECT_EQ(shownButtons(), GetParam().usable);
}

// A balance of exactly 165 still qualifies; 164 falls one short.
INSTANTIATE_TEST_SUITE_P(Balances, PropertyCardWindowUnmortgageTest,
                         ::testing::Values(UnmortgageCase{200, {"Unmortgage", "Ok_0"}},
                                           UnmortgageCase{165, {"Unmortgage", "Ok_0"}},
                                           UnmortgageCase{164, {"Ok_0"}}, UnmortgageCase{100, {"Ok_0"}}));

TEST_F(PropertyCardWindowTest, UnmortgageLiftsTheMortgageForItsCost) {
    give(*ann, {kOutremont});
    ann->mortgageProperty(kOutremont);
    setBalance(*ann, 200);
    view(*ann, kOutremont);
    button(card(), "Unmortgage")->click();
    EXPECT_FALSE(square(kOutremont).asProperty()->isMortgaged());
    // 200 − 165 = 35.
    EXPECT_EQ(ann->getBalance(), 35);
    EXPECT_FALSE(card().isVisible());
}

// A square id, the face expected on it, and three label values.
struct FaceCase {
    SquareId squareId;
    const char* face;
    QStringList values;  // Label2, Label6, Label8
    friend void PrintTo(const FaceCase& c, std::ostream* os) { *os << "square " << c.squareId; }
};

class PropertyCardWindowFaceTest : public PropertyCardWindowTest,
                                   public ::testing::WithParamInterface<FaceCase> {};

TEST_P(PropertyCardWindowFaceTest, StationsAndUtilitiesShowTheirFaceAndThreeValues) {
    view(*ann, GetParam().squareId);
    EXPECT_EQ(shownFaces(), QStringList({GetParam().face}));
    EXPECT_EQ(QStringList({label(2), label(6), label(8)}), GetParam().values);
    // The card leaves the other five value labels empty.
    EXPECT_EQ(QStringList({label(4), label(5), label(7), label(9), label(10)}),
              QStringList({"", "", "", "", ""}));
}

// Squares 12 and 28 show different faces with the same values. Squares 5 and 35 share Image1_11
// and the same values.
INSTANTIATE_TEST_SUITE_P(Faces, PropertyCardWindowFaceTest,
                         ::testing::Values(FaceCase{12, "Image1_9", {"$200", "$20", "$100"}},
                                           FaceCase{28, "Image1_10", {"$200", "$20", "$100"}},
                                           FaceCase{5, "Image1_11", {"$300", "$30", "$150"}},
                                           FaceCase{35, "Image1_11", {"$300", "$30", "$150"}}));

TEST_F(PropertyCardWindowTest, ViewingCardOfAnUnownedStreetShowsItsValuesAndAnOkThatClosesIt) {
    view(*ann, kBoulevard);
    EXPECT_EQ(shownFaces(), QStringList({"Image1_7"}));
    const QStringList values{label(2), label(4), label(5), label(6), label(7), label(8), label(9), label(10)};
    EXPECT_EQ(values, QStringList({"$500", "$50", "$250", "$600", "$1000", "$1250", "$250", "$300"}));
    // An unowned street leaves the owner label empty, and Ok_0 is the only usable button.
    EXPECT_EQ(label(3), "");
    EXPECT_EQ(usableButtons(), QStringList({"Ok_0"}));

    button(card(), "Ok_0")->click();

    EXPECT_FALSE(card().isVisible());
    // Viewing a card and closing it with Ok never marks the action done.
    EXPECT_FALSE(ann->isActionDone());
}

TEST_F(PropertyCardWindowTest, OfferCardOfAnotherPlayersStreetOpensTheTradingCardForTheViewer) {
    give(*bob, {kBoulevard});
    view(*ann, kBoulevard);
    // Viewing another player's street adds "trade" beside Ok_0 and names the owner.
    EXPECT_EQ(usableButtons(), QStringList({"Ok_0", "trade"}));
    EXPECT_EQ(label(3), "Bob");

    button(card(), "trade")->click();

    EXPECT_FALSE(card().isVisible());
    TradingCardWindow& trading = windows.tradingCard();
    EXPECT_TRUE(trading.isVisible());
    // The trading card names the street, its owner and the viewer, in that order.
    EXPECT_EQ(QStringList(
                  {labelText(trading, "Label1"), labelText(trading, "Label2"), labelText(trading, "Label3")}),
              QStringList({"The Boulevard", "Bob", "Ann"}));
}

TEST_F(PropertyCardWindowTest, ShowingTheCardAgainWhileOpenDisablesTheMainWindowUntilOk) {
    view(*ann, kBoulevard);
    EXPECT_TRUE(mainEnabled());
    // A second showing while the card is still open disables the main window until Ok_0 is
    // clicked.
    view(*ann, kSaintPaul);
    EXPECT_FALSE(mainEnabled());

    button(card(), "Ok_0")->click();

    EXPECT_TRUE(mainEnabled());
}

// A card without a usable button of its own must not leave the user locked out of the main window.
TEST_F(PropertyCardWindowTest, RentCardShownAgainWithNothingToPayWithLeavesTheMainWindowUsable) {
    give(*bob, {kBoulevard});
    setBalance(*ann, 20);
    land(*ann, kBoulevard);
    // Landing again refreshes the owe-money card. It has nothing usable, so the main window stays
    // enabled.
    square(kBoulevard).land(*ann);
    EXPECT_TRUE(card().isVisible());
    EXPECT_TRUE(mainEnabled());

    // Viewing another street while the card is open disables the main window. Landing on the
    // Boulevard again brings back the unpayable rent card and enables the main window.
    view(*ann, kSaintPaul);
    ASSERT_FALSE(mainEnabled());
    square(kBoulevard).land(*ann);
    EXPECT_TRUE(mainEnabled());
}

TEST_F(PropertyCardWindowTest, ClosingTheCardFromItsTitleBarActsLikeOk) {
    land(*ann, kSaintPaul);
    square(kSaintPaul).land(*ann);
    ASSERT_FALSE(mainEnabled());

    // close() takes the same path as Ok: the card hides, the main window is enabled, and nothing
    // is bought or marked done.
    card().close();

    EXPECT_FALSE(card().isVisible());
    EXPECT_TRUE(mainEnabled());
    EXPECT_FALSE(ann->isActionDone());
    EXPECT_EQ(square(kSaintPaul).asProperty()->getOwner(), nullptr);
}

TEST_F(PropertyCardWindowTest, OwnersNameIsShownAsPlainText) {
    // The markup in this name must appear literally, because the owner label uses plain text.
    Player& marked = addPlayer("<b>Dee</b>", false);
    give(marked, {kBoulevard});
    view(*ann, kBoulevard);
    EXPECT_EQ(label(3), "<b>Dee</b>");
    EXPECT_EQ(control<QLabel>(card(), "Label3")->textFormat(), Qt::PlainText);
}

}  // namespace windows
