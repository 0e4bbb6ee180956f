/*
 * Tests Board through TestGame: that every square is built from its row of kBoardSquares, that
 * getSquare and getPlayer give null outside their ranges, how the player slots fill and empty, and
 * that init resets a played game. Squares are checked through asProperty and asStreet, which give
 * null for other kinds, so each test reads only the fields its kind has. The last test changes
 * owners, hotels, a mortgage, an occupant and the JFL deck before calling init, so every reset it
 * checks is one that had something to undo.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_game.h"

using engine::Board;
using engine::JflDeck;
using engine::Player;
using engine::PlayerId;
using engine::Property;
using engine::Square;
using engine::SquareId;
using engine::SquareKind;

namespace {

// The board builds each square from its row of the table, fresh: no owner, no mortgage, no hotel.
TEST(Board, GetSquareGivesEverySquareItsKindNameIdPriceAndDistrict) {
    TestGame game;
    for (SquareId pos = 0; pos < engine::kSquareCount; ++pos) {
        SCOPED_TRACE(pos);
        const engine::SquareData& row = engine::kBoardSquares[pos];
        Square* square = game.board.getSquare(pos);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->kind(), row.kind);
        EXPECT_EQ(square->getName(), row.name);
        EXPECT_EQ(square->getId(), pos);
        // asProperty is non-null exactly for property kinds.
        EXPECT_EQ(square->asProperty() != nullptr, engine::isPropertyKind(row.kind));
        if (Property* prop = square->asProperty()) {
            EXPECT_EQ(prop->getId(), pos);
            EXPECT_EQ(prop->getName(), row.name);
            EXPECT_EQ(prop->getPrice(), row.price);
            EXPECT_EQ(prop->getOwner(), nullptr);
            EXPECT_FALSE(prop->isMortgaged());
        }
        EXPECT_EQ(square->asStreet() != nullptr, row.kind == SquareKind::Street);
        if (auto* street = square->asStreet()) {
            EXPECT_EQ(street->getPlaceCode(), row.placeCode);
            EXPECT_EQ(street->getHotelCount(), 0);
        }
    }
}

TEST(Board, GetSquareOutsideTheBoardGivesNothing) {
    TestGame game;
    // Values just outside 0–39 and at both extremes give null.
    for (SquareId pos : {SquareId{-1}, SquareId{40}, SquareId{-32768}, SquareId{32767}})
        EXPECT_EQ(game.board.getSquare(pos), nullptr) << pos;
}

TEST(Board, TaxSquaresCarryTheirFixedAmounts) {
    TestGame game;
    // On the two tax squares getRent gives the fixed amount: 200 on square 4 and 75 on square 38.
    EXPECT_EQ(game.board.getSquare(4)->getRent(), 200);
    EXPECT_EQ(game.board.getSquare(38)->getRent(), 75);
}

TEST(Board, PlayersAreKeptInTheOrderTheyWereAdded) {
    TestGame game;
    std::vector<Player*> added;
    for (int i = 0; i < 6; ++i) added.push_back(&game.addPlayer("P" + std::to_string(i)));
    EXPECT_EQ(game.board.getPlayerCount(), 6);
    for (PlayerId k = 0; k < 6; ++k) EXPECT_EQ(game.board.getPlayer(k), added[k]);
    // The first player added is the current one.
    EXPECT_EQ(game.board.getCurrentPlayer(), added[0]);
}

TEST(Board, GetPlayerOutsideTheNineSlotsGivesNothingAndATenthPlayerIsIgnored) {
    TestGame game;
    // Nine slots: the tenth addPlayer leaves the count at 9, and index 8 is the last valid slot.
    for (int i = 0; i < 10; ++i) game.addPlayer("P" + std::to_string(i));
    EXPECT_EQ(game.board.getPlayerCount(), 9);
    EXPECT_NE(game.board.getPlayer(8), nullptr);
    EXPECT_EQ(game.board.getPlayer(-1), nullptr);
    EXPECT_EQ(game.board.getPlayer(9), nullptr);
}

TEST(Board, DeleteAllPlayerEmptiesTheSlotsButKeepsTheCount) {
    TestGame game;
    game.addPlayer("Ann");
    game.addPlayer("Bob");
    // The slots become null while the count stays 2, so code looping up to getPlayerCount must
    // cope with null players.
    game.board.emptyPlayerSlots();
    EXPECT_EQ(game.board.getPlayerCount(), 2);
    EXPECT_EQ(game.board.getPlayer(0), nullptr);
    EXPECT_EQ(game.board.getPlayer(1), nullptr);
}

// Redrawing squares must not trip over the emptied slots before init runs.
TEST(Board, RedrawAfterDeleteAllPlayerShowsNobody) {
    TestGame game;
    game.addPlayer("Ann");
    game.board.emptyPlayerSlots();
    game.board.getSquare(0)->display();
    // The redrawn cell shows no occupants even though Ann was added.
    EXPECT_EQ(game.ui.log, std::vector<std::string>{"showCell(0000000,0)"});
}

TEST(Board, SecondInitAfterAPlayedGameLeavesEverythingFresh) {
    TestGame game;
    Player& ann = game.addPlayer("Ann");
    game.addPlayer("Bob");
    game.give(ann, 37);
    game.give(ann, 39);
    game.addHotels(39, 3);
    game.give(ann, 5);
    game.mortgage(5);
    game.place(ann, 7);
    game.board.getSquare(7)->display();
    JflDeck& deck = game.board.getJflDeck();
    deck.setDrawPlace(1);
    deck.drawCard();
    ann.setHasJailCard(true);
    // The drawn card at place 1 is the jail card, now held by Ann, so init has the card to put
    // back.
    ASSERT_FALSE(deck.isJailCardInDeck());

    // init also empties the players, unlike emptyPlayerSlots, which keeps the count.
    game.board.init();

    EXPECT_EQ(game.board.getPlayerCount(), 0);
    EXPECT_EQ(game.board.getCurrentPlayer(), nullptr);
    EXPECT_FALSE(game.board.isGameOver());
    for (SquareId pos = 0; pos < 40; ++pos) {
        Square* square = game.board.getSquare(pos);
        // All seven occupant flags are false.
        EXPECT_EQ(square->getOccupants(), (std::array<bool, 7>{})) << pos;
        if (Property* prop = square->asProperty()) {
            EXPECT_EQ(prop->getOwner(), nullptr) << pos;
            EXPECT_FALSE(prop->isMortgaged()) << pos;
        }
        if (auto* street = square->asStreet()) {
            EXPECT_EQ(street->getHotelCount(), 0) << pos;
        }
    }
    EXPECT_TRUE(deck.isJailCardInDeck());
    // Drawing starts again from the first place.
    EXPECT_EQ(deck.getDrawPlace(), 0);
    std::vector<int> types;
    for (int place = 0; place < 20; ++place) types.push_back(deck.cardAt(place).getType());
    std::sort(types.begin(), types.end());
    // After sorting, the types are exactly 0 to 19, so each of the twenty cards is back once.
    for (int type = 0; type < 20; ++type) EXPECT_EQ(types[type], type);
}

}  // namespace
