// Measures the windows as a player meets them, at the game's real tick length unless told otherwise:
//   window_bench pause        a card's pause for a computer player: its length and the processor it uses
//   window_bench walk N       a token walk of N squares: its length and the processor it uses, with its
//                             sounds played on the default sound output
//   window_bench walk N silent the same walk with silent sound channels
//   window_bench wait N       N seconds waiting for a human's turn once the start tune is over: the processor
//                             it uses (add "silent" for silent sound channels)
//   window_bench games N      N games of four computer players with fast ticks, "Start a new game" between
//                             them: peak and current memory after each
#include <sys/resource.h>
#include <QApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "engine/board.h"
#include "windows/audio_device.h"
#include "windows/game_over_window.h"
#include "windows/game_windows.h"
#include "windows/main_window.h"
#include "windows/pause_timer.h"
#include "windows/sound_player.h"
#include "windows/start_window.h"

using engine::SquareId;
using windows::AudioDevice;
using windows::GameWindows;
using windows::SilentSoundPlayer;
using windows::StartWindow;

namespace {
double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A line of /proc/self/status, in kB ("VmHWM" is the peak resident size, "VmRSS" the current one).
long statusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    return -1;
}

// Runs what and prints how long it took against the expected length, and the share of one core it used.
template <class What>
void measure(const char* name, double expectedSeconds, What what) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = processorSeconds();
    what();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu = processorSeconds() - cpuStart;
    std::printf("%s: %.3f s (expected %.3f s, %+.1f%%), processor %.2f%% of one core (%.0f ms)\n", name, wall,
                expectedSeconds, 100.0 * (wall - expectedSeconds) / expectedSeconds, 100.0 * cpu / wall,
                1000.0 * cpu);
}

void registerAndStart(GameWindows& windows, bool computers, int players) {
    StartWindow& start = windows.startWindow();
    if (computers) start.clickComputerType();
    for (int badge = 0; badge < players; ++badge) {
        start.clickBadge(badge);
        if (!computers) {
            // Humans need names of their own.
            start.findChild<QLineEdit*>("NickName")->setText(QStringLiteral("Player %1").arg(badge));
        }
        start.clickAddPlayer();
    }
    start.clickLetsStart();
}

void processEventsFor(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}
}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "pause";
    const int count = argc > 2 ? std::atoi(argv[2]) : 5;

    if (mode == "games") {
        GameWindows windows(1);
        int played = 0;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (!windows.isGameOverLoaded() || !windows.gameOver().isVisible()) return;
            ++played;
            std::printf("game %d: peak %ld kB, now %ld kB\n", played, statusKb("VmHWM"), statusKb("VmRSS"));
            std::fflush(stdout);
            if (played == count) return windows.quit();
            windows.gameOver().clickNewGame();
            QTimer::singleShot(0, [&] { registerAndStart(windows, true, 4); });
        });
        watch.start(5);
        QTimer::singleShot(0, [&] { registerAndStart(windows, true, 4); });
        return QApplication::exec();
    }

    GameWindows windows(80);
    const bool silent = argc > 3 && std::string(argv[3]) == "silent";
    if (silent)
        windows.setSoundChannels([](const QString&) { return std::make_unique<SilentSoundPlayer>(); });
    QTimer::singleShot(0, [&] {
        if (mode == "wait") {
            registerAndStart(windows, false, 2);
            if (!silent) AudioDevice::instance().waitForOutput();
            processEventsFor(4500);
            measure(silent ? "silent wait" : "wait", count, [&] { processEventsFor(count * 1000); });
        } else if (mode == "pause") {
            const std::string name = std::to_string(engine::kComputerThinkTicks) + "-tick pause";
            measure(name.c_str(), engine::kComputerThinkTicks * 0.08,
                    [&] { windows.pauseTimer().wait(engine::kComputerThinkTicks); });
        } else {
            registerAndStart(windows, false, 2);
            // The walk is measured once the output is open and the start tune is over, as in a game.
            if (!silent) AudioDevice::instance().waitForOutput();
            processEventsFor(4500);
            const int squares = count;
            measure(silent ? "silent walk" : "walk", (2 * squares + 2) * 0.08,
                    [&] { windows.mainWindow().moveToken(0, 0, SquareId(squares)); });
        }
        windows.quit();
    });
    return QApplication::exec();
}
