// A human is never left with a card he cannot use in front of a main window he cannot reach: after every
// show of a card and every click on one, something he would click moves his turn on.
#include <ostream>

#include "card_fixture.h"
#include "windows/tax_card_window.h"

namespace windows {

using engine::Player;
using engine::TurnButtons;

namespace {
// How Ann's rent card comes to be shown again while it is open, which disables the main window.
enum class Reshow { EndTurn, ClickOwnSquare, ViewingCardOpenAtTheLanding };

struct DeadEndCase {
    const char* what;
    bool humanOwner;
    Reshow reshow;
    friend void PrintTo(const DeadEndCase& c, std::ostream* os) { *os << c.what; }
};
}  // namespace

class WayBackTest : public CardGameFixture {};

class DeadEndTest : public WayBackTest, public ::testing::WithParamInterface<DeadEndCase> {};

// The owner of Saint-Antoine and Saint-Jacques sells Saint-Antoine to Ann for all her money while her rent
// card for Saint-Jacques, shown again, holds the main window back: the rent can no longer be paid, and she
// must get the main window back to declare bankruptcy.
TEST_P(DeadEndTest, ASaleThatLeavesTheRentUnpayableGivesTheMainWindowBack) {
    const DeadEndCase& c = GetParam();
    Player& owner = c.humanOwner ? *bob : *cy;
    give(owner, {kSaintAntoine, kSaintJacques});
    startAnOffer(kSaintAntoine, "1500");
    // A human owner is asked at once and answers later.
    if (c.humanOwner) button(trading(), "wantIt")->click();
    if (c.reshow == Reshow::ViewingCardOpenAtTheLanding) main().clickSquare(kOutremont);

    roll(1, 2);
    if (c.reshow == Reshow::EndTurn) button(main(), "endTurn")->click();
    if (c.reshow == Reshow::ClickOwnSquare) main().clickSquare(kSaintJacques);
    ASSERT_EQ(ann->getPosition(), kSaintJacques);
    ASSERT_FALSE(mainEnabled());
    ASSERT_TRUE(usable(card(), "payRent"));

    button(trading(), c.humanOwner ? "doneDeal" : "wantIt")->click();
    ASSERT_EQ(ann->getBalance(), 0);
    button(card(), "payRent")->click();

    EXPECT_TRUE(card().isVisible());
    EXPECT_FALSE(usable(card(), "payRent"));
    EXPECT_TRUE(mainEnabled());
    EXPECT_TRUE(usable(main(), "declareBank"));
    EXPECT_EQ(ann->getBalance(), 0);
    EXPECT_FALSE(ann->isActionDone());
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, DeadEndTest,
    ::testing::Values(DeadEndCase{"computer owner, card shown again by End Turn", false, Reshow::EndTurn},
                      DeadEndCase{"human owner, card shown again by a click on her square", true,
                                  Reshow::ClickOwnSquare},
                      DeadEndCase{"computer owner, a viewing card open at the landing", false,
                                  Reshow::ViewingCardOpenAtTheLanding}));

// Money that changes by other means shows at the click: the refused payment gives the main window back.
TEST_F(WayBackTest, RentRefusedAtTheClickOnACardShownAgainGivesTheMainWindowBack) {
    give(*bob, {kSaintJacques});
    roll(1, 2);
    button(main(), "endTurn")->click();
    ASSERT_FALSE(mainEnabled());
    setBalance(*ann, 1);

    button(card(), "payRent")->click();

    EXPECT_FALSE(usable(card(), "payRent"));
    EXPECT_EQ(message(), "You cannot pay the rent, you must get $9");
    EXPECT_TRUE(mainEnabled());
    EXPECT_TRUE(usable(main(), "declareBank"));
}

// A sale does not give the main window back while the card that holds it can still be closed.
TEST_F(WayBackTest, ACardShownAgainThatCanStillBeClosedKeepsHoldingTheMainWindowAfterASale) {
    give(*bob, {kSaintAntoine});
    startAnOffer(kSaintAntoine, "100");
    main().clickSquare(kBoulevard);
    main().clickSquare(kSaintPaul);
    ASSERT_FALSE(mainEnabled());

    button(trading(), "wantIt")->click();
    button(trading(), "doneDeal")->click();
    ASSERT_EQ(square(kSaintAntoine).asProperty()->getOwner(), ann);
    EXPECT_FALSE(mainEnabled());

    button(card(), "Ok_0")->click();
    EXPECT_TRUE(mainEnabled());
}

// A sale can also leave the tax on Ann's open tax card unpayable: the card withdraws "Pay Tax" at once.
TEST_F(WayBackTest, ASaleThatLeavesTheTaxUnpayableWithdrawsPayTax) {
    give(*bob, {kSaintAntoine});
    startAnOffer(kSaintAntoine, "1500");
    button(trading(), "wantIt")->click();
    // Her turn begins four squares before Luxury Tax.
    placeAt(*ann, 34);
    main().showTurnButtons(TurnButtons::Roll);
    roll(1, 3);
    TaxCardWindow& tax = windows.taxCard();
    ASSERT_EQ(ann->getPosition(), kLuxuryTax);
    ASSERT_TRUE(usable(tax, "payRent"));

    button(trading(), "doneDeal")->click();

    EXPECT_FALSE(usable(tax, "payRent"));
    EXPECT_EQ(message(), "You owe $75");
    EXPECT_TRUE(usable(main(), "declareBank"));
}

}  // namespace windows
