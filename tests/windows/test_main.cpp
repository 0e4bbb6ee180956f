// Runs the window tests inside one QApplication.
#include <gtest/gtest.h>
#include <QApplication>
#include <memory>

#include "windows/game_windows.h"
#include "windows/sound_player.h"

using windows::GameWindows;
using windows::SilentSoundPlayer;

int main(int argc, char** argv) {
    // Without a display, listing the tests at build time needs the offscreen platform too.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The windows' sounds go nowhere here: the sound tests play the real channel themselves.
    GameWindows::setDefaultSoundChannels(
        [](const QString&) { return std::make_unique<SilentSoundPlayer>(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
