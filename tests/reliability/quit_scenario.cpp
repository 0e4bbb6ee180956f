#include "quit_scenario.h"

#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <functional>

#include "engine/random.h"
#include "engine/sound_effects.h"
#include "scripted_random.h"
#include "windows/game_windows.h"
#include "windows/main_window.h"
#include "windows/pause_timer.h"
#include "windows/property_card_window.h"
#include "windows/start_window.h"

namespace windows {

using engine::MixingGenerator;
using engine::RandomSource;
using engine::SoundEffect;
using engine::SoundPlayer;

namespace {
// Whether a file name the game played names the effect, in any letter case, as the channels read it.
bool isEffect(std::string fileName, SoundEffect effect) {
    std::transform(fileName.begin(), fileName.end(), fileName.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return fileName == engine::soundFile(effect);
}

// A silent channel that tells which file the game asked for.
class ListeningChannel final : public SoundPlayer {
public:
    explicit ListeningChannel(std::function<void(const std::string&)> heard) : heard_(std::move(heard)) {}
    void play(const std::string& fileName) override { heard_(fileName); }
    void setVolume(int) override {}

private:
    std::function<void(const std::string&)> heard_;
};
}  // namespace

int runQuitScenario(const std::string& moment, int argc, char* argv[]) {
    QApplication app(argc, argv);
    SteppingClock clock;
    MixingGenerator generator{7};
    RandomSource random{clock, generator};
    GameWindows windows(10, &random);

    bool chosen = false;
    // Says when, then chooses "Exit" from the menu.
    const auto quitNow = [&] {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::printf("quit-at %lld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()));
        std::fflush(stdout);
        windows.mainWindow().clickExit();
    };
    const auto quitSoon = [&] {
        if (chosen) return;
        chosen = true;
        // Chosen from inside the wait that is running, as a click on the menu would be.
        QTimer::singleShot(0, quitNow);
    };
    windows.setSoundChannels([&](const QString&) -> std::unique_ptr<SoundPlayer> {
        return std::make_unique<ListeningChannel>([&](const std::string& file) {
            if ((moment == "walk" && isEffect(file, SoundEffect::TokenMove)) ||
                (moment == "dice" && isEffect(file, SoundEffect::DiceRoll)))
                quitSoon();
        });
    });

    QTimer watch;
    watch.setInterval(1);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (chosen || !windows.isMainWindowLoaded()) return;
        const bool cardShowing = windows.propertyCard().isVisible();
        if (moment == "card-pause" && cardShowing) quitSoon();
        if (moment == "nested-wait" && cardShowing) {
            chosen = true;
            QTimer::singleShot(0, [&] {
                // A second pause inside the card's pause; "Exit" comes while both count.
                QTimer::singleShot(30, quitNow);
                windows.pauseTimer().wait(20);
            });
        }
    });
    watch.start();
    if (moment == "computer-stretch") QTimer::singleShot(1500, quitSoon);

    QTimer::singleShot(0, [&] {
        StartWindow& start = windows.startWindow();
        start.show();
        start.clickComputerType();
        for (int badge : {2, 9, 5}) {
            start.clickBadge(badge);
            start.clickAddPlayer();
        }
        start.clickLetsStart();
    });
    return QApplication::exec();
}

}  // namespace windows
