// The 40 faces make the board: the corners at its corners, each side's faces along its outer edge in the order
// of play, no gap left between them and the centre, and every face's middle in sight for a click.
#include <gtest/gtest.h>
#include <QRegion>

#include "main_window_game.h"

namespace windows {

namespace {
QWidget* faceOf(const MainWindowGame& game, int n) { return game.find(QStringLiteral("cell_%1").arg(n)); }

// The board is where the faces lie.
QRect boardOf(const MainWindowGame& game) {
    QRect board;
    for (int n = 0; n < 40; ++n) board |= faceOf(game, n)->geometry();
    return board;
}
}  // namespace

TEST(BoardFaces, TheBoardFillsTheClientAreaUpToThePanels) {
    MainWindowGame game;
    const QRect board = boardOf(game);
    EXPECT_EQ(board.topLeft(), QPoint(0, 0));
    EXPECT_EQ(board.height(), game.window.centralWidget()->height());
    // The panels' column begins on the board's last column of pixels.
    EXPECT_EQ(game.find("Picture4")->x(), board.right());
}

TEST(BoardFaces, TheCornersStandAtTheBoardsCorners) {
    MainWindowGame game;
    const QRect board = boardOf(game);
    const struct {
        int square;
        QPoint (QRect::*corner)() const;
    } corners[] = {
        {0, &QRect::bottomRight}, {10, &QRect::bottomLeft}, {20, &QRect::topLeft}, {30, &QRect::topRight}};
    for (const auto& [square, corner] : corners)
        EXPECT_EQ((faceOf(game, square)->geometry().*corner)(), (board.*corner)()) << square;
}

TEST(BoardFaces, EachSideRunsAlongTheBoardsEdgeInTheOrderOfPlay) {
    MainWindowGame game;
    const QRect board = boardOf(game);
    // From a corner to the next, the outer edge the faces share and the way play goes.
    const struct {
        int corner;
        int (QRect::*edge)() const;
        QPoint onwards;
    } sides[] = {{0, &QRect::bottom, {-1, 0}},
                 {10, &QRect::left, {0, -1}},
                 {20, &QRect::top, {1, 0}},
                 {30, &QRect::right, {0, 1}}};
    for (const auto& [corner, edge, onwards] : sides) {
        for (int n = corner; n <= corner + 10; ++n) {
            const QRect face = faceOf(game, n % 40)->geometry();
            EXPECT_EQ((face.*edge)(), (board.*edge)()) << n;
            if (n == corner + 10) continue;
            const QPoint step = faceOf(game, (n + 1) % 40)->geometry().center() - face.center();
            EXPECT_GT(QPoint::dotProduct(step, onwards), 0) << n;
        }
    }
}

TEST(BoardFaces, TheFacesAndTheCentreLeaveNoGap) {
    MainWindowGame game;
    QRegion covered = game.find("IsOn4")->geometry();
    for (int n = 0; n < 40; ++n) covered += faceOf(game, n)->geometry();
    EXPECT_TRUE(QRegion(boardOf(game)).subtracted(covered).isEmpty());
}

// The faces overlap at their ends; the one laid later covers the other's end, never its middle.
TEST(BoardFaces, AClickOnAFacesMiddleLandsOnThatFace) {
    MainWindowGame game;
    for (int n = 0; n < 40; ++n) {
        const QWidget* face = faceOf(game, n);
        EXPECT_EQ(game.window.centralWidget()->childAt(face->geometry().center()), face) << n;
    }
}

}  // namespace windows
