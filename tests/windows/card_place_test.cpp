// Where the cards open: their design place taken from the main window's frame, moved onto the screen, each
// time they open and never while they show.
#include <QScreen>
#include <optional>
#include <ostream>

#include "card_fixture.h"
#include "windows/card_place.h"
#include "windows/tax_card_window.h"

namespace windows {

namespace {
// openbox's frame: a pixel around, a title bar of 20.
constexpr QMargins kFrame(1, 20, 1, 1);
constexpr QSize kPropertyCard(199, 298);
constexpr QPoint kPropertyPlace(112, 164);

struct PlaceCase {
    const char* name;
    std::optional<CardGround> ground;
    QPoint clientTopLeft;
    friend void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }
};

const PlaceCase kPlaces[] = {
    {"no main window: the design place", std::nullopt, {112, 164}},
    {"main window at the screen corner, never shown", CardGround{{0, 0}, {}, {0, 0, 1024, 768}}, {112, 164}},
    {"main window centred by the window manager",
     CardGround{{250, 194}, kFrame, {0, 0, 1280, 1024}},
     {363, 378}},
    {"near the bottom-right corner", CardGround{{900, 700}, kFrame, {0, 0, 1024, 768}}, {824, 469}},
    {"dragged past the top-left corner, under a panel",
     CardGround{{-300, -200}, kFrame, {0, 30, 1280, 994}},
     {1, 50}},
    {"on a second screen on the right", CardGround{{2020, 50}, kFrame, {1920, 0, 1280, 1024}}, {2133, 234}},
    {"past the right edge of a second screen",
     CardGround{{3100, 50}, kFrame, {1920, 0, 1280, 1024}},
     {3000, 234}},
    {"a screen smaller than the card", CardGround{{0, 0}, kFrame, {0, 0, 150, 200}}, {1, 20}},
};

class CardPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(CardPlaceTest, DesignPlaceFromTheMainWindowsFrameOnTheScreen) {
    EXPECT_EQ(cardClientTopLeft(kPropertyPlace, kPropertyCard, GetParam().ground), GetParam().clientTopLeft);
}

INSTANTIATE_TEST_SUITE_P(Grounds, CardPlaceTest, ::testing::ValuesIn(kPlaces));

class CardOpeningTest : public CardGameFixture {
protected:
    void SetUp() override {
        CardGameFixture::SetUp();
        main().show();
    }
    QPoint mainFrameTopLeft() { return main().frameGeometry().topLeft(); }
};

// The main window moved while the card was put away: the card opens over it where it is now.
TEST_F(CardOpeningTest, OpensOverTheMainWindowWhereItIsEachTime) {
    main().move(30, 20);
    main().clickSquare(kSaintPaul);
    EXPECT_EQ(card().frameGeometry().topLeft(), mainFrameTopLeft() + kPropertyPlace);

    button(card(), "Ok_0")->click();
    main().move(60, 50);
    main().clickSquare(kSaintPaul);
    EXPECT_EQ(card().frameGeometry().topLeft(), mainFrameTopLeft() + kPropertyPlace);
}

// Shown again while open, as a second click on the board does, the card stays where the player dragged it.
TEST_F(CardOpeningTest, StaysWhereThePlayerDraggedItWhileOpen) {
    main().clickSquare(kSaintPaul);
    card().move(300, 250);
    main().clickSquare(kBoulevard);
    ASSERT_TRUE(card().isVisible());
    EXPECT_EQ(card().pos(), QPoint(300, 250));
}

// Near the bottom-right corner, the whole frame stays on the screen, as close to the board as it allows.
TEST_F(CardOpeningTest, IsMovedOntoTheScreenNearItsCorner) {
    const QRect screen = main().screen()->availableGeometry();
    main().move(screen.bottomRight() - QPoint(150, 100));
    TaxCardWindow& tax = windows.taxCard();
    tax.show();
    EXPECT_TRUE(screen.contains(tax.frameGeometry()));
    EXPECT_EQ(tax.frameGeometry().bottomRight(), screen.bottomRight());
}

TEST(CardWithoutMainWindow, OpensAtItsDesignPlace) {
    GameWindows windows(1);
    PropertyCardWindow& card = windows.propertyCard();
    card.show();
    EXPECT_FALSE(windows.isMainWindowLoaded());
    EXPECT_EQ(card.geometry().topLeft(), kPropertyPlace);
}
}  // namespace

}  // namespace windows
