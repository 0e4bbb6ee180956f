// The main window's design: caption, size, every control's place and size, stacking and the loaded state.
#include <gtest/gtest.h>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include "engine/board_table.h"
#include "main_window_game.h"
#include "windows/board_markers.h"

namespace windows {

namespace {
// Collects, in board order, the square numbers of kBoardSquares whose kind passes keep.
std::vector<int> squaresWhere(bool (*keep)(engine::SquareKind)) {
    std::vector<int> found;
    for (int n = 0; n < engine::kSquareCount; ++n)
        if (keep(engine::kBoardSquares[n].kind)) found.push_back(n);
    return found;
}

const std::vector<int> kProperties = squaresWhere(engine::isPropertyKind);
const std::vector<int> kStreets =
    squaresWhere([](engine::SquareKind kind) { return kind == engine::SquareKind::Street; });

// For example named("cell", 6) gives "cell_6".
QString named(const QString& array, int index) { return QStringLiteral("%1_%2").arg(array).arg(index); }

QRect faceRect(int n) { return {faceOrigin(n), faceSize(n)}; }

// Squares 11–19 and 31–39 lie on the side columns, where markers are wider than tall. Corners 0,
// 10, 20 and 30 count as rows.
bool onColumn(int n) { return (n > 10 && n < 20) || (n > 30 && n < 40); }

// Offsets on the bottom row, left column, top row and right column.
using Sides = std::array<QPoint, 4>;
// Integer division picks the side: 0–9 bottom, 10–19 left, 20–29 top, 30–39 right. For example 25
// gives 2, the top row.
QPoint onSide(const Sides& sides, int n) { return sides[n / 10]; }

struct Place {
    QString name;
    // Rectangles are relative to this parent panel.
    QString panel;  // empty: directly on the client area
    QRect rect;
};

std::vector<Place> designPlaces() {
    // rollDice and declareBank share one rectangle. Player 0's board token is larger than the
    // others'.
    std::vector<Place> places{
        {"Picture4", "", {592, 0, 185, 201}},
        {"Picture3", "", {592, 192, 185, 185}},
        {"Picture5", "", {592, 376, 185, 113}},
        {"Picture2", "", {592, 472, 185, 121}},
        {"Label1", "Picture3", {31, 28, 137, 41}},
        {"PlayToken", "Picture2", {16, 40, 56, 56}},
        {"Label2", "Picture2", {85, 59, 81, 25}},
        {"rollDice", "", {96, 104, 73, 33}},
        {"declareBank", "", {96, 104, 73, 33}},
        {"endTurn", "", {96, 144, 73, 33}},
        {"pay50Rent", "", {96, 184, 73, 33}},
        {"useJFLCard", "", {96, 224, 73, 49}},
        {"IsOn4", "", kCentreRect},
        {"PlayerToken_0", "", {528, 528, 48, 48}},
    };
    // Six player rows 25 pixels apart from y = 32. Row 2 has y = 82, so its Image1 starts at 81,
    // its name at 85 and its balance at 84.
    for (int i = 0; i < 6; ++i) {
        const int y = 32 + 25 * i;
        places.push_back({named("Image1", i), "Picture4", {21, y - 1, 147, 22}});
        places.push_back({named("Token", i), "Picture4", {26, y, 24, 24}});
        places.push_back({named("PlayerName", i), "Picture4", {56, y + 3, 69, 17}});
        places.push_back({named("Balance", i), "Picture4", {125, y + 2, 46, 17}});
        if (i > 0) places.push_back({named("PlayerToken", i), "", {536, 536, 40, 40}});
    }
    // All six faces of a die share one rectangle.
    for (int face = 1; face <= 6; ++face) {
        places.push_back({named("Dice1", face), "", {272, 432, 55, 47}});
        places.push_back({named("Dice2", face), "", {304, 416, 55, 47}});
    }
    for (int n = 0; n < 40; ++n) places.push_back({named("cell", n), "", faceRect(n)});

    // Each marker is offset from its square's face origin by the side it sits on. For 12 (left),
    // OwnedBy sits 64 to the right of the face.
    const Sides ownedBy{QPoint(0, -8), QPoint(64, 0), QPoint(24, 64), QPoint(-8, 24)};
    const Sides mortgaged{QPoint(24, -12), QPoint(56, 23), QPoint(0, 56), QPoint(-12, 0)};
    const std::array<Sides, 4> hotels{{{QPoint(24, -8), QPoint(72, 29), QPoint(0, 64), QPoint(-8, 5)},
                                       {QPoint(34, -8), QPoint(72, 38), QPoint(10, 64), QPoint(-8, 14)},
                                       {QPoint(28, -1), QPoint(64, 24), QPoint(4, 71), QPoint(0, 0)},
                                       {QPoint(40, -2), QPoint(64, 36), QPoint(16, 70), QPoint(0, 12)}}};
    for (int n : kProperties) {
        const QPoint at = faceRect(n).topLeft();
        places.push_back({named("OwnedBy", n), "", {at + onSide(ownedBy, n), QSize(24, 24)}});
        // Mortgage markers are 42×29 on the columns and 29×42 on the rows.
        places.push_back({named("IsMortaged", n),
                          "",
                          {at + onSide(mortgaged, n), onColumn(n) ? QSize(42, 29) : QSize(29, 42)}});
    }
    // Four hotel markers per street, numbered Hotel1 to Hotel4 and following the same side rule at
    // 21×12 or 12×21.
    for (int n : kStreets)
        for (int h = 0; h < 4; ++h)
            places.push_back({named(QStringLiteral("Hotel%1").arg(h + 1), n),
                              "",
                              {faceRect(n).topLeft() + onSide(hotels[h], n),
                               onColumn(n) ? QSize(21, 12) : QSize(12, 21)}});

    // Six token slots per square. IsOn4 is the centre picture placed above, not a slot.
    const std::array<QString, 6> slotNames{"IsOn1", "IsOn2", "IsOn3", "IsOn6", "IsOn7", "IsOn8"};
    const std::array<QPoint, 6> rowSlots{QPoint(8, 56), QPoint(19, 56), QPoint(31, 56),
                                         QPoint(8, 67), QPoint(19, 67), QPoint(31, 67)};
    const std::array<QPoint, 6> leftSlots{QPoint(10, 11), QPoint(21, 11), QPoint(10, 31),
                                          QPoint(10, 22), QPoint(21, 22), QPoint(22, 32)};
    const std::array<QPoint, 6> topSlots{QPoint(8, 8),  QPoint(19, 8),  QPoint(31, 8),
                                         QPoint(8, 19), QPoint(19, 19), QPoint(31, 19)};
    const std::array<QPoint, 6> parkSlots{QPoint(42, 8),  QPoint(53, 8),  QPoint(65, 8),
                                          QPoint(42, 19), QPoint(53, 19), QPoint(65, 19)};
    const std::array<QPoint, 6> rightSlots{QPoint(50, 11), QPoint(61, 11), QPoint(50, 31),
                                           QPoint(50, 22), QPoint(61, 22), QPoint(62, 32)};
    // Square 30 has no slots at all. Square 20 uses its own offsets, and 0–10 share the bottom-row
    // offsets, so corner 10 counts with the row.
    for (int n = 0; n < 40; ++n) {
        if (n == 30) continue;
        const auto& offsets = n == 20   ? parkSlots
                              : n <= 10 ? rowSlots
                              : n < 20  ? leftSlots
                              : n < 30  ? topSlots
                                        : rightSlots;
        for (int k = 0; k < 6; ++k)
            places.push_back(
                {named(slotNames[k], n), "", {faceRect(n).topLeft() + offsets[k], QSize(10, 8)}});
    }
    return places;
}
}  // namespace

TEST(MainWindowLayout, CaptionAndAFixedClientAreaOf778By596BelowTheMenuBar) {
    MainWindowGame game;
    game.window.show();
    EXPECT_EQ(game.window.windowTitle(), "Dunvara v1.0");
    ASSERT_NE(game.window.centralWidget(), nullptr);
    EXPECT_EQ(game.window.centralWidget()->size(), QSize(778, 596));
    EXPECT_EQ(game.window.centralWidget()->y(), game.window.menuBar()->height());
    EXPECT_EQ(game.window.size(), QSize(778, 596 + game.window.menuBar()->height()));
    EXPECT_EQ(game.window.minimumSize(), game.window.maximumSize());
}

TEST(MainWindowLayout, EveryControlStandsAtItsDesignPlaceAndSize) {
    MainWindowGame game;
    const QWidget* client = game.window.centralWidget();
    // Checks each control's geometry and that its parent is the named panel, or the client area
    // when the panel name is empty.
    for (const Place& place : designPlaces()) {
        SCOPED_TRACE(place.name.toStdString());
        const QWidget* control = game.find(place.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), place.rect);
        // A missing panel gives null here, so the parent check fails rather than passes.
        const QWidget* parent = place.panel.isEmpty() ? client : game.find(place.panel);
        EXPECT_EQ(control->parentWidget(), parent);
    }
}

