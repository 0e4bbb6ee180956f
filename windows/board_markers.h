// The board region of the main window: the centre, the square faces, and the owner, mortgage, hotel
// and occupancy markers laid out around them, stacked as the board is drawn.
#pragma once

#include <array>
#include <vector>

#include "board_geometry.h"
#include "board_marker_places.h"

class QLabel;
class QPixmap;
class QWidget;

namespace windows {

class ClickableLabel;

class BoardMarkers {
public:
    // Builds every board picture on board, from the bottom layer up: centre, faces, owner markers,
    // occupancy chips, hotels, mortgage markers. The markers start hidden.
    explicit BoardMarkers(QWidget* board);

    ClickableLabel* face(int squareId) const { return faces_[squareId]; }
    // The lowest marker layer: the board tokens are stacked just under it.
    QWidget* lowestMarker() const;

    // Shows the given chips in the square's first slots, in order, and hides the other slots.
    void showOccupants(int squareId, const std::vector<QPixmap>& chips);
    // Shows the owner's token on the property, or hides the marker when token is null.
    void showOwner(int squareId, const QPixmap* token);
    void showHotels(int squareId, int count);
    void showMortgaged(int squareId, bool mortgaged);

private:
    void placeFaces(QWidget* board);
    void placeHotels(QWidget* board);

    std::array<ClickableLabel*, engine::kSquareCount> faces_{};
    // Only the squares that can carry a marker have one; the others stay null.
    std::array<QLabel*, engine::kSquareCount> ownerMarkers_{};
    std::array<std::array<QLabel*, engine::kSquareCount>, kOccupantSlots> occupantChips_{};
    std::array<std::array<QLabel*, engine::kSquareCount>, kHotelMarkers> hotels_{};
    std::array<QLabel*, engine::kSquareCount> mortgageMarkers_{};
};

}  // namespace windows
