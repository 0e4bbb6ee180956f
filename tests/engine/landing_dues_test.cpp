// A landing asks for its rent or tax whatever was marked done before the roll: each way a player can mark the
// square he stands on done, then a roll onto another's property or a tax square.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "engine/property.h"
#include "engine_game.h"

using engine::CardMode;
using engine::Player;
using engine::SquareId;

namespace {

// What a player does, before his roll, to the square he stands on (three squares before the landing).
struct BeforeTheRoll {
    const char* name;
    void (*act)(TestGame& game, Player& ann, SquareId start);
};

void clickHisSquare(TestGame& game, Player& ann, SquareId start) { game.board.getSquare(start)->land(ann); }

const BeforeTheRoll kBeforeTheRoll[] = {
    {"OwnSquareClicked",
     [](TestGame& game, Player& ann, SquareId start) {
         game.give(ann, start);
         clickHisSquare(game, ann, start);
     }},
    {"MortgagedSquareClicked",
     [](TestGame& game, Player& ann, SquareId start) {
         game.give(*game.board.getPlayer(2), start);
         game.mortgage(start);
         clickHisSquare(game, ann, start);
     }},
    // The buy card's answers, as the card gives them.
    {"UnownedSquareBought",
     [](TestGame& game, Player& ann, SquareId start) {
         clickHisSquare(game, ann, start);
         ann.buyProperty();
         ann.setActionDone(true);
     }},
    {"UnownedSquareDeclined",
     [](TestGame& game, Player& ann, SquareId start) {
         clickHisSquare(game, ann, start);
         ann.declinePurchase(start);
     }},
};

// Where the roll of 1 and 2 takes him; Bob owns the properties. Each start square, three before, is a property.
struct Landing {
    const char* name;
    SquareId square;
    bool tax;
};

const Landing kLandings[] = {
    {"AnothersStreet", 6, false}, {"AnothersStation", 15, false}, {"AnothersUtility", 12, false},
    {"IncomeTax", 4, true},       {"LuxuryTax", 38, true},
};

void PrintTo(const BeforeTheRoll& before, std::ostream* os) { *os << before.name; }
void PrintTo(const Landing& landing, std::ostream* os) { *os << landing.name; }

class LandingDuesTest : public ::testing::TestWithParam<std::tuple<BeforeTheRoll, Landing, bool>> {
protected:
    TestGame game;
    Player& ann = game.addPlayer("Ann");
    Player& bob = game.addPlayer("Bob");
    Player& cy = game.addPlayer("Cy");

    bool dueAsked(const Landing& landing) {
        if (landing.tax) {
            // The tax card in its paying mode.
            for (const std::string& line :
                 game.ui.linesStartingWith("showTaxCard(" + std::to_string(landing.square) + ",Ann,"))
                if (line.ends_with(",1)")) return true;
            return false;
        }
        return game.ui.cardMode == CardMode::PayRent && game.ui.cardSquareId == landing.square &&
               game.ui.cardPlayer == &ann;
    }
};

TEST_P(LandingDuesTest, TheLandingAsksForTheDueAndTheTurnWaitsForIt) {
    const auto& [before, landing, goesBankrupt] = GetParam();
    if (!landing.tax) game.give(bob, landing.square);
    const SquareId start = landing.square - 3;
    game.place(ann, start);
    before.act(game, ann, start);
    game.ui.clear();
    game.roll(1, 2);
    game.board.playTurn();
    ASSERT_EQ(ann.getPosition(), landing.square);
    EXPECT_TRUE(dueAsked(landing)) << "nothing asked on landing";

    game.ui.clear();
    game.board.endTurn();
    ASSERT_EQ(game.board.getCurrentPlayer(), &ann) << "the turn passed with the due unpaid";
    EXPECT_TRUE(dueAsked(landing)) << "ending the turn did not ask again";

    const engine::Money bobBefore = bob.getBalance();
    const engine::Money annBefore = ann.getBalance();
    if (goesBankrupt) {
        ann.declareBankruptcy();
        EXPECT_TRUE(ann.isBankrupt());
    } else {
        // The pay button: the payment, then the action marked done.
        ann.payRent();
        ann.setActionDone(true);
        EXPECT_LT(ann.getBalance(), annBefore);
        if (!landing.tax) {
            EXPECT_EQ(bob.getBalance() - bobBefore, annBefore - ann.getBalance());
        }
        game.board.endTurn();
    }
    EXPECT_EQ(game.board.getCurrentPlayer(), &bob);
}

INSTANTIATE_TEST_SUITE_P(WaysAndSquares, LandingDuesTest,
                         ::testing::Combine(::testing::ValuesIn(kBeforeTheRoll),
                                            ::testing::ValuesIn(kLandings), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name +
                                    (std::get<2>(info.param) ? "_GoesBankrupt" : "_Pays");
                         });

}  // namespace
