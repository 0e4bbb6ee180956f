// The engine's redraws of one square's markers: who stands there, who owns it, its hotels, its mortgage.
#include <vector>

#include "board_markers.h"
#include "engine/board.h"
#include "engine/sound_effects.h"
#include "engine/street.h"
#include "main_window.h"
#include "token_pictures.h"

namespace windows {

using engine::Player;
using engine::Property;
using engine::Square;
using engine::SquareId;
using engine::Street;

// Makes one chip per occupied row, in row order, using the token number startGame stored; before
// startGame every tag is 0. A square with nobody on it gives an empty list.
void MainWindow::showOccupants(const engine::Standing& standing, SquareId squareId) {
    std::vector<QPixmap> chips;
    for (int i = 0; i < kRows; ++i)
        if (standing[i]) chips.push_back(chipPixmap(tokenTags_[i]));
    markers_->showOccupants(squareId, chips);
}

void MainWindow::showOwner(SquareId squareId) {
    // A missing board, a missing square or a square that is not a property leaves the markers
    // untouched.
    Square* square = board_ ? board_->getSquare(squareId) : nullptr;
    const Property* property = square ? square->asProperty() : nullptr;
    if (!property) return;
    const Player* owner = property->getOwner();
    const QPixmap token = owner ? tokenPixmap(owner->getToken()) : QPixmap();
    // The token picture is passed by address and lives until the call returns; with no owner a
    // null pointer is passed.
    markers_->showOwner(squareId, owner ? &token : nullptr);
}

void MainWindow::showHotel(SquareId squareId) {
    Square* square = board_ ? board_->getSquare(squareId) : nullptr;
    const Street* street = square ? square->asStreet() : nullptr;
    // Only streets carry hotels; any other square is ignored.
    if (street) markers_->showHotels(squareId, street->getHotelCount());
}

void MainWindow::showMortgage(SquareId squareId) {
    Square* square = board_ ? board_->getSquare(squareId) : nullptr;
    const Property* property = square ? square->asProperty() : nullptr;
    if (!property) return;
    markers_->showMortgaged(squareId, property->isMortgaged());
    // The sound plays only when the square becomes mortgaged, not when the mortgage is lifted.
    if (property->isMortgaged()) effects_->play(engine::soundFile(engine::SoundEffect::Mortgaged));
}

}  // namespace windows
