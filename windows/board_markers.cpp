#include "board_markers.h"

#include <QPixmap>

#include "engine/board_table.h"
#include "picture_label.h"
#include "pictures.h"

namespace windows {

namespace {
constexpr int kSquares = engine::kSquareCount;

bool isProperty(int cellId) { return engine::isPropertyKind(engine::kBoardSquares[cellId].kind); }

bool isStreet(int cellId) { return engine::kBoardSquares[cellId].kind == engine::SquareKind::Street; }

// A marker's offset from its square's top-left corner on each side of the board.
struct SideOffsets {
    QPoint bottom, left, top, right;

    QPoint on(BoardSide side) const {
        switch (side) {
        case BoardSide::LeftColumn: return left;
        case BoardSide::TopRow: return top;
        case BoardSide::RightColumn: return right;
        default: return bottom;
        }
    }
};

bool isColumn(BoardSide side) { return side == BoardSide::LeftColumn || side == BoardSide::RightColumn; }

QSize sized(BoardSide side, QSize onRows) { return isColumn(side) ? onRows.transposed() : onRows; }

const SideOffsets kOwnedBy{{0, -8}, {64, 0}, {24, 64}, {-8, 24}};
const SideOffsets kMortgaged{{24, -12}, {56, 23}, {0, 56}, {-12, 0}};
const std::array<SideOffsets, BoardMarkers::kHotels> kHotelPlaces{{
    {{24, -8}, {72, 29}, {0, 64}, {-8, 5}},
    {{34, -8}, {72, 38}, {10, 64}, {-8, 14}},
    {{28, -1}, {64, 24}, {4, 71}, {0, 0}},
    {{40, -2}, {64, 36}, {16, 70}, {0, 12}},
}};

const std::array<const char*, BoardMarkers::kSlots> kSlotNames{"IsOn1", "IsOn2", "IsOn3",
                                                               "IsOn6", "IsOn7", "IsOn8"};

// The six chip slots of a square, in the order the players fill them.
std::array<QPoint, BoardMarkers::kSlots> slotOffsets(int cellId) {
    if (cellId == 20) return {{{42, 8}, {53, 8}, {65, 8}, {42, 19}, {53, 19}, {65, 19}}};
    switch (boardSide(cellId)) {
    case BoardSide::LeftColumn: return {{{10, 11}, {21, 11}, {10, 31}, {10, 22}, {21, 22}, {22, 32}}};
    case BoardSide::TopRow: return {{{8, 8}, {19, 8}, {31, 8}, {8, 19}, {19, 19}, {31, 19}}};
    case BoardSide::RightColumn: return {{{50, 11}, {61, 11}, {50, 31}, {50, 22}, {61, 22}, {62, 32}}};
    default: return {{{8, 56}, {19, 56}, {31, 56}, {8, 67}, {19, 67}, {31, 67}}};
    }
}

QString markerName(const QString& array, int cellId) {
    return QStringLiteral("%1_%2").arg(array).arg(cellId);
}

// A marker the mouse passes through, so that a click on it is a click on the square beneath.
QLabel* placeMarker(QWidget* board, const QString& name, QPoint place, QSize size, const QPixmap& pixmap) {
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
    default: return QStringLiteral("mortgage_rows");
    }
}
}  // namespace

BoardMarkers::BoardMarkers(QWidget* board) {
    placePicture(board, QStringLiteral("IsOn4"), kCentreRect, false)
        ->setPixmap(picture(QStringLiteral("board_centre")));
    placeFaces(board);
    for (int n = 0; n < kSquares; ++n) {
        if (!isProperty(n)) continue;
        ownerMarkers_[n] = placeMarker(board, markerName("OwnedBy", n),
                                       faceOrigin(n) + kOwnedBy.on(boardSide(n)), QSize(24, 24), QPixmap());
    }
    for (int slot = 0; slot < kSlots; ++slot)
        for (int n = 0; n < kSquares; ++n) {
            if (n == 30) continue;
            occupantChips_[slot][n] =
                placeMarker(board, markerName(kSlotNames[slot], n), faceOrigin(n) + slotOffsets(n)[slot],
                            QSize(10, 8), QPixmap());
        }
    placeHotels(board);
    for (int n = 0; n < kSquares; ++n) {
        if (!isProperty(n)) continue;
        const BoardSide side = boardSide(n);
        mortgageMarkers_[n] =
            placeMarker(board, markerName("IsMortaged", n), faceOrigin(n) + kMortgaged.on(side),
                        sized(side, QSize(29, 42)), picture(mortgagePicture(side)));
    }
}

void BoardMarkers::placeFaces(QWidget* board) {
    for (int n = 0; n < kSquares; ++n) {
        faces_[n] = new ClickableLabel(board);
        faces_[n]->setObjectName(markerName("cell", n));
        faces_[n]->setGeometry(QRect(faceOrigin(n), faceSize(n)));
        faces_[n]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        faces_[n]->setPixmap(picture(QStringLiteral("square_%1").arg(n, 2, 10, QLatin1Char('0'))));
    }
}

void BoardMarkers::placeHotels(QWidget* board) {
    for (int h = 0; h < kHotels; ++h)
        for (int n = 0; n < kSquares; ++n) {
            if (!isStreet(n)) continue;
            const BoardSide side = boardSide(n);
            const QString icon =
                isColumn(side) ? QStringLiteral("hotel_lying") : QStringLiteral("hotel_upright");
            hotels_[h][n] = placeMarker(board, markerName(QStringLiteral("Hotel%1").arg(h + 1), n),
                                        faceOrigin(n) + kHotelPlaces[h].on(side), sized(side, QSize(12, 21)),
                                        picture(icon));
        }
}

QWidget* BoardMarkers::lowestMarker() const { return ownerMarkers_[1]; }

void BoardMarkers::showOccupants(int cellId, const std::vector<QPixmap>& chips) {
    if (cellId < 0 || cellId >= kSquares || cellId == 30) return;
    for (int slot = 0; slot < kSlots; ++slot) {
        QLabel* chip = occupantChips_[slot][cellId];
        const bool used = slot < static_cast<int>(chips.size());
        if (used) chip->setPixmap(chips[slot]);
        chip->setVisible(used);
    }
}

void BoardMarkers::showOwner(int cellId, const QPixmap* token) {
    if (cellId < 0 || cellId >= kSquares || !ownerMarkers_[cellId]) return;
    if (token) ownerMarkers_[cellId]->setPixmap(*token);
    ownerMarkers_[cellId]->setVisible(token != nullptr);
}

void BoardMarkers::showHotels(int cellId, int count) {
    if (cellId < 0 || cellId >= kSquares || !hotels_[0][cellId]) return;
    for (int h = 0; h < kHotels; ++h)
        hotels_[h][cellId]->setVisible(count >= 1 && count <= kHotels && h < count);
}

void BoardMarkers::showMortgaged(int cellId, bool mortgaged) {
    if (cellId < 0 || cellId >= kSquares || !mortgageMarkers_[cellId]) return;
    mortgageMarkers_[cellId]->setVisible(mortgaged);
}

}  // namespace windows
