/*
 * Runs one seeded game of computer players against the recording windows, hooking every recorded
 * call so that it can count turns, stop at the cap, feed the bank ledger and check invariants.
 * Each "Showdice(" line starts a turn: past the cap it sets quitting, and otherwise, when checking
 * is on, the ledger follows the line and then the board and the ledger are checked. At the end the
 * report gathers the finish state, frame depth, saturation and, if asked, the log.
 */
#include "game_runner.h"

#include <optional>

#include "bank_ledger.h"
#include "engine/board.h"
#include "engine/player.h"
#include "engine/random.h"
#include "game_invariants.h"
#include "position_setup.h"
#include "recording_ui.h"
#include "scripted_random.h"

using engine::Board;
using engine::MixingGenerator;
using engine::Player;
using engine::PlayerId;
using engine::RandomSource;
using engine::TurnButtons;

namespace {

// Enough to show what went wrong without flooding the report.
constexpr std::size_t kMaxFaults = 20;
// The record is dropped from time to time unless it is kept for the report.
constexpr std::size_t kLogLinesKept = 256;

bool startsWith(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

class GamePlay {
public:
    explicit GamePlay(const GameSetup& setup) : setup(setup), generator(setup.seed) {}

    GameReport run() {
        seatComputers(board, setup.players);
        // The ledger is built after the players are seated, so it starts from their balances and
        // properties.
        if (setup.checkInvariants) ledger.emplace(board);
        ui.onRecord = [this](const std::string& line) { follow(line); };
        ui.duringWait = [this] {
            // Without keepLog the record is emptied whenever it has passed kLogLinesKept lines at
            // a wait, so a long game does not keep every line.
            if (!setup.keepLog && ui.log.size() > kLogLinesKept) ui.log.clear();
        };

        ui.mainWindow().showTurnButtons(TurnButtons::None);
        board.playTurn();

        report.finished = board.isGameOver();
        report.maxFrameDepth = board.maxFrameDepth();
        if (setup.checkInvariants) checkEnd();
        if (ledger) report.saturated = ledger->saturated();
        if (setup.keepLog) report.log = std::move(ui.log);
        return std::move(report);
    }

private:
    // Each turn rolls the dice once, when every action of the turn before is complete.
    void follow(const std::string& line) {
        const bool newTurn = startsWith(line, "Showdice(");
        // Turns are counted even without a ledger; the roll that takes the count past turnCap sets
        // quitting, so with a cap of 3000 it is the 3001st roll.
        if (newTurn && ++report.turns > setup.turnCap) ui.quitting = true;
        // Once quitting is set nothing more is followed or checked.
        if (!ledger || ui.quitting) return;
        ledger->follow(line);
        // The roll marks a moment between two actions, which is when the ledger's faults are meant
        // to be read; the roll itself is followed first.
        if (newTurn) checkNow();
    }

    void checkNow() {
        for (std::string& fault : brokenInvariants(board)) note(std::move(fault));
        for (std::string& fault : ledger->faults()) note(std::move(fault));
    }

    void checkEnd() {
        // An abandoned game is not checked for a winner or for its end being shown.
        if (ui.quitting) return;
        checkNow();
        int left = 0;
        for (PlayerId i = 0; i < board.getPlayerCount(); ++i) left += !board.getPlayer(i)->isBankrupt();
        if (!report.finished) note("the game stopped without a winner");
        if (left != 1) note(std::to_string(left) + " players are left at the end");
        // The end must have shown the game-over window and left the main window hidden.
        if (!ui.gameOverShown || ui.mainVisible) note("the end of the game was not shown");
    }

    void note(std::string fault) {
        // Faults past kMaxFaults are dropped; each kept one carries the turn count at the moment
        // it was noted.
        if (report.faults.size() < kMaxFaults)
            report.faults.push_back("turn " + std::to_string(report.turns) + ": " + std::move(fault));
    }

    // The order of these members matters: board is built from ui and random, random from clock and
    // generator, and generator from setup's seed, so each must be declared before the one that
    // uses it.
    GameSetup setup;
    RecordingUi ui;
    SteppingClock clock;
    MixingGenerator generator;
    RandomSource random{clock, generator};
    Board board{ui, random};
    std::optional<BankLedger> ledger;
    GameReport report;
};

}  // namespace

GameReport playComputerGame(const GameSetup& setup) { return GamePlay(setup).run(); }

void seatComputers(Board& board, int players) {
    board.init();
    for (int i = 0; i < players; ++i) addPlayer(board, "Computer " + std::to_string(i + 1), true);
    board.shufflePlayers();
}