TEST(MainWindowLayout, MarkersExistOnlyOnTheSquaresThatCarryThem) {
    MainWindowGame game;
    for (int n = 0; n < engine::kSquareCount; ++n) {
        const engine::SquareKind kind = engine::kBoardSquares[n].kind;
        // Non-property squares must have no owner or mortgage marker, and non-streets no Hotel1.
        if (!engine::isPropertyKind(kind)) {
            EXPECT_EQ(game.find(named("OwnedBy", n)), nullptr) << n;
            EXPECT_EQ(game.find(named("IsMortaged", n)), nullptr) << n;
        }
        if (kind != engine::SquareKind::Street) {
            EXPECT_EQ(game.find(named("Hotel1", n)), nullptr) << n;
        }
    }
    // Square 30 carries none of the six token slots.
    for (const char* slot : {"IsOn1", "IsOn2", "IsOn3", "IsOn6", "IsOn7", "IsOn8"})
        EXPECT_EQ(game.find(named(slot, 30)), nullptr);
}

// Later children are drawn over earlier ones: the order of the client area's children is the stacking.
TEST(MainWindowLayout, BoardPicturesStackFromTheCentreUpToTheButtonsAndPanels) {
    MainWindowGame game;
    const QObjectList& layers = game.window.centralWidget()->children();
    // indexOf gives -1 for a control that is missing or not a direct child of the client area,
    // which the first check rejects.
    const auto layer = [&](const char* name) { return layers.indexOf(game.find(QLatin1String(name))); };
    const std::vector<const char*> bottomUp{
        "IsOn4",     "cell_12",   "PlayerToken_5", "PlayerToken_1", "PlayerToken_0", "OwnedBy_12", "IsOn1_12",
        "Hotel1_13", "Hotel2_13", "Hotel3_13",     "Hotel4_13",     "IsMortaged_12", "Dice2_1",    "Dice2_6",
        "Dice1_2",   "Dice1_6",   "Dice1_1",       "rollDice",      "Picture4"};
    for (std::size_t k = 0; k < bottomUp.size(); ++k) {
        SCOPED_TRACE(bottomUp[k]);
        EXPECT_GE(layer(bottomUp[k]), 0);
        if (k > 0) {
            // Each name must sit strictly above the one before it. For example, the dice faces end
            // with Dice1_1 above Dice1_6.
            EXPECT_LT(layer(bottomUp[k - 1]), layer(bottomUp[k]));
        }
    }
}

