// On the real windows: what a player does to his square before the roll lets no landing go unpaid.
#include "card_fixture.h"
#include "windows/tax_card_window.h"

namespace windows {

using engine::SquareId;

namespace {
// This is three squares past Saint-Jacques (3). A roll of 1 and 2 from there lands Ann here, so
// the rent of 13 is what Bob must be paid.
constexpr SquareId kWellington = 6;  // 130, rent 13
}  // namespace

class LandingDuesTest : public CardGameFixture {
protected:
    TaxCardWindow& taxCard() { return windows.taxCard(); }
    // The turn ends through the main window's own button, as a player would end it, so the tests
    // see whether the window refuses while a due is unpaid.
    void endTurn() { button(main(), "endTurn")->click(); }
    // Her turn begins on squareId, the roll offered.
    void beginHerTurnOn(SquareId squareId) {
        // Ann is placed on the square and the Roll buttons are shown, so her turn starts there
        // before any roll.
        placeAt(*ann, squareId);
        board.showTurnButtons(engine::TurnButtons::Roll);
    }
};

TEST_F(LandingDuesTest, OwnSquareClickedBeforeTheRollLeavesTheRentOfTheLandingAsked) {
    give(*ann, {kSaintJacques});
    give(*bob, {kWellington});
    beginHerTurnOn(kSaintJacques);
    // Clicking her own square before the roll opens that square's card. The landing must still
    // switch the card to Wellington's rent.
    main().clickSquare(kSaintJacques);
    roll(1, 2);
    ASSERT_EQ(ann->getPosition(), kWellington);
    EXPECT_TRUE(card().isVisible());
    EXPECT_TRUE(usable(card(), "payRent")) << "the rent card is not in its paying mode";

    // Ending the turn must be refused: Ann stays current and the rent card stays in its paying
    // mode.
    endTurn();
    ASSERT_EQ(board.getCurrentPlayer(), ann) << "the turn passed with the rent unpaid";
    EXPECT_TRUE(usable(card(), "payRent"));

    const engine::Money bobBefore = bob->getBalance();
    button(card(), "payRent")->click();
    EXPECT_EQ(bob->getBalance() - bobBefore, 13);
    endTurn();
    EXPECT_EQ(board.getCurrentPlayer(), bob);
}

TEST_F(LandingDuesTest, BuyCardFromBeforeTheRollAnsweredForgetItAfterALandingOnTaxLeavesTheTaxAsked) {
    beginHerTurnOn(kSaintAntoine);
    // The square is unowned, so the click opens a buy card with its forget button. The roll of 3
    // then takes her from 1 to Income Tax at 4.
    main().clickSquare(kSaintAntoine);
    ASSERT_TRUE(usable(card(), "forget")) << "no buy card before the roll";
    roll(1, 2);
    ASSERT_EQ(ann->getPosition(), kIncomeTax);
    ASSERT_TRUE(taxCard().isVisible());

    // Answering the stale buy card must not count as the landing's action. isActionDone stays
    // false, so the turn cannot end before the 150 of tax is paid.
    button(card(), "forget")->click();
    EXPECT_FALSE(ann->isActionDone());
    endTurn();
    ASSERT_EQ(board.getCurrentPlayer(), ann) << "the turn passed with the tax unpaid";
    EXPECT_TRUE(taxCard().isVisible());
    ASSERT_TRUE(usable(taxCard(), "payRent"));

    const engine::Money before = ann->getBalance();
    button(taxCard(), "payRent")->click();
    EXPECT_EQ(before - ann->getBalance(), 150);
    endTurn();
    EXPECT_EQ(board.getCurrentPlayer(), bob);
}

}  // namespace windows
