// Where the markers stand on a square's face, from its top-left corner, and their sizes: the owner's token,
// the occupancy chips, the hotels and the mortgage stamp. A size is the one on the rows, turned on the columns.
#pragma once

#include <QPoint>
#include <QSize>
#include <array>

#include "board_geometry.h"
#include "engine/player_limits.h"
#include "engine/street.h"

namespace windows {

// A hotel marker for each hotel a street takes.
inline constexpr int kHotelMarkers = engine::Street::kMaxHotels;
// A chip slot for each player who can stand on the square.
inline constexpr int kOccupantSlots = engine::kMaxPlayers;

inline constexpr QSize kOwnerMarkerSize{24, 24};
inline constexpr QSize kChipSize{10, 8};
inline constexpr QSize kHotelSize{12, 21};
inline constexpr QSize kMortgageSize{29, 42};

constexpr bool isColumn(BoardSide side) {
    return side == BoardSide::LeftColumn || side == BoardSide::RightColumn;
}

constexpr QSize sizeOn(BoardSide side, QSize onRows) { return isColumn(side) ? onRows.transposed() : onRows; }

// A marker's offset on each side of the board; the corners carry none of these markers.
struct SideOffsets {
    QPoint bottom, left, top, right;

    constexpr QPoint on(BoardSide side) const {
        switch (side) {
        case BoardSide::LeftColumn: return left;
        case BoardSide::TopRow: return top;
        case BoardSide::RightColumn: return right;
        default: return bottom;
        }
    }
};

inline constexpr SideOffsets kOwnedBy{{0, -8}, {64, 0}, {24, 64}, {-8, 24}};
inline constexpr SideOffsets kMortgaged{{24, -12}, {56, 23}, {0, 56}, {-12, 0}};
inline constexpr std::array<SideOffsets, kHotelMarkers> kHotelPlaces{{
    {{24, -8}, {72, 29}, {0, 64}, {-8, 5}},
    {{34, -8}, {72, 38}, {10, 64}, {-8, 14}},
    {{28, -1}, {64, 24}, {4, 71}, {0, 0}},
    {{40, -2}, {64, 36}, {16, 70}, {0, 12}},
}};

// The chip slots of a square, in the order the players fill them.
constexpr std::array<QPoint, kOccupantSlots> slotOffsets(int squareId) {
    if (squareId == engine::kOlympicParkSquare)
        return {{{42, 8}, {53, 8}, {65, 8}, {42, 19}, {53, 19}, {65, 19}}};
    switch (boardSide(squareId)) {
    case BoardSide::LeftColumn: return {{{10, 11}, {21, 11}, {10, 31}, {10, 22}, {21, 22}, {22, 32}}};
    case BoardSide::TopRow: return {{{8, 8}, {19, 8}, {31, 8}, {8, 19}, {19, 19}, {31, 19}}};
    case BoardSide::RightColumn: return {{{50, 11}, {61, 11}, {50, 31}, {50, 22}, {61, 22}, {62, 32}}};
    default: return {{{8, 56}, {19, 56}, {31, 56}, {8, 67}, {19, 67}, {31, 67}}};
    }
}

}  // namespace windows