TEST(MainWindowLayout, ALoadedWindowIsInItsDesignState) {
    MainWindowGame game;
    // Before startGame the player rows, board tokens and balances are hidden or empty.
    for (int i = 0; i < 6; ++i) {
        for (const char* row : {"Token", "PlayerName", "Balance", "Image1", "PlayerToken"})
            EXPECT_FALSE(game.shown(named(row, i))) << row << i;
        EXPECT_EQ(game.textOf(named("Balance", i)), "");
    }
    EXPECT_TRUE(game.shown("rollDice") && game.enabled("rollDice"));
    EXPECT_TRUE(game.shown("endTurn") && game.enabled("endTurn"));
    for (const char* hidden : {"declareBank", "pay50Rent", "useJFLCard"})
        EXPECT_FALSE(game.shown(hidden)) << hidden;
    EXPECT_EQ(game.textOf("Label1"), "Let the game begin!");
    for (int face = 1; face <= 6; ++face) {
        EXPECT_FALSE(game.shown(named("Dice1", face)));
        EXPECT_FALSE(game.shown(named("Dice2", face)));
    }
    for (int n : kProperties) {
        EXPECT_FALSE(game.shown(named("OwnedBy", n)));
        EXPECT_FALSE(game.shown(named("IsMortaged", n)));
    }
    for (int n : kStreets) EXPECT_FALSE(game.shown(named("Hotel1", n)));
    // Every face is visible, while the IsOn1 slot is hidden on each square that has one, that is
    // all but 30.
    for (int n = 0; n < 40; ++n) {
        EXPECT_TRUE(game.shown(named("cell", n)));
        if (n != 30) {
            EXPECT_FALSE(game.shown(named("IsOn1", n)));
        }
    }
    EXPECT_TRUE(game.shown("IsOn4"));
}

