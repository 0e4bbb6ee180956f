// Each square's face on the board, in pixels, by square id. The windows lay the faces out at these sizes and
// the picture generator draws them at these sizes: tools/pictures/board_data.py reads this table.
#pragma once

#include <array>

namespace windows {

struct FaceSize {
    int width;
    int height;
};

// A side's faces are 52 pixels along it, the income tax's 50 and the metro stations' 55 on the bottom and
// top rows; across, 84 on the bottom row, 83 on the left column and the top row, 81 on the right column.
// clang-format off
inline constexpr std::array<FaceSize, 40> kFaceSizes{{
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

}  // namespace windows
