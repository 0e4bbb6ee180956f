// The 40 squares of the board, written once: the engine builds its squares from this table, and the
// windows and tools that need a square's data read it here.
#pragma once

#include <array>

#include "types.h"

namespace engine {

enum class SquareKind { Go, Street, Jfl, IncomeTax, Metro, Jail, Utility, OlympicPark, Police, LuxuryTax };

struct SquareData {
    const char* name;
    SquareKind kind;
    // A property's price, a tax square's tax; 0 elsewhere.
    Money price;
    // A street's place code; 0 elsewhere.
    PlaceCode placeCode;
};

inline constexpr int kSquareCount = 40;

// By position, from "GO".
inline constexpr std::array<SquareData, kSquareCount> kBoardSquares{{
    {"GO", SquareKind::Go, 0, 0},
    {"Saint-Antoine", SquareKind::Street, 90, 11},
    {"JFL", SquareKind::Jfl, 0, 0},
    {"Saint-Jacques", SquareKind::Street, 100, 12},
    {"Income Tax", SquareKind::IncomeTax, 200, 0},
    {"Outremont", SquareKind::Metro, 300, 0},
    {"Wellington", SquareKind::Street, 130, 21},
    {"JFL", SquareKind::Jfl, 0, 0},
    {"Centre", SquareKind::Street, 140, 22},
    {"Bridge", SquareKind::Street, 150, 23},
    {"Jail", SquareKind::Jail, 0, 0},
    {"Notre-Dame", SquareKind::Street, 170, 31},
    {"Utility 1", SquareKind::Utility, 200, 0},
    {"Saint-Sulpice", SquareKind::Street, 180, 32},
    {"Saint-Paul", SquareKind::Street, 190, 33},
    {"Guy-Concordia", SquareKind::Metro, 300, 0},
    {"Saint-Laurent", SquareKind::Street, 210, 41},
    {"JFL", SquareKind::Jfl, 0, 0},
    {"Saint-Urbain", SquareKind::Street, 220, 42},
    {"De La Gauchetiere", SquareKind::Street, 230, 43},
    {"Parc Olympique", SquareKind::OlympicPark, 0, 0},
    {"Jarry", SquareKind::Street, 250, 51},
    {"JFL", SquareKind::Jfl, 0, 0},
    {"Jean Talon", SquareKind::Street, 260, 52},
    {"Saint-Zotique", SquareKind::Street, 270, 53},
    {"Vendome", SquareKind::Metro, 300, 0},
    {"Saint-Catherine", SquareKind::Street, 290, 61},
    {"Crescent", SquareKind::Street, 300, 62},
    {"HQ", SquareKind::Utility, 200, 0},
    {"Peel", SquareKind::Street, 310, 63},
    {"Police", SquareKind::Police, 0, 0},
    {"Mont-Royal", SquareKind::Street, 330, 71},
    {"Rachel", SquareKind::Street, 350, 72},
    {"JFL", SquareKind::Jfl, 0, 0},
    {"Saint-Joseph", SquareKind::Street, 350, 73},
    {"Bonaventure", SquareKind::Metro, 300, 0},
    {"JFL", SquareKind::Jfl, 0, 0},
    {"Green", SquareKind::Street, 400, 81},
    {"Luxury Tax", SquareKind::LuxuryTax, 75, 0},
    {"The Boulevard", SquareKind::Street, 500, 82},
}};

// The board's four sides, each from a corner to the square before the next corner.
inline constexpr int kSquaresPerSide = kSquareCount / 4;
// The corners.
inline constexpr SquareId kGoSquare = 0;
inline constexpr SquareId kJailSquare = kSquaresPerSide;
inline constexpr SquareId kOlympicParkSquare = 2 * kSquaresPerSide;
inline constexpr SquareId kPoliceSquare = 3 * kSquaresPerSide;
static_assert(kBoardSquares[kGoSquare].kind == SquareKind::Go &&
              kBoardSquares[kJailSquare].kind == SquareKind::Jail &&
              kBoardSquares[kOlympicParkSquare].kind == SquareKind::OlympicPark &&
              kBoardSquares[kPoliceSquare].kind == SquareKind::Police);

// The streets' districts, 1..kDistrictCount, each with up to kDistrictPlaces streets at places 1, 2, 3.
inline constexpr int kDistrictCount = 8;
inline constexpr int kDistrictPlaces = 3;

// A street's district and its place in the district, out of its place code, and the code out of both.
constexpr int districtOf(PlaceCode code) { return code / 10; }
constexpr int placeOf(PlaceCode code) { return code % 10; }
constexpr PlaceCode placeCode(int district, int place) {
    return static_cast<PlaceCode>(district * 10 + place);
}

// How many streets district 1..kDistrictCount has.
constexpr int streetsInDistrict(int district) {
    constexpr std::array<int, kDistrictCount> kStreets = [] {
        std::array<int, kDistrictCount> streets{};
        for (const SquareData& square : kBoardSquares)
            if (square.kind == SquareKind::Street) ++streets[districtOf(square.placeCode) - 1];
        return streets;
    }();
    return kStreets[district - 1];
}

// Streets, metro stations and utilities: the squares that can be owned.
constexpr bool isPropertyKind(SquareKind kind) {
    return kind == SquareKind::Street || kind == SquareKind::Metro || kind == SquareKind::Utility;
}

constexpr bool isTaxKind(SquareKind kind) {
    return kind == SquareKind::IncomeTax || kind == SquareKind::LuxuryTax;
}

// Whether square id is on the board and of that kind.
constexpr bool isSquareOfKind(SquareId id, SquareKind kind) {
    return id >= 0 && id < kSquareCount && kBoardSquares[id].kind == kind;
}

// How many squares of the same kind come before square id 0..39: 0 for the first utility, 1 for the second.
constexpr int placeAmongItsKind(SquareId id) {
    int before = 0;
    for (int other = 0; other < id; ++other) before += kBoardSquares[other].kind == kBoardSquares[id].kind;
    return before;
}

}  // namespace engine
