// Drives the start window the way a user does, and hears what it plays and which message boxes it shows.
#pragma once

#include <gtest/gtest.h>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "scripted_random.h"
#include "windows/game_windows.h"
#include "windows/start_window.h"

namespace windows {

// GameWindows::quit ends the application's event loops for good, as the program needs; a test that quits
// gives them back for the tests that follow in the same process.
inline void restartEventLoops() {
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Returns once the shown window's first frame is out, and with it the work that waits for that frame (the
// start window's music).
inline void waitForFirstFrame(QWidget& window) {
    if (!QTest::qWaitForWindowExposed(&window)) ADD_FAILURE() << "the window never got its first frame";
    QCoreApplication::processEvents();
}

// Every sound the windows' own channels were asked to play, as "Channel(file)".
struct SoundLog {
    std::vector<std::string> lines;
    long count(const std::string& line) const { return std::count(lines.begin(), lines.end(), line); }
};

class LoggedSoundChannel final : public engine::SoundPlayer {
public:
    LoggedSoundChannel(SoundLog& log, std::string name) : log_(log), name_(std::move(name)) {}
    void play(const std::string& fileName) override { log_.lines.push_back(name_ + "(" + fileName + ")"); }
    void setVolume(int) override {}

private:
    SoundLog& log_;
    std::string name_;
};

// The message boxes that would have been shown, in order.
struct MessageBoxLog {
    struct Box {
        QString title;
        QString text;
        QMessageBox::Icon icon;
    };
    std::vector<Box> boxes;
};

class RegistrationDriver {
public:
    RegistrationDriver(GameWindows& windows, SoundLog& sounds, MessageBoxLog& boxes) : windows_(windows) {
        windows.setSoundChannels([&sounds](const QString& name) -> std::unique_ptr<engine::SoundPlayer> {
            return std::make_unique<LoggedSoundChannel>(sounds, name.toStdString());
        });
        windows.setMessageBox([&boxes](const QString& title, const QString& text, QMessageBox::Icon icon) {
            boxes.boxes.push_back({title, text, icon});
        });
    }

    void chooseComputer() {
        if (!windows_.startWindow().isComputerChosen()) click(control<QLabel>(QStringLiteral("Image1")));
    }
    void chooseHuman() {
        if (windows_.startWindow().isComputerChosen()) click(control<QLabel>(QStringLiteral("Image4")));
    }
    void clickBadge(int t) { click(control<QLabel>(QStringLiteral("Token_%1").arg(t))); }
    void typeName(const QString& name) {
        auto* box = control<QLineEdit>(QStringLiteral("NickName"));
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, name);
    }
    // "Add Player", when it is there to be clicked.
    void clickAddPlayer() {
        auto* button = control<QPushButton>(QStringLiteral("Command1"));
        if (button->isVisible()) click(button);
    }
    void registerHuman(int badge, const QString& name) {
        chooseHuman();
        clickBadge(badge);
        typeName(name);
        clickAddPlayer();
    }
    void registerComputer(int badge) {
        chooseComputer();
        clickBadge(badge);
        clickAddPlayer();
    }
    void clickLetsStart() { click(control<QPushButton>(QStringLiteral("Command2"))); }

private:
    template <class Control>
    Control* control(const QString& name) {
        return windows_.startWindow().findChild<Control*>(name);
    }
    static void click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

    GameWindows& windows_;
};

// Windows of their own with scripted randomness, and a driver that registers players on them.
struct RegistrationSession {
    TestRandom random;
    SoundLog sounds;
    MessageBoxLog boxes;
    GameWindows windows{1, &random.source};
    RegistrationDriver driver{windows, sounds, boxes};
};

}  // namespace windows
