/*
 * Checks the JFL cards by placing Ann on a JFL square, setting the deck's draw place to the wanted
 * card and running that square's landing. It then reads her balance, position, jail state and
 * window calls. Money cards, jail, the jail card, Pass Go and the moving cards are covered. Some
 * cases walk onto a square that acts in turn, such as the police square or another JFL square. The
 * two advance cards are also applied through cardAt to check when they pass Go.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine_game.h"

using engine::Index;
using engine::JflDeck;
using engine::Money;
using engine::Player;
using engine::SquareId;

namespace {

using Lines = std::vector<std::string>;

// The fixture's deck is in table order, so the card of type t is drawn with the draw at place t.
class CardTest : public TwoPlayerTest {
protected:
    // The card comes from landing on the square, so the whole square action runs, not the card
    // alone.
    void drawOn(SquareId jflSquare, int type) {
        game.place(ann, jflSquare);
        game.board.getJflDeck().setDrawPlace(static_cast<Index>(type));
        game.board.getSquare(jflSquare)->land(ann);
    }
};

// A card that leaves the player where he is, with his balance before and after it.
struct StillCard {
    int type;
    Money balanceBefore;
    Money balanceAfter;
    friend void PrintTo(const StillCard& c, std::ostream* os) {
        *os << "{card " << c.type << ", balance " << c.balanceBefore << " to " << c.balanceAfter << "}";
    }
};

class StillCardTest : public CardTest, public ::testing::WithParamInterface<StillCard> {};

// Bob's unchanged 1500 shows the money goes to or from the bank.
TEST_P(StillCardTest, MoneyCardsPayOrChargeTheBankWhateverTheBalance) {
    const StillCard& c = GetParam();
    game.setBalance(ann, c.balanceBefore);
    drawOn(22, c.type);
    EXPECT_EQ(ann.getBalance(), c.balanceAfter);
    EXPECT_EQ(ann.getPosition(), 22);
    EXPECT_EQ(bob.getBalance(), 1500);
}

// Cards 3 to 7 pay 250 down to 50; 8 takes 250 even from 100, leaving -150; 9 to 12 charge 200
// down to 50; 19 changes nothing.
INSTANTIATE_TEST_SUITE_P(Cards, StillCardTest,
                         ::testing::Values(StillCard{3, 1500, 1750}, StillCard{4, 1500, 1700},
                                           StillCard{5, 1500, 1650}, StillCard{6, 1500, 1600},
                                           StillCard{7, 1500, 1550}, StillCard{8, 100, -150},
                                           StillCard{9, 1500, 1300}, StillCard{10, 1500, 1350},
                                           StillCard{11, 1500, 1400}, StillCard{12, 1500, 1450},
                                           StillCard{19, 1500, 1500}),
                         [](const auto& info) { return "Card" + std::to_string(info.param.type); });

// On square 2 the Do Nothing card logs exactly three calls: the card, the pause and the redraw of
// square 2.
TEST_F(CardTest, DoNothingStillShowsTheCardPausesAndRedrawsTheSquare) {
    drawOn(2, 19);
    EXPECT_EQ(game.ui.log,
              (Lines{"showJFLCard(Do Nothing)", "jflCard.computerThink()", "showCell(1000000,2)"}));
}

// Card 0 from 36 puts Ann on 10 in jail with her 1500 unchanged.
TEST_F(CardTest, GoToJailSendsThePlayerToJailWithoutTheSalary) {
    drawOn(36, 0);
    EXPECT_TRUE(ann.isInJail());
    EXPECT_EQ(ann.getPosition(), 10);
    EXPECT_EQ(ann.getBalance(), 1500);
}

// onRecord runs as each line is logged, so the checks see the moment the card is shown: already
// out of the deck and not yet in Ann's hand.
TEST_F(CardTest, TheJailCardIsOutOfTheDeckBeforeThePlayerHoldsIt) {
    JflDeck& deck = game.board.getJflDeck();
    game.ui.onRecord = [&](const std::string& line) {
        if (line == "showJFLCard(Get Out of Jail Free Card)") {
            EXPECT_FALSE(deck.isJailCardInDeck());
            EXPECT_FALSE(ann.hasJailCard());
        }
    };
    drawOn(7, 1);
    EXPECT_TRUE(ann.hasJailCard());
}

// From 36 the walk goes to 39, wraps to 0 and stops on Go with 200 more.
TEST_F(CardTest, PassGoEndsOnGoAndPaysTheSalary) {
    drawOn(36, 2);
    EXPECT_EQ(game.ui.linesStartingWith("MoveToken"), (Lines{"MoveToken(0,36,39)", "MoveToken(0,0,0)"}));
    EXPECT_EQ(ann.getPosition(), 0);
    EXPECT_EQ(ann.getBalance(), 1700);
}

// A moving card, where it is drawn, the MoveToken lines of its walk, where Ann ends, the salary
// gained, and the landing line expected.
struct MovingCard {
    const char* what;
    int type;
    SquareId from;
    Lines walks;
    SquareId to;
    Money salary;
    // The landing square's own action, as its first window call; a card without its amounts.
    std::string landing;
    friend void PrintTo(const MovingCard& c, std::ostream* os) {
        *os << "{card " << c.type << " from " << c.from << ", walks " << ::testing::PrintToString(c.walks)
            << ", to " << c.to << ", salary " << c.salary << ", landing "
            << ::testing::PrintToString(c.landing) << "}";
    }
};

class MovingCardTest : public CardTest, public ::testing::WithParamInterface<MovingCard> {};

TEST_P(MovingCardTest, TheCardWalksThePlayerAndThenRunsTheLandingSquaresAction) {
    const MovingCard& c = GetParam();
    drawOn(c.from, c.type);
    EXPECT_EQ(game.ui.linesStartingWith("MoveToken"), c.walks);
    EXPECT_EQ(ann.getBalance(), 1500 + c.salary);
    EXPECT_EQ(ann.getPosition(), c.to);
    // The landing line is looked for with card amounts removed, since the cases write info cards
    // with [...] for amounts.
    const Lines log = withoutCardAmounts(game.ui.log);
    EXPECT_NE(std::find(log.begin(), log.end(), c.landing), log.end()) << c.landing;
    // The JFL square the card was drawn on is redrawn last.
    EXPECT_EQ(game.ui.log.back().substr(game.ui.log.back().rfind(',')), "," + std::to_string(c.from) + ")");
}

// Walks wrap from 39 to 0. St Laurent from 22 goes round by Go for 200, and Forward Seven from 33
// ends on Go with 200. Back Three from 7 also walks through 39 and 0 onto 4, yet earns nothing.
INSTANTIATE_TEST_SUITE_P(
    Cards, MovingCardTest,
    ::testing::Values(
        MovingCard{
            "GreenFromTwo", 13, 2, {"MoveToken(0,2,37)"}, 37, 0, "showInfoCard(37,8,[...],1,Ann,Green,)"},
        MovingCard{"GreenFromThirtySix",
                   13,
                   36,
                   {"MoveToken(0,36,37)"},
                   37,
                   0,
                   "showInfoCard(37,8,[...],1,Ann,Green,)"},
        MovingCard{"StLaurentFromSeven",
                   14,
                   7,
                   {"MoveToken(0,7,16)"},
                   16,
                   0,
                   "showInfoCard(16,4,[...],1,Ann,Saint-Laurent,)"},
        MovingCard{"StLaurentFromTwentyTwoOverGo",
                   14,
                   22,
                   {"MoveToken(0,22,39)", "MoveToken(0,0,0)", "MoveToken(0,0,16)"},
                   16,
                   200,
                   "showInfoCard(16,4,[...],1,Ann,Saint-Laurent,)"},
        MovingCard{"ForwardSevenOntoGo",
                   15,
                   33,
                   {"MoveToken(0,33,39)", "MoveToken(0,0,0)"},
                   0,
                   200,
                   "showCell(1100000,0)"},
        MovingCard{"ForwardEleven",
                   16,
                   7,
                   {"MoveToken(0,7,18)"},
                   18,
                   0,
                   "showInfoCard(18,4,[...],1,Ann,Saint-Urbain,)"},
        MovingCard{"BackThreeOntoIncomeTax",
                   18,
                   7,
                   {"MoveToken(0,7,39)", "MoveToken(0,0,4)"},
                   4,
                   0,
                   "showTaxCard(4,Ann,200,1)"}),
    [](const auto& info) { return std::string(info.param.what); });

// Green at 37 pays nothing from any of these squares, while St Laurent at 16 pays 200 only from
// squares beyond 16.
TEST(Cards, AdvanceToGreenNeverPassesGoAndAdvanceToStLaurentDoesFromBeyondIt) {
    for (SquareId square : {2, 7, 17, 22, 33, 36}) {
        for (int type : {13, 14}) {
            TestGame game;
            Player& ann = game.addPlayer("Ann");
            game.place(ann, square);
            game.board.getJflDeck().cardAt(type).apply(ann);
            const bool passesGo = type == 14 && square > 16;
            EXPECT_EQ(ann.getBalance(), passesGo ? 1700 : 1500) << "card " << type << " from " << square;
            EXPECT_EQ(ann.getPosition(), type == 13 ? 37 : 16);
        }
    }
}

// The police square's action runs inside the card's: the walk back lands on 30, which sends Ann
// through 39 and 0 to jail on 10 without the salary, and 30, then 33, are redrawn last.
TEST_F(CardTest, MoveBackThreeFromThirtyThreeLandsOnPoliceWhichSendsThePlayerToJail) {
    drawOn(33, 18);
    EXPECT_EQ(
        game.ui.log,
        (Lines{"showJFLCard(Move back 3 cells)", "jflCard.computerThink()", "UpdateTurnPlaying(2)",
               "showCell(0000000,33)", "MoveToken(0,33,39)", "MoveToken(0,0,30)", "sound1(newpolice.wav)",
               "UpdateTurnPlaying(2)", "showCell(0000000,30)", "MoveToken(0,30,39)", "MoveToken(0,0,0)",
               "UpdateTurnPlaying(2)", "showCell(0100000,0)", "MoveToken(0,0,10)", "showInfo(Go to jail!)",
               "sound1(jailthere.wav)", "showCell(0000000,30)", "showCell(0000000,33)"}));
    EXPECT_TRUE(ann.isInJail());
    EXPECT_EQ(ann.getBalance(), 1500);
}

// The second card's whole sequence runs inside the first card's effect.
TEST_F(CardTest, ACardThatMovesOntoAnotherJflSquareDrawsTheNextCardBeforeTheFirstSquareIsRedrawn) {
    // Card 17 from 2 walks to 7, another JFL square, whose draw is card 18 in the table-ordered
    // deck. That card walks back onto tax square 4, and the squares are then redrawn in reverse:
    // 4, 7, then 2.
    drawOn(2, 17);
    EXPECT_EQ(game.ui.log,
              (Lines{"showJFLCard(Move forward 5 cells)", "jflCard.computerThink()", "UpdateTurnPlaying(2)",
                     "showCell(0000000,2)", "MoveToken(0,2,7)", "showJFLCard(Move back 3 cells)",
                     "jflCard.computerThink()", "UpdateTurnPlaying(2)", "showCell(0000000,7)",
                     "MoveToken(0,7,39)", "MoveToken(0,0,4)", "showTaxCard(4,Ann,200,1)",
                     "showCell(1000000,4)", "showCell(0000000,7)", "showCell(0000000,2)"}));
}

}  // namespace
