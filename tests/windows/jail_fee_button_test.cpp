// "Pay $50 to get out of jail" follows the jailed player's balance through the turn: a purchase or a trade
// that leaves less than the fee disables it, money that brings the fee back enables it.
#include <gtest/gtest.h>
#include <QTest>
#include <functional>

#include "engine/player.h"
#include "main_window_game.h"

namespace windows {

using engine::Player;

namespace {
void own(MainWindowGame& game, int id, std::initializer_list<int> squares) {
    for (int squareId : squares) game.at(id).takeOwnership(game.property(squareId));
}

struct Change {
    const char* what;
    engine::Money balance;
    std::function<void(MainWindowGame&)> own;
    // What Ann (0) or Bob (1) does in Ann's turn, before she rolls.
    std::function<void(MainWindowGame&)> act;
    engine::Money balanceAfter;
};

const Change kChanges[] = {
    {"a hotel on Saint-Antoine for 54", 100,
     [](MainWindowGame& g) {
         own(g, 0, {1, 3});
     },
     [](MainWindowGame& g) { g.at(0).buildHotel(1); }, 46},
    {"Saint-Jacques bought back from its mortgage for 55", 100,
     [](MainWindowGame& g) {
         own(g, 0, {3});
         g.property(3).mortgage();
     },
     [](MainWindowGame& g) { g.at(0).unmortgageProperty(3); }, 45},
    {"Bob's Boulevard bought from him for 60", 100, [](MainWindowGame& g) { own(g, 1, {39}); },
     [](MainWindowGame& g) { g.at(0).doTrade(39, 60); }, 40},
    {"the hotel on Saint-Antoine sold for 54", 20,
     [](MainWindowGame& g) {
         own(g, 0, {1, 3});
         g.street(1).addHotel();
     },
     [](MainWindowGame& g) { g.at(0).sellHotel(1); }, 74},
    {"Saint-Jacques mortgaged for 50", 20, [](MainWindowGame& g) { own(g, 0, {3}); },
     [](MainWindowGame& g) { g.at(0).mortgageProperty(3); }, 70},
};

// Ann's turn begins in jail with the balance given.
Player& annInJailWith(MainWindowGame& game, engine::Money balance) {
    game.window.show();
    game.startGame();
    Player& ann = game.at(0);
    ann.goToJail();
    ann.debit(ann.getBalance() - balance);
    game.window.showTurnButtons(engine::TurnButtons::Roll);
    game.window.showInJail();
    return ann;
}
}  // namespace

TEST(JailFeeButton, FollowsTheBalanceThroughTheTurn) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        MainWindowGame game({{"Ann", 3}, {"Bob", 7}});
        change.own(game);
        Player& ann = annInJailWith(game, change.balance);
        ASSERT_TRUE(game.shown("pay50Rent"));
        EXPECT_EQ(game.enabled("pay50Rent"), change.balance >= 50);

        change.act(game);
        ASSERT_EQ(ann.getBalance(), change.balanceAfter);
        const bool affordable = change.balanceAfter >= 50;
        EXPECT_EQ(game.enabled("pay50Rent"), affordable);

        // A click pays only what the balance covers; the fee paid, she rolls 1 and 2 from jail.
        game.random.generator.pushRoll(1, 2);
        QTest::mouseClick(game.find("pay50Rent"), Qt::LeftButton);
        EXPECT_EQ(ann.isInJail(), !affordable);
        EXPECT_EQ(ann.getBalance(), affordable ? change.balanceAfter - 50 : change.balanceAfter);
    }
}

TEST(JailFeeButton, ItsHandlerPaysNothingOutOfABalanceBelowTheFee) {
    MainWindowGame game({{"Ann", 3}, {"Bob", 7}});
    Player& ann = annInJailWith(game, 49);
    game.window.clickPayJailFee();
    EXPECT_TRUE(ann.isInJail());
    EXPECT_EQ(ann.getBalance(), 49);
    EXPECT_EQ(ann.getPosition(), 10);
}

// The jail card's button follows the owe-money state: below zero she may only raise money or declare
// bankruptcy, so the card neither frees her nor rolls; back above zero, it does both.
TEST(JailCardButton, IsRefusedBelowZeroAndOfferedAgainOnceTheDebtIsCleared) {
    MainWindowGame game({{"Ann", 3}, {"Bob", 7}});
    own(game, 1, {39});
    own(game, 0, {3});
    Player& ann = annInJailWith(game, 1);
    ann.setHasJailCard(true);
    game.board.getJflDeck().setJailCardInDeck(false);
    game.window.showInJail();
    ASSERT_TRUE(game.shown("useJFLCard"));
    EXPECT_TRUE(game.enabled("useJFLCard"));

    // She buys The Boulevard from Bob for 71 before she rolls: -70.
    ann.doTrade(39, 71);
    ASSERT_EQ(ann.getBalance(), -70);
    EXPECT_TRUE(game.shown("declareBank"));
    EXPECT_FALSE(game.enabled("useJFLCard"));
    game.random.generator.pushRoll(1, 2);
    game.window.clickUseJailCard();
    EXPECT_TRUE(ann.isInJail());
    EXPECT_TRUE(ann.hasJailCard());
    EXPECT_EQ(ann.getPosition(), 10);

    // A mortgage brings her back to -20: still refused; The Boulevard's brings her to 230.
    ann.mortgageProperty(3);
    EXPECT_FALSE(game.enabled("useJFLCard"));
    ann.mortgageProperty(39);
    ASSERT_EQ(ann.getBalance(), 230);
    EXPECT_TRUE(game.enabled("useJFLCard"));
    QTest::mouseClick(game.find("useJFLCard"), Qt::LeftButton);
    EXPECT_FALSE(ann.isInJail());
    EXPECT_FALSE(ann.hasJailCard());
    EXPECT_EQ(ann.getPosition(), 13);
}

}  // namespace windows
