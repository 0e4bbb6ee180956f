// The board in the main window, in pixels: each square's face, where it lies and how big it is, and the
// centre picture within the faces. The picture generator reads the numbers written here
// (tools/pictures/board_data.py) to draw each picture at the size the board shows it.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>

#include "engine/board_table.h"

namespace windows {

// Where on the board a square lies; each side starts with its corner.
enum class BoardSide { BottomRow, LeftColumn, TopRow, RightColumn, Corner };

constexpr BoardSide boardSide(int squareId) {
    if (squareId % engine::kSquaresPerSide == 0) return BoardSide::Corner;
    switch (squareId / engine::kSquaresPerSide) {
    case 0: return BoardSide::BottomRow;
    case 1: return BoardSide::LeftColumn;
    case 2: return BoardSide::TopRow;
    default: return BoardSide::RightColumn;
    }
}

// The corners' faces stand at the board's corners. Between two corners, the side's other faces stand a pitch
// apart, the first kCornerDepth from the board's edge; a face is a little longer than the pitch, so the next one
// covers its end.
inline constexpr int kFacePitch = 48;
inline constexpr int kCornerDepth = 80;
inline constexpr int kFarCorner = kCornerDepth + (engine::kSquaresPerSide - 1) * kFacePitch;

// The centre picture is shown at its own size, beneath the faces.
inline constexpr QSize kCentreSize{442, 439};
inline constexpr QRect kCentreRect{QPoint(kCornerDepth, kCornerDepth), kCentreSize};

// A side's faces are 52 pixels along it, the income tax's 50 and the metro stations' 55 on the bottom and
// top rows; across, 84 on the bottom row, 83 on the left column and the top row, 81 on the right column.
// clang-format off
inline constexpr std::array<QSize, engine::kSquareCount> kFaceSizes{{
    // 0..9: GO, then the bottom row from right to left
    {81, 84}, {52, 84}, {52, 84}, {52, 84}, {50, 84}, {55, 84}, {52, 84}, {52, 84}, {52, 84}, {52, 84},
    // 10..19: the jail, then the left column upwards
    {83, 84}, {83, 52}, {83, 52}, {83, 52}, {83, 52}, {83, 52}, {83, 52}, {83, 52}, {83, 52}, {83, 52},
    // 20..29: the park, then the top row from left to right
    {83, 83}, {52, 83}, {52, 83}, {52, 83}, {52, 83}, {55, 83}, {52, 83}, {52, 83}, {52, 83}, {52, 83},
    // 30..39: the police, then the right column downwards
    {81, 83}, {81, 52}, {81, 52}, {81, 52}, {81, 52}, {81, 52}, {81, 52}, {81, 52}, {81, 52}, {81, 52},
}};
// clang-format on

// The top-left corner of a square's face.
constexpr QPoint faceOrigin(int squareId) {
    const int along = kFacePitch * (squareId % engine::kSquaresPerSide);
    switch (squareId / engine::kSquaresPerSide) {
    case 0: return {kFarCorner - along, kFarCorner};
    case 1: return {0, kFarCorner - along};
    case 2:
        return squareId == engine::kOlympicParkSquare ? QPoint(0, 0)
                                                      : QPoint(kCornerDepth + along - kFacePitch, 0);
    default:
        return squareId == engine::kPoliceSquare ? QPoint(kFarCorner, 0)
                                                 : QPoint(kFarCorner, kCornerDepth + along - kFacePitch);
    }
}

constexpr QSize faceSize(int squareId) { return kFaceSizes[squareId]; }

}  // namespace windows
