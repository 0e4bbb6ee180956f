// The tax card on the two tax squares, with and without the money to pay.
#include <QStringList>
#include <ostream>

#include "card_fixture.h"
#include "windows/tax_card_window.h"

namespace windows {

using engine::Money;
using engine::Player;
using engine::SquareId;
using engine::TaxCardMode;

// shownFaces reports which of the card's two face pictures are shown. The income tax face is
// Image1_0 and the luxury tax face is Image1_1.
class TaxCardWindowTest : public CardFixture {
protected:
    TaxCardWindow& card() { return windows.taxCard(); }
    QStringList shownFaces() { return shownOf(card(), {"Image1_0", "Image1_1"}); }
};

// Each case describes one landing on a tax square and what the card must show for it.
struct TaxCase {
    SquareId squareId;
    bool computer;
    Money balance;
    bool ownsBoulevard;  // counts 500 towards the assets the income tax is assessed on
    const char* face;
    const char* label;
    bool usable;
    const char* missingMessage;  // "" when the tax can be paid
    // This prints a readable case name in gtest output in place of raw bytes.
    friend void PrintTo(const TaxCase& c, std::ostream* os) {
        *os << "square " << c.squareId << ", " << (c.computer ? "computer" : "human") << " with "
            << c.balance;
    }
};

class TaxCardWindowCaseTest : public TaxCardWindowTest, public ::testing::WithParamInterface<TaxCase> {};

// The message is set to "before" first, so a case with no shortfall proves nothing new was
// written. A computer sees the button, but it is not usable, and no message appears.
TEST_P(TaxCardWindowCaseTest, TaxCardShowsItsFaceAndTaxAndEnablesPayingOnlyForAHumanWhoCanPay) {
    const TaxCase& c = GetParam();
    Player& p = c.computer ? *cy : *ann;
    if (c.ownsBoulevard) give(p, {kBoulevard});
    setBalance(p, c.balance);
    windows.mainWindow().showMessage("before");
    land(p, c.squareId);

    EXPECT_TRUE(card().isVisible());
    EXPECT_EQ(shownFaces(), QStringList({c.face}));
    EXPECT_EQ(labelText(card(), "Label1"), c.label);
    EXPECT_TRUE(shown(card(), "payRent"));
    EXPECT_EQ(usable(card(), "payRent"), c.usable);
    EXPECT_EQ(message(), *c.missingMessage ? c.missingMessage : "before");
}

// Luxury tax at a balance of exactly 75 is usable, so paying down to zero is allowed. At a balance
// of 50, 25 is missing. The income tax label shows $200 even when the tax charged is smaller.
INSTANTIATE_TEST_SUITE_P(
    Squares, TaxCardWindowCaseTest,
    ::testing::Values(TaxCase{kIncomeTax, false, 1500, false, "Image1_0", "Pay $200", true, ""},
                      // Assets of 510: the income tax is 51, of which 41 are missing.
                      TaxCase{kIncomeTax, false, 10, true, "Image1_0", "Pay $200", false, "You owe $41"},
                      TaxCase{kLuxuryTax, false, 1500, false, "Image1_1", "Pay $75", true, ""},
                      TaxCase{kLuxuryTax, false, 75, false, "Image1_1", "Pay $75", true, ""},
                      TaxCase{kLuxuryTax, false, 50, false, "Image1_1", "Pay $75", false, "You owe $25"},
                      TaxCase{kLuxuryTax, true, 1500, false, "Image1_1", "Pay $75", false, ""}));

// A shortfall switches the main window so that declareBank is shown and endTurn is hidden.
TEST_F(TaxCardWindowTest, MissingTaxPutsTheMainWindowInItsOweMoneyArrangement) {
    setBalance(*ann, 50);
    land(*ann, kLuxuryTax);
    EXPECT_TRUE(shown(windows.mainWindow(), "declareBank"));
    EXPECT_FALSE(shown(windows.mainWindow(), "endTurn"));
}

// Ending the turn before paying is refused with a message, and Ann stays current. Paying takes 75
// from 1500, leaving 1425, and lets the turn pass to Bob.
TEST_F(TaxCardWindowTest, PayTaxMarksTheActionDoneSoTheTurnCanEnd) {
    land(*ann, kLuxuryTax);
    board.endTurn();
    ASSERT_EQ(board.getCurrentPlayer(), ann);
    EXPECT_EQ(message(), "You must do something before you end your turn");

    button(card(), "payRent")->click();

    EXPECT_EQ(ann->getBalance(), 1425);
    EXPECT_TRUE(ann->isActionDone());
    EXPECT_FALSE(card().isVisible());
    board.endTurn();
    EXPECT_EQ(board.getCurrentPlayer(), bob);
}

// The money can change while the card stays open (a hotel bought meanwhile).
TEST_F(TaxCardWindowTest, TaxThatCanNoLongerBePaidAtTheClickIsNeitherPaidNorMarkedDone) {
    land(*ann, kLuxuryTax);
    // The balance drops after the card is shown, so the click has to check the balance again.
    setBalance(*ann, 50);

    button(card(), "payRent")->click();

    EXPECT_EQ(ann->getBalance(), 50);
    EXPECT_FALSE(ann->isActionDone());
    EXPECT_TRUE(card().isVisible());
    EXPECT_FALSE(usable(card(), "payRent"));
    EXPECT_EQ(message(), "You owe $25");
}

TEST_F(TaxCardWindowTest, ComputerThinkHidesTheCardAndGivesTheMainWindowBack) {
    // The main window is disabled first, so that seeing it enabled afterwards shows computerThink
    // gave it back.
    windows.mainWindow().setWindowEnabled(false);
    land(*cy, kIncomeTax);
    EXPECT_TRUE(card().computerThink());
    EXPECT_FALSE(card().isVisible());
    EXPECT_TRUE(mainEnabled());
}

TEST_F(TaxCardWindowTest, CardShownOutsideThePayingModeHasNoButton) {
    // In View mode the card shows no payRent button at all.
    card().showTaxCard(kIncomeTax, *ann, 200, TaxCardMode::View);
    EXPECT_TRUE(card().isVisible());
    EXPECT_FALSE(shown(card(), "payRent"));
}

// Closing from the title bar enables the main window again but leaves the balance and the action
// flag as they were.
TEST_F(TaxCardWindowTest, ClosingTheCardFromItsTitleBarLeavesTheTaxUnpaid) {
    windows.mainWindow().setWindowEnabled(false);
    land(*ann, kLuxuryTax);
    card().close();
    EXPECT_FALSE(card().isVisible());
    EXPECT_TRUE(mainEnabled());
    EXPECT_EQ(ann->getBalance(), 1500);
    EXPECT_FALSE(ann->isActionDone());
}

}  // namespace windows
