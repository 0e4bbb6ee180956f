// Runs the monkey: monkey [--seed N] [--seconds S] [--humans-only]. Exits 0 when nothing went wrong.
#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "engine/random.h"
#include "monkey.h"
#include "scripted_random.h"
#include "windows/game_windows.h"
#include "windows/start_window.h"

using windows::GameWindows;
using windows::Monkey;

using engine::MixingGenerator;
using engine::RandomSource;

namespace {
// The offscreen platform says so every time a window is raised or resized; nothing else is silenced.
void quietOffscreenNotes(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains("This plugin does not support")) return;
    qt_message_output(type, context, message);
}
}  // namespace

int main(int argc, char* argv[]) {
    // The handler is installed before the QApplication exists, so notes the offscreen platform
    // prints while it starts up are filtered too.
    qInstallMessageHandler(quietOffscreenNotes);
    QApplication app(argc, argv);
    QCommandLineParser options;
    options.addOption({"seed", "The storm's seed.", "N", "1"});
    options.addOption({"seconds", "How long the storm lasts.", "S", "60"});
    options.addOption({"humans-only", "Register humans only; otherwise humans and computers at random."});
    options.process(app);
    // A seed that is not a number reads as 0, and the same seed is handed both to the game's
    // generator and to the monkey.
    const unsigned seed = options.value("seed").toUInt();
    const bool humansOnly = options.isSet("humans-only");

    // The clock, generator and source are declared outside the inner block, so they outlive the
    // windows that are given a pointer to the source.
    SteppingClock clock;
    MixingGenerator generator{seed};
    RandomSource random{clock, generator};
    {
        GameWindows windows(1, &random);
        Monkey monkey(windows, seed, options.value("seconds").toInt(), humansOnly);
        windows.startWindow().show();
        // The storm is only set going here; its actions run once the event loop below starts.
        monkey.start();
        const int status = QApplication::exec();
        std::printf(
            "monkey: seed %u, %s, %ld actions, %d games started, %d finished, %ld landings owing rent or "
            "tax, %ld clicks for a player out of his turn, %ld rolls%s%s\n",
            seed, humansOnly ? "humans only" : "mixed", monkey.actions(), monkey.gamesStarted(),
            monkey.gamesFinished(), monkey.landingsWatched(), monkey.clicksOutOfTurn(), monkey.rollsWatched(),
            monkey.failure().isEmpty() ? "" : ": ", qPrintable(monkey.failure()));
        // Either a nonzero loop status or a finding fails the run; leaving the block destroys the
        // monkey and the windows before main returns.
        if (status != 0 || !monkey.failure().isEmpty()) return 1;
    }
    return 0;
}
