// The About window's pictures, each stretched to its place. The picture generator reads this table to lay
// each picture out for the size it is shown at (tools/pictures/about_frames.py).
#pragma once

#include <QRect>
#include <array>

namespace windows {

struct AboutPicture {
    const char* name;
    const char* picture;
    QRect geometry;
};

inline constexpr std::array<AboutPicture, 8> kAboutPictures{{
    {"Image1", "about_banner", {32, 0, 644, 201}},
    {"Image4", "portrait_image4", {72, 280, 97, 89}},
    {"Image3", "portrait_image3", {64, 456, 105, 97}},
    {"Image5", "portrait_image5", {272, 280, 81, 89}},
    {"Image7", "portrait_image7", {264, 408, 97, 89}},
    {"Image8", "portrait_image8", {504, 272, 97, 89}},
    {"Image2", "portrait_image2", {504, 392, 97, 89}},
    {"Image6", "portrait_image6", {504, 512, 97, 89}},
}};

}  // namespace windows
