// Renders every embedded picture onto one sheet for review: the board laid out as the main window lays it
// out, the tokens at the sizes the windows stretch them to, then each picture at its own size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "engine/player_limits.h"
#include "windows/board_geometry.h"
#include "windows/board_marker_places.h"
#include "windows/pictures.h"
#include "windows/start_window_places.h"

using windows::picture;

namespace {

// Used as the board's offset from the sheet's corner, as the left edge of each row of pictures and
// as the gap between pictures in a row.
constexpr int kMargin = 16;
// A row of pictures wraps before a picture would reach past kSheetWidth - kMargin.
constexpr int kSheetWidth = 2000;

// The centre picture is drawn first so that the square faces, drawn after it, lie over it; each
// face is "square_NN" with n padded to two digits, so square 5 draws "square_05" at faceOrigin(5).
void drawBoard(QPainter& painter, QPoint origin) {
    painter.drawPixmap(origin + windows::kCentreRect.topLeft(), picture(QStringLiteral("board_centre")));
    for (int n = 0; n < engine::kSquareCount; ++n) {
        painter.drawPixmap(origin + windows::faceOrigin(n),
                           picture(QStringLiteral("square_%1").arg(n, 2, 10, QLatin1Char('0'))));
    }
    // A few markers where the main window puts them, to judge how they sit on the faces.
    using windows::BoardSide;
    // Turns an offset within square n's face into a sheet point, so each marker below sits where
    // faceOrigin and the marker places put it.
    const auto on = [&](int n, QPoint offset) { return origin + windows::faceOrigin(n) + offset; };
    // Drawing into a QRect stretches the picture to that size; the calls given only a point draw
    // the picture at its own size.
    painter.drawPixmap(QRect(on(3, windows::kOwnedBy.bottom), windows::kOwnerMarkerSize),
                       picture(QStringLiteral("token_00")));
    painter.drawPixmap(on(3, windows::kHotelPlaces[0].bottom), picture(QStringLiteral("hotel_upright")));
    painter.drawPixmap(on(3, windows::kHotelPlaces[1].bottom), picture(QStringLiteral("hotel_upright")));
    painter.drawPixmap(QRect(on(6, windows::kMortgaged.bottom), windows::kMortgageSize),
                       picture(QStringLiteral("mortgage_rows")));
    // Markers on the left and right columns take their size through sizeOn for that side rather
    // than kMortgageSize as it stands.
    painter.drawPixmap(QRect(on(13, windows::kMortgaged.left),
                             windows::sizeOn(BoardSide::LeftColumn, windows::kMortgageSize)),
                       picture(QStringLiteral("mortgage_left")));
    painter.drawPixmap(QRect(on(32, windows::kMortgaged.right),
                             windows::sizeOn(BoardSide::RightColumn, windows::kMortgageSize)),
                       picture(QStringLiteral("mortgage_right")));
    painter.drawPixmap(on(16, windows::kHotelPlaces[0].left), picture(QStringLiteral("hotel_lying")));
    // Fills every occupant slot of square 8 with a chip, using only even-numbered chips: slot 0
    // draws chip_00, slot 1 chip_02, slot 2 chip_04.
    for (int slot = 0; slot < windows::kOccupantSlots; ++slot) {
        painter.drawPixmap(on(8, windows::slotOffsets(8)[slot]),
                           picture(QStringLiteral("chip_%1").arg(slot * 2, 2, 10, QLatin1Char('0'))));
    }
    painter.drawPixmap(QRect(on(23, QPoint(6, 20)), QSize(40, 40)), picture(QStringLiteral("token_07")));
    painter.drawPixmap(QRect(origin + QPoint(272, 432), QSize(55, 47)), picture(QStringLiteral("die_5")));
    painter.drawPixmap(QRect(origin + QPoint(304, 416), QSize(55, 47)), picture(QStringLiteral("die_3")));
}

// Text is always bold DejaVu Sans at pixelSize and always centred vertically; align only chooses
// the horizontal placement.
void label(QPainter& painter, const QRect& rect, const QString& text, Qt::Alignment align,
           int pixelSize = 13) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixelSize);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(rect, align | Qt::AlignVCenter, text);
}

// The start window with three players registered, at the places the window gives its controls.
void drawStartWindow(QPainter& painter, QPoint origin) {
    painter.drawPixmap(origin, picture(QStringLiteral("start_background")));
    painter.drawPixmap(origin + windows::kStartComputerType.topLeft(),
                       picture(QStringLiteral("type_computer_active")));
    painter.drawPixmap(origin + windows::kStartHumanType.topLeft(),
                       picture(QStringLiteral("type_human_grey")));
    const QRect nameBox = windows::kStartNameBox.translated(origin);
    painter.fillRect(nameBox, Qt::white);
    label(painter, nameBox.adjusted(4, 0, 0, 0), QStringLiteral("Enter your name here"), Qt::AlignLeft, 12);
    // These three tokens are left out of the badge grid and shown instead in the list rows, so
    // taken[row] pairs each with names[row].
    const int taken[] = {2, 9, 12};
    for (int t = 0; t < engine::kTokenCount; ++t) {
        if (std::find(std::begin(taken), std::end(taken), t) != std::end(taken)) continue;
        painter.drawPixmap(QRect(origin + windows::startBadgePlace(t), windows::kStartBadgeSize),
                           picture(QStringLiteral("token_%1").arg(t, 2, 10, QLatin1Char('0'))));
    }
    const char* names[] = {"Ann", "Computer9", "Bartholomew"};
    for (int row = 0; row < 3; ++row) {
        painter.drawPixmap(QRect(origin + windows::kStartListTokens[row], windows::kStartListTokenSize),
                           picture(QStringLiteral("token_%1").arg(taken[row], 2, 10, QLatin1Char('0'))));
        label(painter, QRect(origin + windows::kStartListNames[row], windows::kStartListNameSize),
              QString::fromLatin1(names[row]), Qt::AlignLeft, 11);
    }
}

