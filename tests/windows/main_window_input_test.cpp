// The handlers of the turn buttons, the clicks on squares and the menus.
#include <gtest/gtest.h>
#include <QAction>
#include <QTest>

#include "engine/player.h"
#include "main_window_game.h"
#include "windows/about_window.h"

namespace windows {

using engine::Player;
using engine::SquareId;
using engine::TurnButtons;

namespace {
using Log = std::vector<std::string>;

// Ann rolls 1 and 2 with "Roll Dice": from GO onto "Saint-Jacques" (3), unowned.
void annRollsOntoSaintJacques(MainWindowGame& game) {
    // Queues a 1 and a 2, then presses Roll Dice: 0 + 1 + 2 lands on square 3.
    game.random.generator.pushRoll(1, 2);
    game.window.clickRollDice();
}
// Ann's turn begins in jail, with the jail buttons offered; her next roll is 1 and 2.
Player& annInJailWithTheCardAboutToRollThree(MainWindowGame& game) {
    game.startGame();
    Player& ann = game.at(0);
    // Jails Ann and gives her the card, with the Roll buttons and the jail prompt on screen. From
    // the jail square 10, the queued 1 and 2 take her to 13.
    ann.goToJail();
    ann.setHasJailCard(true);
    game.window.showTurnButtons(TurnButtons::Roll);
    game.window.showInJail();
    game.random.generator.pushRoll(1, 2);
    return ann;
}
}  // namespace

TEST(MainWindowInput, RollDiceRollsMovesAndOpensTheCardOfTheSquareLandedOn) {
    MainWindowGame game;
    game.startGame();
    annRollsOntoSaintJacques(game);
    EXPECT_EQ(game.at(0).getPosition(), 3);
    EXPECT_EQ(game.soundsNamed("diceroll.wav").size(), 1u);
    // A landing on an unowned street opens its card in mode 1. Later tests show mode 3 for her
    // own, 4 for another's and 0 for a plain view.
    EXPECT_EQ(game.ui.cards.log, Log{"showInfoCard(3,1)"});
    // After the roll only End Turn is usable; Roll Dice is off until the next turn.
    EXPECT_TRUE(game.enabled("endTurn"));
    EXPECT_FALSE(game.enabled("rollDice"));
}

TEST(MainWindowInput, ClicksOnSquaresThatAreNoPropertyDoNothing) {
    MainWindowGame game;
    game.startGame();
    // None of these twelve squares opens a card, and the opening message stays unchanged.
    for (SquareId squareId : {0, 2, 4, 7, 10, 17, 20, 22, 30, 33, 36, 38}) game.window.clickSquare(squareId);
    EXPECT_TRUE(game.ui.cards.log.empty());
    EXPECT_EQ(game.textOf("Label1"), "Let the game begin!");
}

TEST(MainWindowInput, ClicksDuringAComputersTurnDoNothing) {
    // With turn order following the seats, the computer moves first. Only init is run, and clicks
    // on a street and a railway must not open any card.
    MainWindowGame game({{"Computer1", 1, true}, {"Ann", 3}});
    game.window.init(game.board);
    game.window.clickSquare(1);
    game.window.clickSquare(5);
    EXPECT_TRUE(game.ui.cards.log.empty());
}

// On his own square before he has acted the click lands him again; after it, it only shows the card.
TEST(MainWindowInput, ClickingTheSquareJustLandedOnRunsTheLandingAgainUntilTheActionIsDone) {
    MainWindowGame game;
    game.startGame();
    annRollsOntoSaintJacques(game);
    // Her action is not done, so the click runs the landing again and logs a second identical
    // opening.
    game.window.clickSquare(3);
    EXPECT_EQ(game.ui.cards.log, (Log{"showInfoCard(3,1)", "showInfoCard(3,1)"}));
    // After buying and marking the action done, the same click only views the card, now in mode 3.
    game.at(0).buyProperty();
    game.at(0).setActionDone(true);
    game.window.clickSquare(3);
    EXPECT_EQ(game.ui.cards.log.back(), "showInfoCard(3,3)");
}

TEST(MainWindowInput, ClickingAnotherPlayersStreetOffersToBuyIt) {
    MainWindowGame game;
    game.startGame();
    // Bob owns square 6, so Ann's click opens its card in mode 4.
    game.property(6).setOwner(&game.at(1));
    game.window.clickSquare(6);
    EXPECT_EQ(game.ui.cards.log, Log{"showInfoCard(6,4)"});
}

TEST(MainWindowInput, AJailedPlayerClickingAPropertySeesItsCardAndThenTheJailMessageAgain) {
    MainWindowGame game;
    game.startGame();
    game.at(0).goToJail();
    game.window.showTurnButtons(TurnButtons::EndTurn);
    game.window.showMessage("Ann, no doubles, stay in jail!");
    // Viewing square 11 opens mode 0. The message then reverts from the shown text to the jail
    // prompt, and the pay button is shown.
    game.window.clickSquare(11);
    EXPECT_EQ(game.ui.cards.log, Log{"showInfoCard(11,0)"});
    EXPECT_EQ(game.textOf("Label1"), "Ann, you are in jail. Please roll a double or pay 50 to get out!");
    EXPECT_TRUE(game.shown("pay50Rent"));
}

// While the token walks the turn is in progress: landing again is a turn action and is refused, viewing a
// card is not.
TEST(MainWindowInput, DuringAWalkOnlyViewingClicksAreHandled) {
    MainWindowGame game;
    game.startGame();
    // The hook runs on every tick of the roll and the walk. It acts only once Ann already stands
    // on 3, which happens as the walk starts.
    game.onEveryTick([&] {
        // The engine puts the player on his new square as the walk begins.
        if (game.at(0).getPosition() != 3) return;
        game.window.clickSquare(3);
        game.window.clickSquare(6);
    });
    annRollsOntoSaintJacques(game);
    const Log& cards = game.ui.cards.log;
    ASSERT_GE(cards.size(), 2u);
    // The view of square 6 is logged first. The click on her own square is neither replayed as a
    // landing nor turned into a mode-0 view, so the only 3,1 is the final landing.
    EXPECT_EQ(cards.front(), "showInfoCard(6,0)");
    EXPECT_EQ(cards.back(), "showInfoCard(3,1)");
    EXPECT_EQ(std::count(cards.begin(), cards.end(), "showInfoCard(3,1)"), 1);
    EXPECT_EQ(std::count(cards.begin(), cards.end(), "showInfoCard(3,0)"), 0);
}

TEST(MainWindowInput, TurnButtonsPressedDuringTheRollOrTheWalkAreRefused) {
    MainWindowGame game;
    game.startGame();
    game.at(0).setHasJailCard(true);
    // Presses every turn button on each tick. An unchanged balance of 1500, the kept card, the
    // single dice sound and Ann still current show all of them were refused.
    game.onEveryTick([&] {
        game.window.clickRollDice();
        game.window.clickEndTurn();
        game.window.clickDeclareBankruptcy();
        game.window.clickPayJailFee();
        game.window.clickUseJailCard();
    });
    annRollsOntoSaintJacques(game);
    EXPECT_EQ(game.soundsNamed("diceroll.wav").size(), 1u);
    EXPECT_EQ(game.at(0).getPosition(), 3);
    EXPECT_EQ(game.at(0).getBalance(), 1500);
    EXPECT_TRUE(game.at(0).hasJailCard());
    EXPECT_FALSE(game.at(0).isBankrupt());
    EXPECT_EQ(game.board.getCurrentPlayer(), &game.at(0));
    EXPECT_EQ(game.ui.cards.log, Log{"showInfoCard(3,1)"});
}

TEST(MainWindowInput, EndTurnBeforeTheRequiredActionKeepsTheTurnAndNamesTheSamePlayer) {
    MainWindowGame game;
    game.startGame();
    annRollsOntoSaintJacques(game);
    // Ending the turn before buying or declining reopens the landing card, and Ann keeps the turn.
    game.window.clickEndTurn();
    EXPECT_EQ(game.board.getCurrentPlayer(), &game.at(0));
    EXPECT_EQ(game.textOf("Label1"), "Ann, its your turn to play.");
    EXPECT_EQ(game.ui.cards.log, (Log{"showInfoCard(3,1)", "showInfoCard(3,1)"}));
}

TEST(MainWindowInput, EndTurnHandsTheTurnOnAndNamesTheNextPlayer) {
    MainWindowGame game;
    game.startGame();
    annRollsOntoSaintJacques(game);
    // Marking the action done is enough for End Turn to pass to Bob, seat two.
    game.at(0).setActionDone(true);
    game.window.clickEndTurn();
    EXPECT_EQ(game.board.getCurrentPlayer(), &game.at(1));
    EXPECT_EQ(game.textOf("Label1"), "Bob, its your turn to play.");
}

TEST(MainWindowInput, EndTurnWritesNoTurnMessageOnceTheGameIsOver) {
    MainWindowGame game({{"Ann", 3}, {"Computer5", 5, true}});
    game.startGame();
    // Computer5 is 5000 in debt, and game over is asserted once Ann ends her turn. The queued roll
    // is there for whatever rolls next.
    game.at(1).debit(5000);
    annRollsOntoSaintJacques(game);
    game.at(0).setActionDone(true);
    game.random.generator.pushRoll(1, 2);
    game.window.clickEndTurn();
    ASSERT_TRUE(game.board.isGameOver());
    EXPECT_EQ(game.ui.cards.log.back(), "gameOver");
    // Once the game-over window has been logged, the message must not announce Ann's next turn.
    EXPECT_NE(game.textOf("Label1"), "Ann, its your turn to play.");
}

TEST(MainWindowInput, PayingFiftyLeavesJailHidesTheJailButtonsAndRollsWithoutTheDiceSound) {
    MainWindowGame game;
    Player& ann = annInJailWithTheCardAboutToRollThree(game);
    // Paying takes 50 (1500 to 1450) and rolls the queued 1 and 2 from 10 to 13, yet no dice sound
    // is logged.
    game.window.clickPayJailFee();
    EXPECT_FALSE(ann.isInJail());
    EXPECT_EQ(ann.getBalance(), 1450);
    EXPECT_EQ(ann.getPosition(), 13);
    EXPECT_FALSE(game.shown("pay50Rent"));
    EXPECT_FALSE(game.shown("useJFLCard"));
    EXPECT_TRUE(game.soundsNamed("diceroll.wav").empty());
}

TEST(MainWindowInput, UsingTheJflCardLeavesJailAndRolls) {
    MainWindowGame game;
    Player& ann = annInJailWithTheCardAboutToRollThree(game);
    // The card replaces the fee, so the balance stays 1500 while the card is used up.
    game.window.clickUseJailCard();
    EXPECT_FALSE(ann.isInJail());
    EXPECT_FALSE(ann.hasJailCard());
    EXPECT_EQ(ann.getBalance(), 1500);
    EXPECT_EQ(ann.getPosition(), 13);
    EXPECT_FALSE(game.shown("useJFLCard"));
}

TEST(MainWindowInput, MuteLowersBothChannelsAndEnableRestoresThem) {
    MainWindowGame game;
    ASSERT_EQ(game.channels.size(), 2u);
    // Reads both logged channels. Sound Mute sets -3000, Sound Enable sets -600, and a second
    // Enable changes nothing.
    const auto volumes = [&] { return std::make_pair(game.channels[0]->volume, game.channels[1]->volume); };
    game.find<QAction>("Mute")->trigger();
    EXPECT_EQ(volumes(), std::make_pair(-3000, -3000));
    game.find<QAction>("Enable")->trigger();
    EXPECT_EQ(volumes(), std::make_pair(-600, -600));
    game.window.clickEnableSound();
    EXPECT_EQ(volumes(), std::make_pair(-600, -600));
    // After the sound is muted, the Voice menu's Mute1 and Enable1 leave both channels at -3000.
    game.window.clickMuteSound();
    game.find<QAction>("Mute1")->trigger();
    game.find<QAction>("Enable1")->trigger();
    EXPECT_EQ(volumes(), std::make_pair(-3000, -3000));
}

TEST(MainWindowInput, AboutShowsTheAboutWindowBesideTheGame) {
    MainWindowGame game;
    game.window.show();
    game.find<QAction>("About")->trigger();
    ASSERT_TRUE(game.windows.isAboutWindowLoaded());
    EXPECT_TRUE(game.windows.aboutWindow().isVisible());
    EXPECT_TRUE(game.window.isVisible());
}

TEST(MainWindowInput, AClickOnASquareOrOnATokenStandingOnItOpensTheSquaresCard) {
    MainWindowGame game;
    game.startGame();
    game.window.show();
    // Bob stands on square 6. The second click goes to the window handle at the token's centre, so
    // Qt's own hit-testing decides which widget receives it. Both clicks open square 6 in mode 0.
    game.walkTo(1, 6);
    QWidget* face = game.find(QStringLiteral("cell_6"));
    QTest::mouseClick(face, Qt::LeftButton, {}, QPoint(5, 5));
    const QWidget* token = game.find(QStringLiteral("PlayerToken_1"));
    const QPoint onToken = token->mapTo(&game.window, token->rect().center());
    QTest::mouseClick(game.window.windowHandle(), Qt::LeftButton, {}, onToken);
    EXPECT_EQ(game.ui.cards.log, (Log{"showInfoCard(6,0)", "showInfoCard(6,0)"}));
}

TEST(MainWindowInput, ExitDuringTheDiceRollEndsTheProgramAndAbandonsTheTurn) {
    {
        MainWindowGame game;
        game.startGame();
        game.window.show();
        int ticks = 0;
        game.onEveryTick([&] {
            // Exit is triggered on the third tick. A tick count of exactly 3 shows the roll
            // stopped there, before any token move, card or turn in progress.
            if (++ticks == 3) game.find<QAction>("Exit")->trigger();
        });
        annRollsOntoSaintJacques(game);
        EXPECT_TRUE(game.windows.isQuitting());
        EXPECT_FALSE(game.window.isVisible());
        EXPECT_EQ(ticks, 3);
        EXPECT_TRUE(game.soundsNamed("tokenmove.wav").empty());
        EXPECT_TRUE(game.ui.cards.log.empty());
        EXPECT_FALSE(game.board.isTurnInProgress());
    }
    // After the quit, later tests' waits would not run without this.
    letEventLoopsRunAgain();
}

TEST(MainWindowInput, ClosingTheWindowFromItsTitleBarEndsTheProgram) {
    {
        MainWindowGame game;
        game.window.show();
        // A close, as from the title bar, must start the same quit as Exit.
        game.window.close();
        EXPECT_TRUE(game.windows.isQuitting());
    }
    letEventLoopsRunAgain();
}

}  // namespace windows
