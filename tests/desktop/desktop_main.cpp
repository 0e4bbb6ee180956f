// Runs the desktop tests inside one QApplication on the X server that with_window_manager.sh started,
// once its window manager is running.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtTest/QTest>
#include <cstdio>
#include <memory>

#include "windows/game_windows.h"
#include "windows/sound_player.h"
#include "x_server.h"

using windows::GameWindows;
using windows::SilentSoundPlayer;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Never the developer's own display: only the one the script started, which it names.
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty() || display != qgetenv("DUNVARA_TEST_DISPLAY")) {
        std::fprintf(stderr, "Run through tests/desktop/with_window_manager.sh.\n");
        return 1;
    }
    QApplication app(argc, argv);
    GameWindows::setDefaultSoundChannels(
        [](const QString&) { return std::make_unique<SilentSoundPlayer>(); });
    XServer x;
    if (!x.isOpen() || !QTest::qWaitFor([&] { return x.hasWindowManager(); }, 60000)) {
        std::fprintf(stderr, "No window manager came up on %s.\n", display.constData());
        return 1;
    }
    return RUN_ALL_TESTS();
}