TEST(MainWindowLayout, TurnButtonsCarryTheirCaptionsCharacterForCharacter) {
    MainWindowGame game;
    // Captions must match exactly, including the trailing space after "jail".
    const std::vector<std::pair<const char*, const char*>> captions{
        {"rollDice", "Roll Dice"},
        {"declareBank", "Declare Bankruptcy"},
        {"endTurn", "End Turn"},
        {"pay50Rent", "Pay $50 to get out of jail "},
        {"useJFLCard", "Use Your JFL get out of jail card"}};
    for (const auto& [name, caption] : captions) {
        const auto* button = game.find<QPushButton>(QLatin1String(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->text(), QLatin1String(caption));
    }
}

TEST(MainWindowLayout, MenusOfferSoundVoiceExitAndAbout) {
    MainWindowGame game;
    const auto entries = [](const QMenu* menu) {
        QStringList names;
        for (const QAction* action : menu->actions())
            names << (action->menu() ? action->menu()->objectName() : action->objectName()) + "=" +
                         action->text();
        return names;
    };
    QStringList bar;
    for (const QAction* action : game.window.menuBar()->actions()) bar << action->text();
    EXPECT_EQ(bar, QStringList({"File", "Help"}));
    EXPECT_EQ(entries(game.find<QMenu>("File")), QStringList({"Sound=Sound", "Voice=Voice", "Exit=Exit"}));
    EXPECT_EQ(entries(game.find<QMenu>("Sound")), QStringList({"Mute=Mute", "Enable=Enable"}));
    EXPECT_EQ(entries(game.find<QMenu>("Voice")), QStringList({"Mute1=Mute", "Enable1=Enable"}));
    EXPECT_EQ(entries(game.find<QMenu>("Help")), QStringList({"About=About"}));
}

// Names typed by users are text, never markup.
TEST(MainWindowLayout, NamesAndMessagesShowAsPlainText) {
    // A seat name holding markup. Each label must be plain text, so it reads literally instead of
    // rendering bold.
    MainWindowGame game({{"<b>x</b>", 0}, {"Bob", 1}});
    game.startGame();
    game.window.showMessage("<i>hello</i>");
    for (const char* label : {"PlayerName_0", "Label2", "Label1", "Balance_0"})
        EXPECT_EQ(game.find<QLabel>(QLatin1String(label))->textFormat(), Qt::PlainText) << label;
    EXPECT_EQ(game.textOf("PlayerName_0"), "<b>x</b>");
    EXPECT_EQ(game.textOf("Label2"), "<b>x</b>");
    // The message, too, shows its tags as typed.
    EXPECT_EQ(game.textOf("Label1"), "<i>hello</i>");
}

}  // namespace windows
