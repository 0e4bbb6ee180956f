// The player list, the turn panel, the jail buttons and the owe-money state of the turn buttons.
#include <gtest/gtest.h>
#include <QLabel>

#include "engine/player.h"
#include "main_window_game.h"
#include "windows/token_pictures.h"

namespace windows {

using engine::Money;
using engine::Player;
using engine::TurnButtons;

namespace {
// What a user sees of the three turn buttons, e.g. "roll hidden end hidden bank enabled".
std::string turnButtons(const MainWindowGame& game) {
    std::string seen;
    // Reads the three buttons in a fixed order, so the expected strings can be compared whole.
    for (const auto& [name, label] :
         {std::pair{"rollDice", "roll"}, {"endTurn", "end"}, {"declareBank", "bank"}}) {
        if (!seen.empty()) seen += ' ';
        // A hidden button reads "hidden" whatever its enabled state; only a shown button reports
        // enabled or disabled.
        seen += std::string(label) + (!game.shown(name)    ? " hidden"
                                      : game.enabled(name) ? " enabled"
                                                           : " disabled");
    }
    return seen;
}

// The three panel states the cases expect: before a roll, after a roll, and owing money.
const std::string kRollOnly = "roll enabled end disabled bank hidden";
const std::string kEndOnly = "roll disabled end enabled bank hidden";
const std::string kBankruptcyOnly = "roll hidden end hidden bank enabled";

// Ann (id 0) has the turn; Bob (id 1) owns "The Boulevard" (39), whose rent is 50.
struct OweCase {
    const char* name;
    bool annIsComputer;
    // Runs on a fresh game whose panel already shows Roll for a human and None for a computer.
    std::function<void(MainWindowGame&, Player& ann)> play;
    std::string expected;
};

void giveBoulevardToBob(MainWindowGame& game) { game.property(39).setOwner(&game.at(1)); }

// Debits the difference, so the balance ends exactly at the target; from 1500 a target of -10
// debits 1510. It works for any player, not only Ann.
void leaveAnnWith(Player& ann, Money balance) { ann.debit(static_cast<Money>(ann.getBalance() - balance)); }

// Ann rolls onto square squareId: the panel switches to "End Turn" as the turn cycle does.
void rollOnto(MainWindowGame& game, int squareId) {
    game.walkTo(0, squareId);
    // Walking alone does not change the panel, so the End Turn state a real roll would reach is
    // set by hand.
    game.window.showTurnButtons(TurnButtons::EndTurn);
}

const std::vector<OweCase> kOweCases{
    {"money and nothing owed on GO: normal, whatever neg says", false,
     [](MainWindowGame& game, Player&) { game.window.showNegBalance(true); }, kRollOnly},
    {"balance below zero: owe-money, whatever neg says", false,
     [](MainWindowGame& game, Player& ann) {
         // A negative balance forces the bankruptcy-only state even though showNegBalance is told
         // false.
         leaveAnnWith(ann, -10);
         game.window.showNegBalance(false);
     },
     kBankruptcyOnly},
    {"rolled onto Luxury Tax with less than the tax", false,
     [](MainWindowGame& game, Player& ann) {
         rollOnto(game, 38);
         // The balance of 50 is below the tax on square 38, so the tax is still owed.
         leaveAnnWith(ann, 50);
     },
     kBankruptcyOnly},
    {"the money for the tax raised afterwards", false,
     [](MainWindowGame& game, Player& ann) {
         rollOnto(game, 38);
         leaveAnnWith(ann, 50);
         // 100 more raises the balance to 150, enough for the tax, and the panel goes back to End
         // Turn.
         ann.credit(100);
     },
     kEndOnly},
    {"rent paid on the card leaves less than the rent: owed until the card closes", false,
     [](MainWindowGame& game, Player& ann) {
         giveBoulevardToBob(game);
         rollOnto(game, 39);
         leaveAnnWith(ann, 80);
         // 80 less the rent of 50 leaves 30, below the rent of 50; with the action not yet done,
         // the rent still counts as owed.
         ann.debit(50);
     },
     kBankruptcyOnly},
    {"rent paid on the card, which marks the action done and gives the window back", false,
     [](MainWindowGame& game, Player& ann) {
         giveBoulevardToBob(game);
         rollOnto(game, 39);
         leaveAnnWith(ann, 80);
         // The window is disabled while the card is open; marking the action done before enabling
         // it again is what clears the debt.
         game.window.setWindowEnabled(false);
         ann.debit(50);
         ann.setActionDone(true);
         game.window.setWindowEnabled(true);
     },
     kEndOnly},
    {"turn begins on another's street with less than its rent: nothing owed before the roll", false,
     [](MainWindowGame& game, Player& ann) {
         giveBoulevardToBob(game);
         game.walkTo(0, 39);
         leaveAnnWith(ann, 30);
         // The Roll state is set through the board, not the window; square 39 was reached before
         // the turn began, so its rent is not owed.
         game.board.showTurnButtons(TurnButtons::Roll);
         game.window.showNegBalance(false);
     },
     kRollOnly},
    {"own street whose rent with hotels is above the balance", false,
     [](MainWindowGame& game, Player& ann) {
         game.property(39).setOwner(&ann);
         // Two hotels raise the rent above the balance of 20, but Ann owns the street, so nothing
         // is owed.
         game.street(39).addHotel();
         game.street(39).addHotel();
         rollOnto(game, 39);
         leaveAnnWith(ann, 20);
     },
     kEndOnly},
    {"turn begins with a balance below zero", false,
     [](MainWindowGame& game, Player& ann) {
         leaveAnnWith(ann, -5);
         // Owing is checked when the turn begins as well, so a balance of -5 replaces Roll with
         // bankruptcy.
         game.window.showTurnButtons(TurnButtons::Roll);
     },
     kBankruptcyOnly},
    {"turn begins below zero, then money brings the balance to zero", false,
     [](MainWindowGame& game, Player& ann) {
         leaveAnnWith(ann, -5);
         game.window.showTurnButtons(TurnButtons::Roll);
         // A balance of exactly 0 is not below zero, so the panel goes back to Roll.
         ann.credit(5);
     },
     kRollOnly},
    {"rolled onto another's street short of the rent, then End Turn state", false,
     [](MainWindowGame& game, Player& ann) {
         giveBoulevardToBob(game);
         game.walkTo(0, 39);
         leaveAnnWith(ann, 10);
         // Unlike the case that shows Roll, the End Turn state counts the unpaid rent on Ann's
         // square: 10 is below 50.
         game.window.showTurnButtons(TurnButtons::EndTurn);
     },
     kBankruptcyOnly},
    {"a computer below zero: none of the three usable", true,
     [](MainWindowGame& game, Player& ann) {
         game.window.showTurnButtons(TurnButtons::None);
         // For a computer the roll stays hidden and both other buttons are shown but disabled, so
         // a user can press none of them.
         leaveAnnWith(ann, -1);
     },
     "roll hidden end disabled bank disabled"},
};
}  // namespace

TEST(MainWindowTurnPanel, TheOweMoneyTestSetsTheTurnButtons) {
    for (const OweCase& owe : kOweCases) {
        SCOPED_TRACE(owe.name);
        MainWindowGame game({{"Ann", 3, owe.annIsComputer}, {"Bob", 7}});
        // The window is initialised directly rather than through startGame, and each case starts
        // from the state a turn begins in.
        game.window.init(game.board);
        game.window.showTurnButtons(owe.annIsComputer ? TurnButtons::None : TurnButtons::Roll);
        owe.play(game, game.at(0));
        EXPECT_EQ(turnButtons(game), owe.expected);
    }
}

TEST(MainWindowTurnPanel, UpdateTurnPlayingShowsWhoseTurnItIs) {
    MainWindowGame game;
    game.startGame();
    game.at(0).setActionDone(true);
    // Ann's action must be marked done before endTurn for the turn to pass to Bob, whose token is
    // 7.
    game.board.endTurn();
    EXPECT_EQ(game.textOf("Label2"), "Bob");
    EXPECT_EQ(game.pictureOf("PlayToken").cacheKey(), tokenPixmap(7).cacheKey());
    // Only the turn marker in Bob's row, Image1_1, is shown.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(game.shown(QStringLiteral("Image1_%1").arg(i)), i == 1) << i;
    EXPECT_EQ(turnButtons(game), kRollOnly);
}

TEST(MainWindowTurnPanel, UpdateTurnPlayingLeavesTheButtonsAloneForAnUnknownOption) {
    MainWindowGame game;
    game.startGame();
    game.window.showTurnButtons(TurnButtons::EndTurn);
    // The value 7 is not a TurnButtons option, so the End Turn panel must stay as it was.
    game.window.showTurnButtons(static_cast<TurnButtons>(7));
    EXPECT_EQ(turnButtons(game), kEndOnly);
}

TEST(MainWindowTurnPanel, StartGameWithAHumanFirstDrawsRowsAndTokensAndOffersTheRoll) {
    MainWindowGame game;
    game.startGame();
    // The default game seats Ann, Bob and Cy with tokens 3, 7 and 11, each starting with 1500.
    const std::array<std::pair<const char*, int>, 3> seats{{{"Ann", 3}, {"Bob", 7}, {"Cy", 11}}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(game.textOf(QStringLiteral("PlayerName_%1").arg(i)), seats[i].first);
        EXPECT_EQ(game.textOf(QStringLiteral("Balance_%1").arg(i)), "1500");
        EXPECT_EQ(game.pictureOf(QStringLiteral("Token_%1").arg(i)).cacheKey(),
                  tokenPixmap(seats[i].second).cacheKey());
        EXPECT_EQ(game.pictureOf(QStringLiteral("PlayerToken_%1").arg(i)).cacheKey(),
                  tokenPixmap(seats[i].second).cacheKey());
        EXPECT_TRUE(game.shown(QStringLiteral("PlayerToken_%1").arg(i)));
    }
    // Rows of ids no player has stay hidden and empty.
    for (int i = 3; i < 6; ++i) {
        EXPECT_FALSE(game.shown(QStringLiteral("PlayerName_%1").arg(i)));
        EXPECT_FALSE(game.shown(QStringLiteral("PlayerToken_%1").arg(i)));
        // Rows 3 to 5 have no player, so their balance text is empty, not "0".
        EXPECT_EQ(game.window.balanceText(i), "");
    }
    EXPECT_EQ(game.textOf("Label2"), "Ann");
    EXPECT_EQ(game.textOf("Label1"), "Let the game begin!");
    EXPECT_EQ(turnButtons(game), kRollOnly);
}

TEST(MainWindowTurnPanel, StartGameWithAComputerFirstPlaysItsTurnBeforeReturning) {
    MainWindowGame game({{"Computer2", 2, true}, {"Ann", 3}});
    // The queued roll of 1 and 2 moves the computer 3 squares from GO, and the dice pictures
    // Dice1_1 and Dice2_2 show it.
    game.random.generator.pushRoll(1, 2);
    game.startGame();
    // startGame returns only after the computer's whole turn, with the turn already passed to Ann.
    EXPECT_EQ(game.board.getCurrentPlayer(), &game.at(1));
    EXPECT_EQ(game.at(0).getPosition(), 3);
    EXPECT_TRUE(game.shown("Dice1_1") && game.shown("Dice2_2"));
    EXPECT_EQ(game.textOf("Label2"), "Ann");
    EXPECT_EQ(turnButtons(game), kRollOnly);
}

TEST(MainWindowTurnPanel, BalancesShowAsBareNumbersAndBankruptPlayersAsBankrupt) {
    MainWindowGame game;
    game.startGame();
    leaveAnnWith(game.at(1), -25);
    // A negative balance shows as a bare number, with no sign of currency.
    EXPECT_EQ(game.window.balanceText(1), "-25");
    // The click makes Ann, the current player, bankrupt; her name stays but her token is hidden,
    // and one bankrupt sound plays.
    game.window.clickDeclareBankruptcy();
    EXPECT_EQ(game.window.balanceText(0), "Bankrupt");
    EXPECT_EQ(game.window.playerNameText(0), "Ann");
    EXPECT_FALSE(game.shown("PlayerToken_0"));
    EXPECT_EQ(game.soundsNamed("bankrupt.wav").size(), 1u);
}

TEST(MainWindowTurnPanel, ShowInJailOffersTheWaysOutThatApply) {
    struct JailCase {
        Money balance;
        bool card;
        bool payEnabled;
    };
    for (const JailCase& jail :
         {JailCase{49, false, false}, JailCase{50, false, true}, JailCase{50, true, true}}) {
        SCOPED_TRACE(jail.balance);
        MainWindowGame game;
        game.startGame();
        Player& ann = game.at(0);
        ann.goToJail();
        leaveAnnWith(ann, jail.balance);
        ann.setHasJailCard(jail.card);
        game.window.showInJail();
        EXPECT_EQ(game.textOf("Label1"), "Ann, you are in jail. Please roll a double or pay 50 to get out!");
        EXPECT_TRUE(game.shown("pay50Rent"));
        EXPECT_EQ(game.enabled("pay50Rent"), jail.payEnabled);
        EXPECT_EQ(game.shown("useJFLCard"), jail.card);
    }
}

TEST(MainWindowTurnPanel, ShowInJailOutsideJailHidesTheJailButtonsAndKeepsTheMessage) {
    MainWindowGame game;
    game.startGame();
    game.at(0).goToJail();
    game.at(0).setHasJailCard(true);
    game.window.showInJail();
    // After leaving jail, showInJail hides both buttons and leaves the message line as showMessage
    // set it.
    game.at(0).getOutOfJail();
    game.window.showMessage("kept");
    game.window.showInJail();
    EXPECT_FALSE(game.shown("pay50Rent"));
    EXPECT_FALSE(game.shown("useJFLCard"));
    EXPECT_EQ(game.textOf("Label1"), "kept");
}

}  // namespace windows
