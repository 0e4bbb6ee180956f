/*
 * Builds the board's picture labels and shows or hides them as the game changes. The constructor
 * creates every label once, as a child of board, in drawing order: the centre, the faces, then
 * each marker layer, so each later label sits above earlier ones. Only squares that can carry a
 * marker get one; the others keep null entries, and every show method checks the square's range
 * and that null before touching a label. After building, nothing is created again, and the show
 * methods only set pixmaps and visibility.
 */
#include "board_markers.h"

#include <QPixmap>

#include "engine/board_table.h"
#include "picture_label.h"
#include "pictures.h"

namespace windows {

namespace {

bool isProperty(int squareId) { return engine::isPropertyKind(engine::kBoardSquares[squareId].kind); }

bool isStreet(int squareId) { return engine::kBoardSquares[squareId].kind == engine::SquareKind::Street; }

// Indexed by slot, so slot 3 on square 12 is named "IsOn6_12".
const std::array<const char*, kOccupantSlots> kSlotNames{"IsOn1", "IsOn2", "IsOn3",
                                                         "IsOn6", "IsOn7", "IsOn8"};

// ("OwnedBy", 5) gives "OwnedBy_5".
QString markerName(const QString& array, int squareId) {
    return QStringLiteral("%1_%2").arg(array).arg(squareId);
}

// A marker the mouse passes through, so that a click on it is a click on the square beneath.
QLabel* placeMarker(QWidget* board, const QString& name, QPoint place, QSize size, const QPixmap& pixmap) {
    // Every marker starts hidden; the show methods below reveal it.
    QLabel* marker = placePicture(board, name, QRect(place, size), true);
    marker->setAttribute(Qt::WA_TransparentForMouseEvents);
    marker->setPixmap(pixmap);
    marker->hide();
    return marker;
}

QString mortgagePicture(BoardSide side) {
    switch (side) {
    case BoardSide::LeftColumn: return QStringLiteral("mortgage_left");
    case BoardSide::RightColumn: return QStringLiteral("mortgage_right");
    // Both rows share one picture; each column has its own turned one.
    default: return QStringLiteral("mortgage_rows");
    }
}
}  // namespace

BoardMarkers::BoardMarkers(QWidget* board) {
    placePicture(board, QStringLiteral("IsOn4"), kCentreRect, false)
        ->setPixmap(picture(QStringLiteral("board_centre")));
    placeFaces(board);
    for (int n = 0; n < engine::kSquareCount; ++n) {
        if (!isProperty(n)) continue;
        ownerMarkers_[n] =
            placeMarker(board, markerName("OwnedBy", n), faceOrigin(n) + kOwnedBy.on(boardSide(n)),
                        kOwnerMarkerSize, QPixmap());
    }
    // The slot loop is outer, so all first-slot chips are created before any second-slot chip and
    // every later slot sits above the earlier ones.
    for (int slot = 0; slot < kOccupantSlots; ++slot)
        for (int n = 0; n < engine::kSquareCount; ++n) {
            // The police square gets no chips, so its entries stay null and showOccupants returns
            // early for it.
            if (n == engine::kPoliceSquare) continue;
            occupantChips_[slot][n] = placeMarker(board, markerName(kSlotNames[slot], n),
                                                  faceOrigin(n) + slotOffsets(n)[slot], kChipSize, QPixmap());
        }
    placeHotels(board);
    for (int n = 0; n < engine::kSquareCount; ++n) {
        if (!isProperty(n)) continue;
        const BoardSide side = boardSide(n);
        mortgageMarkers_[n] =
            placeMarker(board, markerName("IsMortaged", n), faceOrigin(n) + kMortgaged.on(side),
                        sizeOn(side, kMortgageSize), picture(mortgagePicture(side)));
    }
}

void BoardMarkers::placeFaces(QWidget* board) {
    for (int n = 0; n < engine::kSquareCount; ++n) {
        faces_[n] = new ClickableLabel(board);
        faces_[n]->setObjectName(markerName("cell", n));
        faces_[n]->setGeometry(QRect(faceOrigin(n), faceSize(n)));
        faces_[n]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // The id is padded to two digits, so square 7 loads "square_07".
        faces_[n]->setPixmap(picture(QStringLiteral("square_%1").arg(n, 2, 10, QLatin1Char('0'))));
    }
}

void BoardMarkers::placeHotels(QWidget* board) {
    // The hotel index is the outer loop, so each higher hotel layer stacks above the lower one on
    // every street.
    for (int h = 0; h < kHotelMarkers; ++h)
        for (int n = 0; n < engine::kSquareCount; ++n) {
            if (!isStreet(n)) continue;
            const BoardSide side = boardSide(n);
            const QString icon =
                isColumn(side) ? QStringLiteral("hotel_lying") : QStringLiteral("hotel_upright");
            hotels_[h][n] = placeMarker(board, markerName(QStringLiteral("Hotel%1").arg(h + 1), n),
                                        faceOrigin(n) + kHotelPlaces[h].on(side), sizeOn(side, kHotelSize),
                                        picture(icon));
        }
}

// Owner markers are the first marker layer created after the faces, so square 1's owner marker
// lies under all other markers.
QWidget* BoardMarkers::lowestMarker() const { return ownerMarkers_[1]; }

void BoardMarkers::showOccupants(int squareId, const std::vector<QPixmap>& chips) {
    if (squareId < 0 || squareId >= engine::kSquareCount || squareId == engine::kPoliceSquare) return;
    for (int slot = 0; slot < kOccupantSlots; ++slot) {
        QLabel* chip = occupantChips_[slot][squareId];
        // Chips beyond the slot count are ignored: with 2 chips, slots 0 and 1 get them and slots
        // 2 to 5 are hidden.
        const bool used = slot < static_cast<int>(chips.size());
        if (used) chip->setPixmap(chips[slot]);
        chip->setVisible(used);
    }
}

void BoardMarkers::showOwner(int squareId, const QPixmap* token) {
    if (squareId < 0 || squareId >= engine::kSquareCount || !ownerMarkers_[squareId]) return;
    if (token) ownerMarkers_[squareId]->setPixmap(*token);
    ownerMarkers_[squareId]->setVisible(token != nullptr);
}

void BoardMarkers::showHotels(int squareId, int count) {
    if (squareId < 0 || squareId >= engine::kSquareCount || !hotels_[0][squareId]) return;
    for (int h = 0; h < kHotelMarkers; ++h)
        hotels_[h][squareId]->setVisible(count >= 1 && count <= kHotelMarkers && h < count);
}

void BoardMarkers::showMortgaged(int squareId, bool mortgaged) {
    if (squareId < 0 || squareId >= engine::kSquareCount || !mortgageMarkers_[squareId]) return;
    mortgageMarkers_[squareId]->setVisible(mortgaged);
}

}  // namespace windows
