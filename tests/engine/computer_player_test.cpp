/*
 * Drives single steps of the computer player and checks the balances, owners, positions and UI log
 * lines each step leaves. Most tests use two computers; some use a computer among two humans. Each
 * test lays out the board through the players' own calls and scripts the dice and offer draws on
 * the test generator. It then calls startWatching, so only the step's own window calls are
 * checked. Parameterised suites cover the ways out of jail and the thresholds for raising money.
 * The rest cover landing, acting on a square, lifting mortgages, hotel sales, building sweeps,
 * bankruptcy and whole turns run through the board.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "computer_fixture.h"

using engine::CardMode;
using engine::ComputerPlayer;
using engine::ComputerStep;
using engine::Money;
using engine::SquareId;

namespace {

// One way out of jail: whether Ann holds the card and what she has, whether she spends the card,
// what is left, whether she stays in, and the log lines that must appear in that order.
struct JailCase {
    const char* name;
    bool holdsCard;
    Money balance;
    bool usesCard;
    Money balanceAfter;
    bool stillInJail;
    std::vector<std::string> order;
    // gtest calls PrintTo to show the parameter when a case fails, instead of dumping its bytes.
    friend void PrintTo(const JailCase& c, std::ostream* os) {
        *os << "{" << (c.holdsCard ? "holds the card" : "no card") << ", balance " << c.balance
            << (c.usesCard ? ", uses the card" : "") << ", balance after " << c.balanceAfter
            << (c.stillInJail ? ", still in jail" : ", out") << ", order "
            << ::testing::PrintToString(c.order) << "}";
    }
};

class ComputerInJailTest : public ComputerFixture, public ::testing::WithParamInterface<JailCase> {};

// Card first, then the fee when he has 50, otherwise only the roll; a roll of 1 and 2 from the jail.
TEST_P(ComputerInJailTest, LeavesJailByTheFirstWayHeCanThenRolls) {
    const JailCase& c = GetParam();
    // Jail puts her on square 10, which the position check relies on; once out, the roll of 1 and
    // 2 takes her to 13.
    ann->goToJail();
    game.setBalance(*ann, c.balance);
    if (c.holdsCard) {
        ann->setHasJailCard(true);
        // The held card is taken out of the JFL deck, so the check below can see it go back when
        // she uses it.
        board.getJflDeck().setJailCardInDeck(false);
    }
    // Only one roll is scripted, and the dice sound and Showdice are each expected once, so she
    // rolls exactly once whichever way she leaves.
    random.generator.pushRoll(1, 2);
    startWatching();

    ComputerPlayer(*ann).play(ComputerStep::LeaveJailAndRoll);

    // The card is spent only when she held it and the case uses it; the case with 49 shows the
    // card is still used when the fee could not be paid.
    EXPECT_EQ(ann->hasJailCard(), c.holdsCard && !c.usesCard);
    EXPECT_EQ(board.getJflDeck().isJailCardInDeck(), !c.holdsCard || c.usesCard);
    EXPECT_EQ(ann->getBalance(), c.balanceAfter);
    EXPECT_EQ(ann->isInJail(), c.stillInJail);
    EXPECT_EQ(ann->getPosition(), c.stillInJail ? 10 : 13);
    EXPECT_EQ(count("sound1(DICEROLL.wav)"), 1);
    EXPECT_EQ(count("Showdice(1,2)"), 1);
    // Each line is searched from where the previous one was found, so the order lines must appear
    // in sequence; this compares raw log lines, unlike loggedInOrder.
    auto it = ui.log.begin();
    for (const std::string& line : c.order) {
        it = std::find(it, ui.log.end(), line);
        ASSERT_NE(it, ui.log.end()) << line;
    }
}

// With the card she leaves and keeps her balance, at 1500 or at 49; without it, exactly 50 pays 50
// down to 0 before rolling, and 49 leaves her in jail on 10 after the roll.
INSTANTIATE_TEST_SUITE_P(
    Preferences, ComputerInJailTest,
    ::testing::Values(
        JailCase{"CardBeforeMoney", true, 1500, true, 1500, false, {"Showdice(1,2)", "sound1(DICEROLL.wav)"}},
        JailCase{"CardWithoutMoney", true, 49, true, 49, false, {"Showdice(1,2)", "sound1(DICEROLL.wav)"}},
        JailCase{"FeeWithFifty",
                 false,
                 50,
                 false,
                 0,
                 false,
                 {"sound1(pay.wav)", "sound1(DICEROLL.wav)", "Showdice(1,2)"}},
        JailCase{"RollWithFortyNine", false, 49, false, 49, true, {"sound1(DICEROLL.wav)", "Showdice(1,2)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Outside jail the step goes straight to the dice sound, the roll of 2 and 3, and the move from 0
// to 5.
TEST_F(ComputerFixture, OutsideJailPlaysTheDiceSoundThenRolls) {
    random.generator.pushRoll(2, 3);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::LeaveJailAndRoll);
    EXPECT_TRUE(loggedInOrder({"sound1(DICEROLL.wav)", "Showdice(2,3)", "MoveToken(0,0,5)"}));
    EXPECT_EQ(ann->getPosition(), 5);
}

// The balance is tested once before the scan; the scan then lifts what the money still covers.
TEST_F(ComputerFixture, FromExactlyFiveHundredLiftsEveryMortgageTheMoneyStillCovers) {
    // Lifting 12 and 37 takes 110 and 220, leaving 170. That does not cover lifting 39, so 39
    // stays mortgaged although the scan did start.
    give(*ann, {12, 37, 39});
    for (SquareId squareId : {12, 37, 39}) game.prop(squareId).mortgage();
    game.setBalance(*ann, 500);
    startWatching();

    ComputerPlayer(*ann).play(ComputerStep::Land);

    EXPECT_FALSE(game.prop(12).isMortgaged());
    EXPECT_FALSE(game.prop(37).isMortgaged());
    EXPECT_TRUE(game.prop(39).isMortgaged());
    EXPECT_EQ(ann->getBalance(), 500 - 110 - 220);
}

// At 499 the scan never starts, even though 499 would cover the 110 for lifting 12.
TEST_F(ComputerFixture, AtFourHundredNinetyNineLiftsNoMortgage) {
    give(*ann, {12});
    game.prop(12).mortgage();
    game.setBalance(*ann, 499);
    ComputerPlayer(*ann).play(ComputerStep::Land);
    EXPECT_TRUE(game.prop(12).isMortgaged());
    EXPECT_EQ(ann->getBalance(), 499);
}

// With only 20 on square 13, landing still opens the card for 13 in buy mode; the purchase itself
// belongs to the Act step.
TEST_F(ComputerFixture, StepOneRunsTheLandingOfTheSquareHeStandsOn) {
    game.place(*ann, 13);
    game.setBalance(*ann, 20);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Land);
    EXPECT_EQ(ui.cardSquareId, 13);
    EXPECT_EQ(ui.cardMode, CardMode::Buy);
}

// At the starting 1500 the Act step pauses on the card, plays the buy and pay sounds, shows the
// new owner and takes 180 off.
TEST_F(ComputerFixture, OnAnUnownedStreetItPausesPlaysTheBuySoundAndBuys) {
    game.place(*ann, 13);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_TRUE(loggedInOrder(
        {"propertyCard.computerThink()", "sound1(BUY.wav)", "sound1(pay.wav)", "showOwner(13)"}));
    EXPECT_EQ(game.prop(13).getOwner(), ann);
    EXPECT_EQ(ann->getBalance(), 1500 - 180);
    EXPECT_TRUE(ann->isActionDone());
}

// 179 is one short of the 180 paid above: the pause still happens, but no buy sound and no owner
// follow.
TEST_F(ComputerFixture, AStreetItCannotAffordIsLeftUnbought) {
    game.place(*ann, 13);
    game.setBalance(*ann, 179);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_EQ(count("propertyCard.computerThink()"), 1);
    EXPECT_EQ(count("sound1(BUY.wav)"), 0);
    EXPECT_EQ(game.prop(13).getOwner(), nullptr);
}

// On her own street no sound of any kind is logged and the balance stays at 1500.
TEST_F(ComputerFixture, OnItsOwnPropertyItOnlyPauses) {
    give(*ann, {13});
    game.place(*ann, 13);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_EQ(count("propertyCard.computerThink()"), 1);
    EXPECT_TRUE(ui.linesStartingWith("sound1(").empty());
    EXPECT_EQ(ann->getBalance(), 1500);
}

// Bob owns square 5, so 30 moves from Ann's 1500 to his.
TEST_F(ComputerFixture, OnAnotherPlayersPropertyItPaysTheRentToTheOwner) {
    give(*bob, {5});
    game.place(*ann, 5);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_TRUE(loggedInOrder({"propertyCard.computerThink()", "sound1(PAY.wav)", "sound1(pay.wav)"}));
    EXPECT_EQ(ann->getBalance(), 1470);
    EXPECT_EQ(bob->getBalance(), 1530);
}

// Square 38 takes 75, and the pause is on the tax card only.
TEST_F(ComputerFixture, OnATaxSquareItPausesOnTheTaxCardAndPays) {
    game.place(*ann, 38);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_TRUE(loggedInOrder({"taxCard.computerThink()", "sound1(PAY.wav)", "sound1(pay.wav)"}));
    EXPECT_EQ(count("propertyCard.computerThink()"), 0);
    EXPECT_EQ(ann->getBalance(), 1425);
}

// Square 20 shows no card and costs nothing, yet the action is still marked done.
TEST_F(ComputerFixture, OnASquareWithoutCardItNeitherPausesNorPays) {
    game.place(*ann, 20);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_TRUE(ui.linesStartingWith("propertyCard.").empty());
    EXPECT_TRUE(ui.linesStartingWith("taxCard.").empty());
    EXPECT_TRUE(ann->isActionDone());
}

// Ann could build on district 1 and bid for Bridge, the street she lacks in district 2.
class ComputerAtTheThresholdTest : public ComputerFixture {
protected:
    // Ann holds 1, 3, 6 and 8 and Bob holds 5 and 9. She stands on Bob's 5, so every Act here
    // first pays him 30 rent.
    void SetUp() override {
        ComputerFixture::SetUp();
        give(*ann, {1, 3, 6, 8});
        give(*bob, {5, 9});
        game.place(*ann, 5);
    }
};

// 230 less the rent leaves exactly 200, so nothing past the threshold runs: the queued draw stays
// in the script, no info card opens and no hotel is built.
TEST_F(ComputerAtTheThresholdTest, ExactlyTwoHundredAfterTheRentNeitherTradesNorBuilds) {
    game.setBalance(*ann, 230);
    pushOfferDraw(9);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_EQ(ann->getBalance(), 200);
    EXPECT_EQ(random.generator.script.size(), 1u);
    EXPECT_TRUE(ui.linesStartingWith("showInfoCard(").empty());
    EXPECT_EQ(game.street(1).getHotelCount() + game.street(3).getHotelCount(), 0);
}

// 231 leaves 201, so the draw is taken; m of 4 makes no offer, and building then takes 60 and 54,
// leaving 87.
TEST_F(ComputerAtTheThresholdTest, JustAboveTwoHundredItTradesThenBuildsWhileTheMoneyLasts) {
    game.setBalance(*ann, 231);
    pushOfferDraw(4);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_TRUE(random.generator.script.empty());
    EXPECT_EQ(game.street(3).getHotelCount(), 1);
    EXPECT_EQ(game.street(1).getHotelCount(), 1);
    EXPECT_EQ(ann->getBalance(), 201 - 60 - 54);
}

// m of 5 buys Bob's 9 for 79. The 122 left builds nothing, although it covers either hotel price
// of the previous test.
TEST_F(ComputerAtTheThresholdTest, AnAcceptedOfferCanLeaveTooLittleToBuild) {
    game.setBalance(*ann, 231);
    pushOfferDraw(5);
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_EQ(game.prop(9).getOwner(), ann);
    EXPECT_EQ(ann->getBalance(), 201 - 79);
    EXPECT_EQ(game.street(1).getHotelCount() + game.street(3).getHotelCount(), 0);
}

// A starting balance, the balance after the Act step, and the showMort lines expected, in order.
struct RaiseCase {
    const char* name;
    Money balance;
    Money balanceAfter;
    std::vector<std::string> mortgages;
    friend void PrintTo(const RaiseCase& c, std::ostream* os) {
        *os << "{balance " << c.balance << " to " << c.balanceAfter << ", mortgages "
            << ::testing::PrintToString(c.mortgages) << "}";
    }
};

class ComputerRaisingMoneyTest : public ComputerFixture, public ::testing::WithParamInterface<RaiseCase> {};

TEST_P(ComputerRaisingMoneyTest, RaisesTheBalanceToAHundredUtilitiesFirst) {
    const RaiseCase& c = GetParam();
    give(*ann, {5, 12});
    game.setBalance(*ann, c.balance);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_EQ(ui.linesStartingWith("showMort("), c.mortgages);
    EXPECT_EQ(ann->getBalance(), c.balanceAfter);
    EXPECT_FALSE(ann->isBankrupt());
    EXPECT_TRUE(ann->isActionDone());
}

// At 100 nothing is mortgaged; 99 plus 100 for 12 gives 199; -1 plus 100 for 12 is still 99, so 5
// follows for 150, reaching 249. 12 goes before 5 in both cases.
INSTANTIATE_TEST_SUITE_P(Thresholds, ComputerRaisingMoneyTest,
                         ::testing::Values(RaiseCase{"AtAHundredNothing", 100, 100, {}},
                                           RaiseCase{"AtNinetyNine", 99, 199, {"showMort(12)"}},
                                           RaiseCase{"InDebt", -1, 249, {"showMort(12)", "showMort(5)"}}),
                         [](const auto& info) { return std::string(info.param.name); });

// In debt, hotels sold to clear the debt free a street that the raising to 100 then mortgages, where one
// raising straight to 100 would have sold on.
TEST_F(ComputerFixture, ADebtIsClearedFirstThenTheRaisingToAHundredStartsOver) {
    // By the expected sum, the debt is cleared by selling both hotels on 1 for 54 each (-100 to
    // 8). The raising to 100 then starts over: it mortgages the now bare 1 for 45 (53) and sells
    // one hotel on 3 for 60 (113). Raising straight to 100 would instead have sold both hotels on
    // 3.
    give(*ann, {1, 3});
    game.addHotels(1, 2);
    game.addHotels(3, 2);
    game.setBalance(*ann, -100);
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_EQ(game.street(1).getHotelCount(), 0);
    EXPECT_TRUE(game.prop(1).isMortgaged());
    EXPECT_EQ(game.street(3).getHotelCount(), 1);
    EXPECT_EQ(ann->getBalance(), -100 + 2 * 54 + 45 + 60);
}

// Selling 1's two hotels takes -10 to 98, out of debt, so 1 is not mortgaged; the hotel on 3 then
// brings 60 more, to 158.
TEST_F(ComputerFixture, HotelSalesStopAtTheAmountAndLeaveTheStreetUnmortgagedOutOfDebt) {
    give(*ann, {1, 3});
    game.addHotels(1, 2);
    game.addHotels(3, 1);
    game.setBalance(*ann, -10);
    ComputerPlayer(*ann).raiseMoney(100);
    EXPECT_EQ(game.street(1).getHotelCount(), 0);
    EXPECT_FALSE(game.prop(1).isMortgaged());
    EXPECT_EQ(game.street(3).getHotelCount(), 0);
    EXPECT_EQ(ann->getBalance(), -10 + 2 * 54 + 60);
}

// From -200 the two hotels on 1 leave -92, still in debt, so 1 is mortgaged for 45 (-47) and the
// hotel on 3 brings 60, ending at 13.
TEST_F(ComputerFixture, HotelSalesThatLeaveADebtAlsoMortgageTheStreet) {
    give(*ann, {1, 3});
    game.addHotels(1, 2);
    game.addHotels(3, 1);
    game.setBalance(*ann, -200);
    ComputerPlayer(*ann).raiseMoney(0);
    EXPECT_TRUE(game.prop(1).isMortgaged());
    EXPECT_EQ(game.street(3).getHotelCount(), 0);
    EXPECT_FALSE(game.prop(3).isMortgaged());
    EXPECT_EQ(ann->getBalance(), -200 + 2 * 54 + 45 + 60);
}

// At -5 with nothing to sell she goes bankrupt; with one player left the game ends, and the
// game-over window is the last call logged.
TEST_F(ComputerFixture, ABankruptcyWithTwoPlayersLeftEndsTheGame) {
    game.setBalance(*ann, -5);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_TRUE(board.isGameOver());
    EXPECT_EQ(count("showBankRupt()"), 1);
    EXPECT_EQ(ui.log.back(), "gameOver.show()");
}

// Income tax on 60 of assets is 6, leaving 54 with nothing to sell: the bankruptcy passes the turn to Bob,
// and the turn then ends no further (Cid would get it otherwise).
TEST_F(ComputerAmongHumansTest, ABankruptcyInTheTurnPassesTheTurnOnceAndEndsTheTurn) {
    // The roll of 1 and 3 puts her on 4. UpdateTurnPlaying(0) logged once and no turn left in
    // progress show the turn passed a single time.
    game.setBalance(*ann, 60);
    random.generator.pushRoll(1, 3);
    startWatching();
    board.playTurn();
    EXPECT_TRUE(ann->isBankrupt());
    EXPECT_EQ(board.getCurrentPlayer(), bob);
    EXPECT_EQ(count("UpdateTurnPlaying(0)"), 1);
    EXPECT_EQ(count("showBankRupt()"), 1);
    EXPECT_FALSE(board.isTurnInProgress());
}

// The roll of 1 and 2 puts Ann on 3, which she buys; the turn then goes to Bob with the UI's
// turnPlaying at 0.
TEST_F(ComputerAmongHumansTest, AWholeTurnEndsWithTheTurnPassedToTheNextPlayer) {
    random.generator.pushRoll(1, 2);
    board.playTurn();
    EXPECT_EQ(game.prop(3).getOwner(), ann);
    EXPECT_EQ(board.getCurrentPlayer(), bob);
    EXPECT_EQ(ui.turnPlaying, 0);
}

// Both her streets are already mortgaged, so nothing can be raised. She goes bankrupt with no
// building, her action is not marked done, street 1 has no owner and Bob has the turn.
TEST_F(ComputerAmongHumansTest, WithFiftyAndNothingToPledgeItGoesBankruptAndStops) {
    give(*ann, {1, 3});
    game.setBalance(*ann, 50);
    game.prop(1).mortgage();
    game.prop(3).mortgage();
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_TRUE(ann->isBankrupt());
    EXPECT_EQ(count("showBankRupt()"), 1);
    EXPECT_EQ(count("sound1(BUILDING.wav)"), 0);
    EXPECT_FALSE(ann->isActionDone());
    EXPECT_EQ(game.prop(1).getOwner(), nullptr);
    EXPECT_EQ(board.getCurrentPlayer(), bob);
}

// District 1 has two streets, so its sweep builds two hotels and the building stops at one each,
// even with 2000.
TEST_F(ComputerFixture, ASweepOfTwoHotelsEndsTheBuilding) {
    give(*ann, {1, 3});
    game.setBalance(*ann, 2000);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_EQ(game.street(1).getHotelCount(), 1);
    EXPECT_EQ(game.street(3).getHotelCount(), 1);
    EXPECT_EQ(count("sound1(BUILDING.wav)"), 2);
}

// Each sweep over district 6, 8, 9 builds three hotels, and the sweeps go on to four per street:
// 12 builds costing 4 times 252.
TEST_F(ComputerFixture, SweepsOfThreeHotelsGoOnToFourHotelsEach) {
    give(*ann, {6, 8, 9});
    game.setBalance(*ann, 2000);
    startWatching();
    ComputerPlayer(*ann).play(ComputerStep::Act);
    for (SquareId squareId : {6, 8, 9}) EXPECT_EQ(game.street(squareId).getHotelCount(), 4) << squareId;
    EXPECT_EQ(count("sound1(BUILDING.wav)"), 12);
    EXPECT_EQ(ann->getBalance(), 2000 - 4 * (78 + 84 + 90));
}

// The sweep runs from square 39 down and builds wherever the money still covers a hotel, below 200 too.
TEST_F(ComputerFixture, ASweepBuildsFromTheTopWhileTheMoneyLasts) {
    // Going down from the top, 9 and 8 take 90 and 84, and the 76 left does not cover a hotel on
    // 6.
    give(*ann, {6, 8, 9});
    game.setBalance(*ann, 250);
    ComputerPlayer(*ann).play(ComputerStep::Act);
    EXPECT_EQ(game.street(9).getHotelCount(), 1);
    EXPECT_EQ(game.street(8).getHotelCount(), 1);
    EXPECT_EQ(game.street(6).getHotelCount(), 0);
    EXPECT_EQ(ann->getBalance(), 250 - 90 - 84);
}

// Steps 3 and 4 and a negative value cast to the enum are all ignored, with not one window call
// logged.
TEST_F(ComputerFixture, StepThreeAndUnknownStepsDoNothing) {
    startWatching();
    for (int step : {3, 4, -1}) ComputerPlayer(*ann).play(static_cast<ComputerStep>(step));
    EXPECT_TRUE(ui.log.empty());
}

}  // namespace

// A computer that begins its turn below zero raises money before it rolls; with nothing to raise it goes
// bankrupt without rolling, and the turn passes on. Ann starts it in jail at -25, holding the card, and would
// roll 1 and 2.
class ComputerBelowZeroTest : public ComputerAmongHumansTest {
protected:
    // She is jailed holding the card, which is out of the deck, and given -25 before the board
    // plays her whole turn; the roll of 1 and 2 would take her from 10 to 13.
    void playHerTurn() {
        ann->goToJail();
        ann->setHasJailCard(true);
        board.getJflDeck().setJailCardInDeck(false);
        game.setBalance(*ann, -25);
        random.generator.pushRoll(1, 2);
        startWatching();
        board.playTurn();
    }
};

// Owning 5 gives her something to mortgage, and that must be logged before the dice and the move
// from 10 to 13.
TEST_F(ComputerBelowZeroTest, ItRaisesMoneyBeforeItRolls) {
    give(*ann, {5});
    playHerTurn();
    EXPECT_TRUE(loggedInOrder({"showMort(5)", "Showdice(1,2)", "MoveToken(0,10,13)"}));
    EXPECT_FALSE(ann->isBankrupt());
    EXPECT_EQ(board.getCurrentPlayer(), bob);
}

// Owning nothing, she goes bankrupt before any jail step: no dice, no move, and she still holds
// the jail card.
TEST_F(ComputerBelowZeroTest, WithNothingToRaiseItGoesBankruptWithoutRolling) {
    playHerTurn();
    EXPECT_TRUE(ann->isBankrupt());
    EXPECT_EQ(ui.linesStartingWith("Showdice").size(), 0U);
    EXPECT_EQ(ui.linesStartingWith("MoveToken").size(), 0U);
    EXPECT_TRUE(ann->hasJailCard());
    EXPECT_EQ(board.getCurrentPlayer(), bob);
    EXPECT_EQ(count("UpdateTurnPlaying(0)"), 1);
    EXPECT_FALSE(board.isTurnInProgress());
}
