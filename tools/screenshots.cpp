// Draws every window of the game in each state of a game into PNG files, the same pixels on every run:
//   screenshots <directory>
// and names the files that differ between two such directories (exit status 1 when any does):
//   screenshots --compare <directory> <directory>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <cstdio>
#include <memory>

#include "screenshot_scenes.h"
#include "windows/game_windows.h"
#include "windows/sound_player.h"

using windows::GameWindows;
using windows::shootAbout;
using windows::shootCards;
using windows::shootGameOver;
using windows::shootJailFee;
using windows::shootMainWindow;
using windows::shootMessageLine;
using windows::shootNameBox;
using windows::shootStartWindow;
using windows::SilentSoundPlayer;
using windows::TakeShot;

namespace {
int shoot(const QString& directory) {
    if (!QDir().mkpath(directory)) {
        std::fprintf(stderr, "cannot make %s\n", qUtf8Printable(directory));
        return 2;
    }
    GameWindows::setDefaultSoundChannels(
        [](const QString&) { return std::make_unique<SilentSoundPlayer>(); });
    // A steady text cursor: a blinking one would be caught on or off by chance.
    QApplication::setCursorFlashTime(0);
    int failures = 0;
    const TakeShot take = [&](const QString& name, QWidget& window) {
        window.show();
        QCoreApplication::processEvents();
        if (!window.grab().save(QDir(directory).filePath(name + QStringLiteral(".png")))) ++failures;
    };
    for (const auto& scene : {shootStartWindow, shootNameBox, shootMainWindow, shootMessageLine, shootJailFee,
                              shootCards, shootGameOver, shootAbout})
        scene(take);
    return failures == 0 ? 0 : 2;
}

int compare(const QString& first, const QString& second) {
    const QStringList filter{QStringLiteral("*.png")};
    QSet<QString> names;
    for (const QString& directory : {first, second})
        for (const QString& name : QDir(directory).entryList(filter, QDir::Files)) names.insert(name);
    QStringList sorted = names.values();
    sorted.sort();
    int differing = 0;
    for (const QString& name : sorted) {
        const QImage a(QDir(first).filePath(name));
        const QImage b(QDir(second).filePath(name));
        if (!a.isNull() && !b.isNull() &&
            a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32))
            continue;
        std::printf("%s\n", qUtf8Printable(name));
        ++differing;
    }
    std::fprintf(stderr, "%d of %lld files differ\n", differing, static_cast<long long>(sorted.size()));
    return differing == 0 ? 0 : 1;
}
}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.size() == 1) return shoot(arguments[0]);
    if (arguments.size() == 3 && arguments[0] == QStringLiteral("--compare"))
        return compare(arguments[1], arguments[2]);
    std::fprintf(stderr, "usage: screenshots <directory>\n       screenshots --compare <dir> <dir>\n");
    return 2;
}
