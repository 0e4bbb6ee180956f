// The board markers: who stands on a square, its owner, its hotels and its mortgage.
#include <gtest/gtest.h>

#include "engine/player.h"
#include "main_window_game.h"
#include "windows/token_pictures.h"

namespace windows {

using engine::SquareId;
using engine::Street;

namespace {
// The six occupant slot names a square can have, in the order players fill them; the tests index
// them by position k.
const std::array<const char*, 6> kSlots{"IsOn1", "IsOn2", "IsOn3", "IsOn6", "IsOn7", "IsOn8"};

// Builds a widget's object name from a marker prefix and a square id; for example, on("IsOn1", 12)
// gives "IsOn1_12".
QString on(const char* array, int squareId) {
    return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(squareId);
}

// Six players whose tokens are 0, 2, 4, ... 10, in turn order.
MainWindowGame sixPlayers() {
    // Each token number is twice the player id, so a chip picture shows whether a slot was filled
    // by player id or by slot position.
    return MainWindowGame({{"P0", 0}, {"P1", 2}, {"P2", 4}, {"P3", 6}, {"P4", 8}, {"P5", 10}});
}
}  // namespace

TEST(MainWindowMarkers, PlayersOnASquareFillItsFirstSlotsInTheOrderOfTheirIds) {
    MainWindowGame game = sixPlayers();
    game.startGame();
    // The flags are indexed by player id, so players 0, 2 and 5 stand here; their tokens 0, 4 and
    // 10 fill slots 1 to 3 in that order, and the other three slots stay hidden.
    game.window.showOccupants({true, false, true, false, false, true, false}, 12);
    EXPECT_EQ(game.pictureOf(on("IsOn1", 12)).cacheKey(), chipPixmap(0).cacheKey());
    EXPECT_EQ(game.pictureOf(on("IsOn2", 12)).cacheKey(), chipPixmap(4).cacheKey());
    EXPECT_EQ(game.pictureOf(on("IsOn3", 12)).cacheKey(), chipPixmap(10).cacheKey());
    for (int k = 0; k < 6; ++k) EXPECT_EQ(game.shown(on(kSlots[k], 12)), k < 3) << kSlots[k];
}

TEST(MainWindowMarkers, ASquareNobodyStandsOnHidesAllSixSlots) {
    MainWindowGame game = sixPlayers();
    game.startGame();
    // Every slot is shown first, so the hiding checked afterwards is done by the empty call and is
    // not the starting state.
    game.window.showOccupants({true, true, true, true, true, true, true}, 20);
    for (const char* slot : kSlots) EXPECT_TRUE(game.shown(on(slot, 20))) << slot;
    game.window.showOccupants({}, 20);
    for (const char* slot : kSlots) EXPECT_FALSE(game.shown(on(slot, 20))) << slot;
}

// The engine redraws the squares a walk leaves and reaches.
TEST(MainWindowMarkers, AWalkMovesThePlayersChipFromSquareToSquare) {
    MainWindowGame game;
    game.startGame();
    // All three players start on GO, so GO shows three slots before the walk; IsOn3 being hidden
    // afterwards shows that the walk redrew square 0.
    game.board.getSquare(0)->display();
    game.walkTo(1, 6);
    game.board.getSquare(6)->display();
    EXPECT_TRUE(game.shown(on("IsOn1", 0)) && game.shown(on("IsOn2", 0)));
    EXPECT_FALSE(game.shown(on("IsOn3", 0)));
    EXPECT_TRUE(game.shown(on("IsOn1", 6)));
    // The chip on square 6 is token 7, the token of player 1, the player who walked.
    EXPECT_EQ(game.pictureOf(on("IsOn1", 6)).cacheKey(), chipPixmap(7).cacheKey());
}

TEST(MainWindowMarkers, PoliceHasNoSlotsAndShowOccupantsThereChangesNothing) {
    MainWindowGame game;
    game.startGame();
    // Square 30 has no IsOn widgets, so this call must not spill onto any other square's first
    // slot.
    game.window.showOccupants({true, true, true, true, true, true, true}, 30);
    for (int n = 0; n < 40; ++n) {
        if (n != 30) {
            EXPECT_FALSE(game.shown(on("IsOn1", n))) << n;
        }
    }
}

TEST(MainWindowMarkers, HotelMarkersFollowTheStreetsHotelCount) {
    MainWindowGame game;
    game.startGame();
    Street& rachel = game.street(32);
    const auto hotelsShown = [&] {
        int shown = 0;
        for (const char* hotel : {"Hotel1", "Hotel2", "Hotel3", "Hotel4"})
            shown += game.shown(on(hotel, 32)) ? 1 : 0;
        return shown;
    };
    // Three hotels are built before the first showHotel, so the markers are checked only after
    // showHotel redraws them.
    for (int built = 1; built <= 3; ++built) rachel.addHotel();
    game.window.showHotel(32);
    EXPECT_EQ(hotelsShown(), 3);
    EXPECT_TRUE(game.shown(on("Hotel3", 32)));
    rachel.removeHotel();
    game.window.showHotel(32);
    EXPECT_EQ(hotelsShown(), 2);
    // With two hotels left, the markers fill from Hotel1 upward rather than keeping the
    // higher-numbered ones.
    EXPECT_TRUE(game.shown(on("Hotel1", 32)) && game.shown(on("Hotel2", 32)));
    rachel.removeHotel();
    rachel.removeHotel();
    game.window.showHotel(32);
    EXPECT_EQ(hotelsShown(), 0);
}

TEST(MainWindowMarkers, ShowHotelOnAStationOrUtilityDoesNothing) {
    MainWindowGame game;
    game.startGame();
    // Squares 5, 12 and 30 have no Hotel1 widget; the lookup below shows that square 5 gets none,
    // and square 6 shows that a neighbouring street is left alone.
    game.window.showHotel(5);
    game.window.showHotel(12);
    game.window.showHotel(30);
    EXPECT_EQ(game.find(on("Hotel1", 5)), nullptr);
    EXPECT_FALSE(game.shown(on("Hotel1", 6)));
}

TEST(MainWindowMarkers, TheOwnerMarkerShowsTheOwnersTokenUntilThePropertyGoesBackToTheBank) {
    MainWindowGame game;
    game.startGame();
    game.property(15).setOwner(&game.at(1));
    game.window.showOwner(15);
    EXPECT_TRUE(game.shown(on("OwnedBy", 15)));
    // The owner marker uses the owner's token picture, not the chip picture; player 1 has token 7.
    EXPECT_EQ(game.pictureOf(on("OwnedBy", 15)).cacheKey(), tokenPixmap(7).cacheKey());
    game.property(15).setOwner(nullptr);
    game.window.showOwner(15);
    EXPECT_FALSE(game.shown(on("OwnedBy", 15)));
}

TEST(MainWindowMarkers, EachShowingOfAMortgagedPropertyPlaysTheStampAndAnUnmortgagedOneIsQuiet) {
    MainWindowGame game;
    game.startGame();
    game.property(21).mortgage();
    // It is called twice while mortgaged, so the two sound entries show that the stamp plays on
    // every call, not only when the mortgage changes.
    game.window.showMortgage(21);
    game.window.showMortgage(21);
    EXPECT_TRUE(game.shown(on("IsMortaged", 21)));
    EXPECT_EQ(game.soundsNamed("mortaged.wav"),
              std::vector<std::string>(2, "MainWindow.effects:mortaged.wav"));
    game.property(21).unmortgage();
    game.window.showMortgage(21);
    game.window.showMortgage(21);
    EXPECT_FALSE(game.shown(on("IsMortaged", 21)));
    // The count stays at 2, so the calls made while unmortgaged added no stamp.
    EXPECT_EQ(game.soundsNamed("mortaged.wav").size(), 2u);
}

TEST(MainWindowMarkers, MarkerCallsForSquaresWithoutThatMarkerDoNothing) {
    MainWindowGame game;
    game.startGame();
    // These are squares lacking some of the markers, plus -1 and 40, which lie outside the board's
    // ids 0 to 39.
    for (SquareId squareId : {0, 4, 10, 30, 38, -1, 40}) {
        game.window.showOwner(squareId);
        game.window.showMortgage(squareId);
        game.window.showHotel(squareId);
        game.window.showOccupants({true}, squareId);
    }
    EXPECT_TRUE(game.soundsNamed("mortaged.wav").empty());
}

}  // namespace windows
