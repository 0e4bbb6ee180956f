// What the board table must keep whatever its names and prices: the kinds of squares and where the fixed
// ones stand, the districts, and prices that never fall along the board.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/board_table.h"

using engine::kBoardSquares;
using engine::kSquareCount;
using engine::Money;
using engine::SquareData;
using engine::SquareId;
using engine::SquareKind;

namespace {

// Scans in id order, so the ids come out ascending, as the exact comparisons below expect.
std::vector<SquareId> squaresOfKind(SquareKind kind) {
    std::vector<SquareId> found;
    for (SquareId id = 0; id < kSquareCount; ++id)
        if (kBoardSquares[id].kind == kind) found.push_back(id);
    return found;
}

TEST(BoardTable, HasFortySquaresOfEachKindInItsNumber) {
    EXPECT_EQ(kSquareCount, 40);
    // The expected counts sum to 1+22+6+1+4+1+2+1+1+1 = 40, and with each count matched every
    // square has one of these kinds.
    const std::map<SquareKind, std::size_t> counts{
        {SquareKind::Go, 1},        {SquareKind::Street, 22},     {SquareKind::Jfl, 6},
        {SquareKind::IncomeTax, 1}, {SquareKind::Metro, 4},       {SquareKind::Jail, 1},
        {SquareKind::Utility, 2},   {SquareKind::OlympicPark, 1}, {SquareKind::Police, 1},
        {SquareKind::LuxuryTax, 1},
    };
    std::size_t total = 0;
    for (const auto& [kind, count] : counts) {
        EXPECT_EQ(squaresOfKind(kind).size(), count) << static_cast<int>(kind);
        total += count;
    }
    EXPECT_EQ(total, static_cast<std::size_t>(kSquareCount));
}

TEST(BoardTable, TheCornersTaxesAndStationsStandInTheirPlaces) {
    const struct {
        SquareKind kind;
        std::vector<SquareId> places;
    } fixed[] = {
        {SquareKind::Go, {0}},
        {SquareKind::Jail, {10}},
        {SquareKind::OlympicPark, {20}},
        {SquareKind::Police, {30}},
        {SquareKind::IncomeTax, {4}},
        {SquareKind::LuxuryTax, {38}},
        {SquareKind::Metro, {5, 15, 25, 35}},
    };
    // Exact equality means no square of these kinds stands anywhere else.
    for (const auto& [kind, places] : fixed) EXPECT_EQ(squaresOfKind(kind), places) << static_cast<int>(kind);
}

TEST(BoardTable, OnlyPropertiesAndTaxesHaveAPriceAndOnlyStreetsADistrict) {
    for (SquareId id = 0; id < kSquareCount; ++id) {
        SCOPED_TRACE(id);
        const SquareData& square = kBoardSquares[id];
        const bool priced = engine::isPropertyKind(square.kind) || engine::isTaxKind(square.kind);
        // Every other kind has a price of 0.
        EXPECT_EQ(square.price > 0, priced);
        // A place code of 0 marks a square that is not a street.
        EXPECT_EQ(square.placeCode != 0, square.kind == SquareKind::Street);
    }
}

// District d's streets come in board order as d1, d2, d3, after all of district d - 1's.
TEST(BoardTable, EightDistrictsOfTwoOrThreeStreetsNumberedInBoardOrder) {
    std::vector<int> streetsPerDistrict;
    for (SquareId id : squaresOfKind(SquareKind::Street)) {
        const int district = engine::districtOf(kBoardSquares[id].placeCode);
        // A street of a new district must open district size+1: after district 1 the vector has
        // one entry, so the next new district must be 2, and a skipped or revisited district stops
        // the test.
        if (district != static_cast<int>(streetsPerDistrict.size())) {
            ASSERT_EQ(district, static_cast<int>(streetsPerDistrict.size()) + 1) << id;
            streetsPerDistrict.push_back(0);
        }
        // Within a district the place counts up 1, 2, 3 in board order.
        EXPECT_EQ(engine::placeOf(kBoardSquares[id].placeCode), ++streetsPerDistrict.back()) << id;
    }
    // 2 + 6×3 + 2 = 22, the number of streets.
    EXPECT_EQ(streetsPerDistrict, (std::vector<int>{2, 3, 3, 3, 3, 3, 3, 2}));
}

TEST(BoardTable, StreetPricesNeverFallAlongTheBoard) {
    Money previous = 0;
    for (SquareId id : squaresOfKind(SquareKind::Street)) {
        // Equal prices next to each other are allowed.
        EXPECT_GE(kBoardSquares[id].price, previous) << kBoardSquares[id].name;
        previous = kBoardSquares[id].price;
    }
}

TEST(BoardTable, EveryPropertyHasANameOfItsOwn) {
    std::set<std::string> names;
    for (SquareId id = 0; id < kSquareCount; ++id) {
        if (!engine::isPropertyKind(kBoardSquares[id].kind)) continue;
        // insert reports false for a name already seen.
        EXPECT_TRUE(names.insert(kBoardSquares[id].name).second) << kBoardSquares[id].name;
    }
}

}  // namespace
