// The picture generator draws the squares from a copy of the board table (tools/pictures/board_data.py);
// the pictures are committed, so a copy that drifts from the engine's table must fail here.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "engine/board_table.h"

using engine::kBoardSquares;
using engine::kSquareCount;
using engine::SquareKind;

namespace {

struct PictureSquare {
    std::string name;
    std::string kind;
    std::optional<int> price;
    std::optional<int> district;
};

std::optional<int> numberOrNone(const std::string& text) {
    if (text == "None") return std::nullopt;
    return std::stoi(text);
}

// The rows of SQUARES, e.g. ("Saint-Antoine", "street", 90, 1).
std::vector<PictureSquare> readPictureSquares() {
    std::ifstream file(BOARD_DATA_PY);
    const std::regex row(R"re(^\s*\("([^"]*)", "(\w+)", (None|\d+), (None|\d+)\),\s*$)re");
    std::vector<PictureSquare> squares;
    std::string line;
    std::smatch match;
    while (std::getline(file, line))
        if (std::regex_match(line, match, row))
            squares.push_back({match[1], match[2], numberOrNone(match[3]), numberOrNone(match[4])});
    return squares;
}

TEST(BoardTable, ThePictureGeneratorsCopyMatchesTheEnginesTable) {
    const std::map<std::string, SquareKind> kinds{
        {"go", SquareKind::Go},           {"street", SquareKind::Street},
        {"jfl", SquareKind::Jfl},         {"income_tax", SquareKind::IncomeTax},
        {"metro", SquareKind::Metro},     {"jail", SquareKind::Jail},
        {"utility", SquareKind::Utility}, {"park", SquareKind::OlympicPark},
        {"police", SquareKind::Police},   {"luxury_tax", SquareKind::LuxuryTax},
    };
    const std::vector<PictureSquare> copy = readPictureSquares();
    ASSERT_EQ(copy.size(), static_cast<std::size_t>(kSquareCount));
    for (int id = 0; id < kSquareCount; ++id) {
        SCOPED_TRACE(id);
        const PictureSquare& drawn = copy[id];
        EXPECT_EQ(drawn.name, kBoardSquares[id].name);
        ASSERT_TRUE(kinds.contains(drawn.kind)) << drawn.kind;
        EXPECT_EQ(kinds.at(drawn.kind), kBoardSquares[id].kind);
        EXPECT_EQ(drawn.price.value_or(0), kBoardSquares[id].price);
        EXPECT_EQ(drawn.district.value_or(0), kBoardSquares[id].districtId / 10);
    }
}

}  // namespace
