#include <gtest/gtest.h>

#include "engine_game.h"

using engine::Player;

namespace {

using Lines = std::vector<std::string>;

class GuardTest : public TwoPlayerTest {
protected:
    // Runs action inside the first wait only, as a click handled while the wait dispatches events.
    void duringFirstWait(std::function<void()> action) {
        game.ui.duringWait = [action, fired = false]() mutable {
            if (fired) return;
            fired = true;
            action();
        };
    }
};

TEST_F(GuardTest, TurnActionsPressedDuringAWalkAreIgnored) {
    std::size_t before = 0;
    std::size_t after = 0;
    duringFirstWait([&] {
        before = game.ui.log.size();
        game.roll(6, 6);
        game.board.playTurn();
        game.board.endTurn();
        ann.declareBankruptcy();
        after = game.ui.log.size();
    });
    game.roll(2, 3);
    game.board.playTurn();
    EXPECT_EQ(after, before);
    EXPECT_EQ(ann.getPosition(), 5);
    EXPECT_FALSE(ann.isBankrupt());
    EXPECT_EQ(game.ui.log.back(), "UpdateTurnPlaying(1)");
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);
    EXPECT_FALSE(game.board.isTurnInProgress());
}

TEST_F(GuardTest, QuittingDuringAWaitAbandonsTheTurnAfterIt) {
    duringFirstWait([&] { game.ui.quitting = true; });
    game.roll(2, 3);
    game.board.playTurn();
    EXPECT_EQ(game.ui.log, (Lines{"Showdice(2,3)"}));
    EXPECT_EQ(ann.getPosition(), 0);
    EXPECT_FALSE(game.board.isTurnInProgress());
}

TEST_F(GuardTest, QuittingDuringAComputerOwnersPauseLeavesTheOfferUnanswered) {
    Player& cal = game.addPlayer("Cal", true);
    game.give(cal, 39);
    duringFirstWait([&] { game.ui.quitting = true; });
    ann.offerTrade(39, 400);
    EXPECT_EQ(game.ui.log, (Lines{"seeTrade(39,Cal,400)", "tradingCard.computerThink()"}));
    EXPECT_EQ(game.prop(39).getOwner(), &cal);
}

// The trading card's "I Want It !" can be clicked while a computer's turn waits; Ann's offer is refused then,
// outside her turn, without a pause, and quitting ends the computer's turn quietly after its own wait.
TEST_F(GuardTest, AnOfferClickedDuringAComputersTurnEndsQuietlyWhenTheProgramQuits) {
    Player& cal = game.addPlayer("Cal", true);
    game.give(cal, 39);
    bool offerReturned = false;
    int waits = 0;
    game.ui.duringWait = [&] {
        if (++waits != 1) return;
        ann.offerTrade(39, 400);
        offerReturned = true;
        EXPECT_TRUE(game.ui.linesStartingWith("seeTrade").empty());
        game.ui.quitting = true;
    };
    game.board.endTurn();
    game.board.endTurn();
    EXPECT_TRUE(offerReturned);
    EXPECT_EQ(game.prop(39).getOwner(), &cal);
    EXPECT_EQ(cal.getPosition(), 0);
    EXPECT_FALSE(game.board.isTurnInProgress());
}

TEST_F(GuardTest, EndTurnPressedWhileAComputerOwnerThinksIsIgnored) {
    Player& cal = game.addPlayer("Cal", true);
    game.give(cal, 39);
    duringFirstWait([&] { game.board.endTurn(); });
    game.random.generator.pushDraw10000(1);
    ann.offerTrade(39, 400);
    EXPECT_EQ(game.board.getCurrentPlayer(), &ann);
    EXPECT_EQ(game.prop(39).getOwner(), &ann);
    EXPECT_EQ(game.ui.log.size(), 9u);
}

// A new game begun while an old turn waits plays on its own; the old turn stops at the end of its wait.
TEST_F(GuardTest, ANewGameBegunDuringAWaitAbandonsTheOldTurnAndPlaysItsOwn) {
    Player* dan = nullptr;
    duringFirstWait([&] {
        game.board.init();
        dan = &game.addPlayer("Dan");
        game.addPlayer("Eve");
        game.roll(1, 2);
        game.board.playTurn();
    });
    game.roll(2, 3);
    game.board.playTurn();
    ASSERT_NE(dan, nullptr);
    EXPECT_EQ(dan->getPosition(), 3);
    EXPECT_EQ(withoutCardAmounts(game.ui.linesStartingWith("showInfoCard")),
              (Lines{"showInfoCard(3,1,[...],1,Dan,Saint-Jacques,)"}));
    EXPECT_EQ(ann.getPosition(), 0);
    EXPECT_FALSE(game.board.isTurnInProgress());
    dan->setActionDone(true);
    game.board.endTurn();
    EXPECT_EQ(game.board.getCurrentPlayer()->getName(), "Eve");
}

// Each endTurn that handed the turn to a computer offers the jail exits after the computer turns, innermost
// first, as if those turns had run inside it.
TEST(TurnChain, TheLastStepsOfTheEndTurnsThatPassedToComputersComeAfterTheirTurns) {
    TestGame game;
    game.addPlayer("Ann");
    game.addPlayer("Cal", true);
    game.addPlayer("Dot", true);
    game.addPlayer("Eve");
    game.roll(1, 2);
    game.roll(2, 3);
    game.board.endTurn();
    const Lines& log = game.ui.log;
    const auto lastTurnLine = std::find(log.begin(), log.end(), "UpdateTurnPlaying(0)");
    ASSERT_NE(lastTurnLine, log.end());
    EXPECT_EQ(Lines(lastTurnLine, log.end()),
              (Lines{"UpdateTurnPlaying(0)", "showInJail()", "showInJail()", "showInJail()"}));
    EXPECT_EQ(game.board.getCurrentPlayer()->getName(), "Eve");
    EXPECT_EQ(game.ui.linesStartingWith("Showdice"), (Lines{"Showdice(1,2)", "Showdice(2,3)"}));
    EXPECT_LE(game.board.maxFrameDepth(), 2);
}

TEST(TurnChain, AGameOfComputersPlaysManyTurnsWithoutTheCallsNesting) {
    TestGame game;
    for (const char* name : {"Ann", "Bob", "Cal", "Dot"}) game.addPlayer(name, true);
    int waits = 0;
    game.ui.duringWait = [&] {
        if (++waits == 4000) game.ui.quitting = true;
    };
    int rolls = 0;
    game.ui.onRecord = [&](const std::string& line) {
        if (line.rfind("Showdice", 0) == 0) ++rolls;
    };
    game.board.playTurn();
    EXPECT_TRUE(game.ui.quitting || game.board.isGameOver());
    EXPECT_GT(rolls, 200);
    EXPECT_LE(game.board.maxFrameDepth(), 3);
    EXPECT_FALSE(game.board.isTurnInProgress());
}

}  // namespace