// A street card and both trading steps with sample values where the card windows put their labels.
void drawCards(QPainter& painter, QPoint origin) {
    painter.drawPixmap(origin, picture(QStringLiteral("card_property_07")));
    const struct {
        QRect rect;
        const char* text;
    } values[] = {{{24, 24, 153, 17}, "The Boulevard"}, {{24, 43, 153, 17}, "$500"},
                  {{24, 64, 153, 17}, "Ann"},           {{72, 96, 113, 17}, "$50"},
                  {{112, 112, 73, 17}, "$200"},         {{112, 130, 73, 17}, "$600"},
                  {{112, 148, 73, 17}, "$1400"},        {{112, 164, 73, 17}, "$1700"},
                  {{128, 200, 57, 17}, "$250"},         {{120, 216, 65, 17}, "$200"}};
    for (const auto& value : values) {
        // Only the three values with tops 24, 43 and 64 are centred; every value from top 96 down
        // is right-aligned.
        const bool centred = value.rect.top() < 90;
        label(painter, value.rect.translated(origin), QString::fromLatin1(value.text),
              centred ? Qt::AlignHCenter : Qt::AlignRight);
    }
    const QPoint trade = origin + QPoint(215, 0);
    painter.drawPixmap(trade, picture(QStringLiteral("card_trade_answer")));
    const char* rows[] = {"Peel", "Ann", "Computer3", "250"};
    for (int row = 0; row < 4; ++row) {
        // The first three rows stack 16 pixels apart at tops 104, 120 and 136; the fourth uses its
        // own narrower rect at top 152.
        const QRect rect = row < 3 ? QRect(80, 104 + 16 * row, 105, 17) : QRect(104, 152, 81, 17);
        label(painter, rect.translated(trade), QString::fromLatin1(rows[row]), Qt::AlignRight);
    }
    const QPoint jfl = origin + QPoint(430, 0);
    painter.drawPixmap(jfl + QPoint(-5, -2), picture(QStringLiteral("card_jfl")));
    label(painter, QRect(jfl + QPoint(24, 120), QSize(161, 105)), QStringLiteral("Advance to GO"),
          Qt::AlignHCenter, 18);
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    // The application is built before the argument check because QPixmap, which picture() returns,
    // needs a QGuiApplication.
    if (argc != 2) {
        std::fprintf(stderr, "usage: contact_sheet <output.png>\n");
        return 2;
    }
    // Lists the embedded SVG pictures sorted by name; chopping the four characters of ".svg"
    // leaves the base names picture() is called with.
    QStringList names =
        QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.svg")}, QDir::Files, QDir::Name);
    for (QString& name : names) name.chop(4);

    // Lay the pictures out in rows first, to know the sheet's height.
    struct Placed {
        QString name;
        QRect rect;
    };
    QList<Placed> placed;
    // Rows of single pictures begin at y 760, below the board, tokens, start window and cards
    // drawn later.
    int x = kMargin, y = 760, rowHeight = 0;
    for (const QString& name : names) {
        const QSize size = picture(name).size();
        // On a wrap y moves down by the tallest picture of the finished row plus 28, which leaves
        // room for the names drawn beneath that row.
        if (x + size.width() > kSheetWidth - kMargin) {
            x = kMargin;
            y += rowHeight + 28;
            rowHeight = 0;
        }
        placed.append({name, QRect(QPoint(x, y), size)});
        // Each picture takes at least 130 pixels of the row, so a narrow picture still leaves its
        // name that much width before the next one.
        x += std::max(size.width(), 130) + kMargin;
        rowHeight = std::max(rowHeight, size.height());
    }

    // The height covers the last row and 40 more pixels, enough for its names drawn 16 below the
    // pictures.
    QImage sheet(kSheetWidth, y + rowHeight + 40, QImage::Format_ARGB32);
    sheet.fill(QColor(0x9e, 0x9e, 0x9e));
    QPainter painter(&sheet);
    drawBoard(painter, QPoint(kMargin, kMargin));
    // Tokens go seven to a row, 70 apart and rows 100 apart: token 8 sits at (710, 120). Each is
    // drawn at 56 by 56, again at 24 by 24 beneath, with its chip at its own size beside the small
    // one.
    for (int t = 0; t < engine::kTokenCount; ++t) {
        const QString token = QStringLiteral("token_%1").arg(t, 2, 10, QLatin1Char('0'));
        const QString chip = QStringLiteral("chip_%1").arg(t, 2, 10, QLatin1Char('0'));
        const QPoint at(640 + 70 * (t % 7), 20 + 100 * (t / 7));
        painter.drawPixmap(QRect(at, QSize(56, 56)), picture(token));
        painter.drawPixmap(QRect(at + QPoint(0, 60), QSize(24, 24)), picture(token));
        painter.drawPixmap(at + QPoint(30, 66), picture(chip));
    }
    drawStartWindow(painter, QPoint(1150, kMargin));
    drawCards(painter, QPoint(640, 440));
    painter.setPen(Qt::black);
    for (const Placed& item : placed) {
        painter.drawPixmap(item.rect.topLeft(), picture(item.name));
        // The name's baseline sits 16 pixels under the picture, inside the 28-pixel gap between
        // rows.
        painter.drawText(item.rect.left(), item.rect.bottom() + 16, item.name);
    }
    // Painting must end before the image is saved, or the save could miss what the painter still
    // holds.
    painter.end();
    // Exit code 0 means the PNG was written, 1 that saving failed and 2 a wrong argument count.
    return sheet.save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
