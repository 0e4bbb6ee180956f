#include <gtest/gtest.h>

#include <algorithm>

#include "engine_game.h"

using engine::Board;
using engine::DistrictId;
using engine::JflDeck;
using engine::Money;
using engine::Player;
using engine::PlayerId;
using engine::Property;
using engine::Square;
using engine::SquareId;
using engine::SquareKind;

namespace {

using Kind = SquareKind;

Kind kindOf(Square* square) { return square->kind(); }

struct SquareRow {
    const char* name;
    Kind kind;
    Money price;
    DistrictId distId;
};

const SquareRow kSquares[40] = {
    {"GO", Kind::Go, 0, 0},
    {"Saint-Antoine", Kind::Street, 90, 11},
    {"JFL", Kind::Jfl, 0, 0},
    {"Saint-Jacques", Kind::Street, 100, 12},
    {"Income Tax", Kind::IncomeTax, 0, 0},
    {"Outremont", Kind::Metro, 300, 0},
    {"Wellington", Kind::Street, 130, 21},
    {"JFL", Kind::Jfl, 0, 0},
    {"Centre", Kind::Street, 140, 22},
    {"Bridge", Kind::Street, 150, 23},
    {"Jail", Kind::Jail, 0, 0},
    {"Notre-Dame", Kind::Street, 170, 31},
    {"Utility 1", Kind::Utility, 200, 0},
    {"Saint-Sulpice", Kind::Street, 180, 32},
    {"Saint-Paul", Kind::Street, 190, 33},
    {"Guy-Concordia", Kind::Metro, 300, 0},
    {"Saint-Laurent", Kind::Street, 210, 41},
    {"JFL", Kind::Jfl, 0, 0},
    {"Saint-Urbain", Kind::Street, 220, 42},
    {"De La Gauchetiere", Kind::Street, 230, 43},
    {"Parc Olympique", Kind::OlympicPark, 0, 0},
    {"Jarry", Kind::Street, 250, 51},
    {"JFL", Kind::Jfl, 0, 0},
    {"Jean Talon", Kind::Street, 260, 52},
    {"Saint-Zotique", Kind::Street, 270, 53},
    {"Vendome", Kind::Metro, 300, 0},
    {"Saint-Catherine", Kind::Street, 290, 61},
    {"Crescent", Kind::Street, 300, 62},
    {"HQ", Kind::Utility, 200, 0},
    {"Peel", Kind::Street, 310, 63},
    {"Police", Kind::Police, 0, 0},
    {"Mont-Royal", Kind::Street, 330, 71},
    {"Rachel", Kind::Street, 350, 72},
    {"JFL", Kind::Jfl, 0, 0},
    {"Saint-Joseph", Kind::Street, 350, 73},
    {"Bonaventure", Kind::Metro, 300, 0},
    {"JFL", Kind::Jfl, 0, 0},
    {"Green", Kind::Street, 400, 81},
    {"Luxury Tax", Kind::LuxuryTax, 0, 0},
    {"The Boulevard", Kind::Street, 500, 82},
};

TEST(Board, GetCellGivesEverySquareItsKindNameIdPriceAndDistrict) {
    TestGame game;
    for (SquareId pos = 0; pos < 40; ++pos) {
        SCOPED_TRACE(pos);
        const SquareRow& row = kSquares[pos];
        Square* square = game.board.getSquare(pos);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(kindOf(square), row.kind);
        EXPECT_EQ(square->getName(), row.name);
        EXPECT_EQ(square->getId(), pos);
        if (Property* prop = square->asProperty()) {
            EXPECT_EQ(prop->getId(), pos);
            EXPECT_EQ(prop->getName(), row.name);
            EXPECT_EQ(prop->getPrice(), row.price);
            EXPECT_EQ(prop->getOwner(), nullptr);
            EXPECT_FALSE(prop->isMortgaged());
        } else {
            EXPECT_EQ(row.price, 0);
        }
        if (auto* street = square->asStreet()) {
            EXPECT_EQ(street->getDistrictId(), row.distId);
            EXPECT_EQ(street->getHotelCount(), 0);
        }
    }
}

TEST(Board, GetCellOutsideTheBoardGivesNothing) {
    TestGame game;
    for (SquareId pos : {SquareId{-1}, SquareId{40}, SquareId{-32768}, SquareId{32767}})
        EXPECT_EQ(game.board.getSquare(pos), nullptr) << pos;
}

TEST(Board, TaxSquaresCarryTheirFixedAmounts) {
    TestGame game;
    EXPECT_EQ(game.board.getSquare(4)->getRent(), 200);
    EXPECT_EQ(game.board.getSquare(38)->getRent(), 75);
}

TEST(Board, PlayersAreKeptInTheOrderTheyWereAdded) {
    TestGame game;
    std::vector<Player*> added;
    for (int i = 0; i < 6; ++i) added.push_back(&game.addPlayer("P" + std::to_string(i)));
    EXPECT_EQ(game.board.getPlayerCount(), 6);
    for (PlayerId k = 0; k < 6; ++k) EXPECT_EQ(game.board.getPlayer(k), added[k]);
    EXPECT_EQ(game.board.getCurrentPlayer(), added[0]);
}

TEST(Board, GetPlayerOutsideTheNineSlotsGivesNothingAndATenthPlayerIsIgnored) {
    TestGame game;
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
    deck.setDrawIndex(1);
    deck.drawCard();
    ann.setHasJailCard(true);
    ASSERT_FALSE(deck.isJailCardInDeck());

    game.board.init();

    EXPECT_EQ(game.board.getPlayerCount(), 0);
    EXPECT_EQ(game.board.getCurrentPlayer(), nullptr);
    EXPECT_FALSE(game.board.isGameOver());
    for (SquareId pos = 0; pos < 40; ++pos) {
        Square* square = game.board.getSquare(pos);
        EXPECT_EQ(square->getPlayersOn(), (std::array<bool, 7>{})) << pos;
        if (Property* prop = square->asProperty()) {
            EXPECT_EQ(prop->getOwner(), nullptr) << pos;
            EXPECT_FALSE(prop->isMortgaged()) << pos;
        }
        if (auto* street = square->asStreet()) {
            EXPECT_EQ(street->getHotelCount(), 0) << pos;
        }
    }
    EXPECT_TRUE(deck.isJailCardInDeck());
    EXPECT_EQ(deck.getDrawIndex(), 0);
    std::vector<int> types;
    for (int place = 0; place < 20; ++place) types.push_back(deck.cardAt(place).getType());
    std::sort(types.begin(), types.end());
    for (int type = 0; type < 20; ++type) EXPECT_EQ(types[type], type);
}

}  // namespace
