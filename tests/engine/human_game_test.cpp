/*
 * Plays whole games of two to six human players to the end, each turn driven by a HumanPlayer that
 * makes the calls the windows would make. It checks that one player is left, that game over was
 * shown, and that each bankrupt player stands on 0. HumanPlayer runs the board's turn, then
 * settles the square, clears a debt, lifts mortgages, trades for districts and builds, in that
 * order, before ending the turn. Each choice is a fixed rule applied over squares 0 to 39.
 */
#include <gtest/gtest.h>

#include "engine_game.h"

using engine::Board;
using engine::districtOf;
using engine::MixingGenerator;
using engine::Money;
using engine::Player;
using engine::PlayerId;
using engine::Property;
using engine::Square;
using engine::SquareId;
using engine::Street;

namespace {

// Plays the current human's turn as a plain player would, through the calls the windows make.
class HumanPlayer {
public:
    explicit HumanPlayer(Board& board) : board_(board) {}

    void playTurn() {
        // The current player is read before board_.playTurn, which may move the turn on; a
        // bankruptcy or game over after settling stops here, and an unpaid debt ends in bankruptcy
        // without endTurn.
        Player& me = *board_.getCurrentPlayer();
        board_.playTurn();
        settleSquare(me);
        if (me.isBankrupt() || board_.isGameOver()) return;
        if (me.getBalance() < 0 && !raise(me, 0)) {
            me.declareBankruptcy();
            return;
        }
        liftMortgages(me);
        tradeForDistricts(me);
        build(me);
        board_.endTurn();
    }

private:
    // What the property or tax card asks of him: buy, decline, pay, or raise money to pay.
    void settleSquare(Player& me) {
        // Nothing to settle once the action is marked done.
        if (me.isActionDone()) return;
        const SquareId here = me.getPosition();
        Square* square = board_.getSquare(here);
        if (Property* prop = square->asProperty()) {
            if (!prop->getOwner()) {
                if (me.canBuy(here)) me.buyProperty();
            } else if (!payOrGiveUp(me, [&] { return me.missingRent(here); })) {
                return;
            }
            me.setActionDone(true);
        } else if (square->isTax()) {
            if (payOrGiveUp(me, [&] { return me.missingTax(here); })) me.setActionDone(true);
        }
    }

    template <class Missing>
    bool payOrGiveUp(Player& me, Missing missing) {
        // Raising to the balance plus what is missing makes the balance cover the charge exactly;
        // payRent then pays it, for tax squares too.
        if (missing() > 0 && !raise(me, static_cast<Money>(me.getBalance() + missing()))) {
            me.declareBankruptcy();
            return false;
        }
        me.payRent();
        return true;
    }

    // Mortgages, then sells hotels, until the balance reaches target.
    static bool raise(Player& me, Money target) {
        // Both passes stop as soon as the balance reaches target. The first mortgages whatever can
        // be; the second sells hotels square by square and mortgages each street once it is bare.
        for (SquareId i = 0; i < 40 && me.getBalance() < target; ++i)
            if (me.canMortgage(i)) me.mortgageProperty(i);
        for (SquareId i = 0; i < 40 && me.getBalance() < target; ++i) {
            while (me.canSellHotel(i) && me.getBalance() < target) me.sellHotel(i);
            if (me.canMortgage(i)) me.mortgageProperty(i);
        }
        return me.getBalance() >= target;
    }

    static void liftMortgages(Player& me) {
        for (SquareId i = 0; i < 40; ++i)
            if (me.getBalance() > 500 && me.canUnmortgage(i)) me.unmortgageProperty(i);
    }

    // Offers twice the price for the one street that would complete a district; its owner agrees on the
    // trading card ("Done Deal Buddy !") when he can spare it.
    void tradeForDistricts(Player& me) {
        for (SquareId i = 0; i < 40; ++i) {
            auto* street = board_.getSquare(i)->asStreet();
            if (!street) continue;
            Player* owner = street->getOwner();
            const Money offer = static_cast<Money>(2 * street->getPrice());
            // The offer plus 300 must be in hand, so a street priced 100 needs 500.
            if (!owner || owner == &me || me.getBalance() < offer + 300 || !lacksOnly(me, *street)) continue;
            me.offerTrade(i, offer);
            // The trade is completed only on a street with no hotels; otherwise only the offer is
            // made.
            if (street->getHotelCount() == 0) me.doTrade(i, offer);
        }
    }

    // Whether street is the one street of its district that me does not own.
    bool lacksOnly(Player& me, const Street& street) {
        // Any other street of the same district, matched by districtOf on the place codes, that me
        // does not own makes street not the only one lacking.
        for (SquareId i = 0; i < 40; ++i) {
            auto* other = board_.getSquare(i)->asStreet();
            if (other && other != &street &&
                districtOf(other->getPlaceCode()) == districtOf(street.getPlaceCode()) &&
                other->getOwner() != &me)
                return false;
        }
        return true;
    }

    static void build(Player& me) {
        for (SquareId i = 0; i < 40; ++i)
            while (me.canBuild(i) && me.getBalance() - 300 >= 0) me.buildHotel(i);
    }

    Board& board_;
};

class HumanGameTest : public ::testing::TestWithParam<int> {};

TEST_P(HumanGameTest, AGameOfHumansPlayedThroughTheWindowsCallsEndsWithOneWinner) {
    const int players = GetParam();
    TestGame game;
    // Dice fall back to a mixing generator seeded from the player count, so each parameter plays
    // one fixed game.
    game.random.generator.fallback = MixingGenerator(static_cast<std::uint64_t>(players) * 7919);
    for (int i = 0; i < players; ++i) game.addPlayer("P" + std::to_string(i));
    game.board.shufflePlayers();
    HumanPlayer human(game.board);
    int turns = 0;
    // The 20000-turn cap turns a game that never ends into a failed assertion; the log is cleared
    // after each turn.
    for (; turns < 20000 && !game.board.isGameOver(); ++turns) {
        human.playTurn();
        game.ui.clear();
    }
    ASSERT_TRUE(game.board.isGameOver()) << "after " << turns << " turns";
    EXPECT_EQ(game.board.countPlayersLeft(), 1);
    EXPECT_TRUE(game.ui.gameOverShown);
    // Each bankrupt player must be back on square 0.
    for (PlayerId i = 0; i < players; ++i) {
        const Player& p = *game.board.getPlayer(i);
        if (p.isBankrupt()) {
            EXPECT_EQ(p.getPosition(), 0);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Players, HumanGameTest, ::testing::Values(2, 3, 4, 5, 6),
                         [](const auto& info) { return std::to_string(info.param) + "Players"; });

}  // namespace
