// The names printed on the faces of the metro stations and utilities stay in sight whatever stands on
// the board: no marker, chip, token or neighbouring face drawn over a face covers its name.
#include <gtest/gtest.h>
#include <QLabel>
#include <QSvgRenderer>
#include <vector>

#include "engine/board_table.h"
#include "main_window_game.h"

namespace windows {

namespace {
std::vector<int> stationsAndUtilities() {
    std::vector<int> found;
    for (int squareId = 0; squareId < engine::kSquareCount; ++squareId) {
        const engine::SquareKind kind = engine::kBoardSquares[squareId].kind;
        if (kind == engine::SquareKind::Metro || kind == engine::SquareKind::Utility)
            found.push_back(squareId);
    }
    return found;
}

// Where the face's printed name lies in the window.
QRectF titlePlace(const QWidget& face, int squareId) {
    QSvgRenderer renderer(QStringLiteral(":/pictures/square_%1.svg").arg(squareId, 2, 10, QLatin1Char('0')));
    const QString title = QStringLiteral("title");
    if (!renderer.elementExists(title)) return {};
    return renderer.transformForElement(title)
        .mapRect(renderer.boundsOnElement(title))
        .translated(face.pos());
}
}  // namespace

TEST(SquareTitles, NothingDrawnOverAStationOrUtilityCoversItsName) {
    for (int squareId : stationsAndUtilities()) {
        SCOPED_TRACE(squareId);
        MainWindowGame game;
        game.startGame();
        // Both sizes of board token stand on the square.
        game.walkTo(0, squareId);
        game.walkTo(1, squareId);
        const QWidget* face = game.find(QStringLiteral("cell_%1").arg(squareId));
        const QRectF title = titlePlace(*face, squareId);
        ASSERT_FALSE(title.isEmpty());
        EXPECT_TRUE(QRectF(face->geometry()).contains(title));

        // Every picture stacked above the face, shown now or not: markers, chips, tokens, later faces.
        const QObjectList& layers = game.window.centralWidget()->children();
        for (qsizetype k = layers.indexOf(face) + 1; k < layers.size(); ++k) {
            const auto* above = qobject_cast<const QLabel*>(layers[k]);
            if (above && above->geometry().intersects(title.toAlignedRect()))
                ADD_FAILURE() << above->objectName().toStdString() << " covers the name";
        }
    }
}

}  // namespace windows
