// The cards of a player who goes bankrupt are put away: hidden, not unloaded, the main window given back.
#include <ostream>

#include "card_fixture.h"
#include "windows/tax_card_window.h"

namespace windows {

using engine::TurnButtons;

namespace {
enum class Opened { RentCard, TaxCardWindow, HerOffer };

struct BankruptCase {
    const char* what;
    Opened opened;
    friend void PrintTo(const BankruptCase& c, std::ostream* os) { *os << c.what; }
};
}  // namespace

class CardsPutAwayTest : public CardGameFixture, public ::testing::WithParamInterface<BankruptCase> {
protected:
    // Opens a card during Ann's turn and leaves her short, so that she can only declare bankruptcy.
    QWidget& openCardAndLeaveAnnShort(Opened which) {
        switch (which) {
        case Opened::RentCard:
            give(*bob, {kSaintJacques});
            setBalance(*ann, 5);
            roll(1, 2);
            return card();
        case Opened::TaxCardWindow:
            placeAt(*ann, 34);
            main().showTurnButtons(TurnButtons::Roll);
            setBalance(*ann, 10);
            roll(1, 3);
            return windows.taxCard();
        case Opened::HerOffer:
            give(*bob, {kSaintAntoine});
            startAnOffer(kSaintAntoine, "100");
            break;
        }
        setBalance(*ann, -10);
        return trading();
    }
};

TEST_P(CardsPutAwayTest, ABankruptPlayersCardsArePutAwayAndTheNextPlayersLandingCardIsUsable) {
    QWidget& opened = openCardAndLeaveAnnShort(GetParam().opened);
    ASSERT_TRUE(opened.isVisible());
    ASSERT_TRUE(usable(main(), "declareBank"));

    button(main(), "declareBank")->click();

    ASSERT_TRUE(ann->isBankrupt());
    EXPECT_FALSE(opened.isVisible());
    EXPECT_TRUE(mainEnabled());
    // Bob lands on Outremont, which nobody owns: his buy card does not count as shown again.
    ASSERT_EQ(board.getCurrentPlayer(), bob);
    roll(2, 3);
    EXPECT_TRUE(usable(card(), "buy"));
    EXPECT_TRUE(mainEnabled());
}

INSTANTIATE_TEST_SUITE_P(Cards, CardsPutAwayTest,
                         ::testing::Values(BankruptCase{"her rent card", Opened::RentCard},
                                           BankruptCase{"her tax card", Opened::TaxCardWindow},
                                           BankruptCase{"her offer", Opened::HerOffer}));

}  // namespace windows
