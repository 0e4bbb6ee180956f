/*
 * Provides a test harness that plays a game on the real main window while recording what it does.
 * Each sound is appended to the shared sounds vector as "channel:file" and then fires onPlay. Each
 * card the engine opens is appended to CardLog::log as a call-like string. MainWindowGame's
 * members are built in declaration order, so the board exists before the window, and the window is
 * fetched after logged channels are installed. The constructor body then seats the players and
 * scripts the turn-order draws. startGame must run before any turn input.
 */
#include "main_window_game.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include "engine/player.h"
#include "windows/tick_wait.h"

namespace windows {

using engine::CardMode;
using engine::Count;
using engine::Index;
using engine::MainWindowView;
using engine::Money;
using engine::Player;
using engine::PropertyGroup;
using engine::SoundPlayer;
using engine::SquareId;
using engine::TaxCardMode;

// onPlay_ refers to the game's onPlay, so a hook assigned after the channel was made still fires,
// after the entry is logged.
void LoggedChannel::play(const std::string& fileName) {
    log_.push_back(channel_ + ":" + fileName);
    if (onPlay_) onPlay_();
}

void CardLog::showPropertyCard(SquareId squareId, PropertyGroup, std::span<const Money>, CardMode mode,
                               Player&, const std::string&, const std::string&) {
    // Only the square and the mode, cast to int, are kept, giving e.g. "showInfoCard(3,1)". The
    // player, names and values are dropped.
    log.push_back("showInfoCard(" + std::to_string(squareId) + "," + std::to_string(static_cast<int>(mode)) +
                  ")");
}

void CardLog::showJflCard(const std::string& text) { log.push_back("showJFLCard(" + text + ")"); }

void CardLog::showTaxCard(SquareId squareId, Player&, Money amount, TaxCardMode) {
    log.push_back("showTaxCard(" + std::to_string(squareId) + "," + std::to_string(amount) + ")");
}

void CardLog::showWindow() { log.push_back("gameOver"); }

MainWindowView& MainWindowUi::mainWindow() { return windows_.mainWindow(); }

namespace {
MainWindow& mainWindowWithLoggedSound(GameWindows& windows, std::vector<std::string>& sounds,
                                      std::function<void()>& onPlay, std::vector<LoggedChannel*>& channels) {
    // The factory runs once for each channel the window asks for. The window owns the channel
    // through the returned unique_ptr, and channels keeps a raw pointer so tests can read its
    // volume.
    windows.setSoundChannels([&](const QString& name) {
        auto channel = std::make_unique<LoggedChannel>(sounds, onPlay, name.toStdString());
        channels.push_back(channel.get());
        return std::unique_ptr<SoundPlayer>(std::move(channel));
    });
    return windows.mainWindow();
}
}  // namespace

MainWindowGame::MainWindowGame(const std::vector<Seat>& seats)
    : window(mainWindowWithLoggedSound(windows, sounds, onPlay, channels)) {
    board.init();
    for (const Seat& seat : seats) {
        auto p = std::make_unique<Player>();
        // The new player's id is the count before adding, so seats get ids 0, 1, 2 in the order
        // given.
        p->init(board.getPlayerCount(), seat.name, board, seat.computer, static_cast<Index>(seat.token));
        board.addPlayer(std::move(p));
    }
    // Slot k draws place k + 1, so the turn order is the order of the seats.
    const int n = static_cast<int>(seats.size());
    for (int k = 0; k < n; ++k) random.generator.pushPick(k, n);
}

// Clears the hook before the members are destroyed, so a sound played during teardown calls no
// test lambda.
MainWindowGame::~MainWindowGame() { onPlay = nullptr; }

void MainWindowGame::startGame() {
    window.init(board);
    window.startGame();
}

void MainWindowGame::walkTo(int id, int squareId) {
    Player& p = at(id);
    // Adding 40 keeps the count non-negative before the modulo: from 35 to 5 gives (5 - 35 + 40) %
    // 40 = 10 steps, and the current square gives 0.
    const int steps = (squareId - p.getPosition() + 40) % 40;
    p.move(static_cast<Count>(steps), true);
}

bool MainWindowGame::shown(const QString& name) const {
    const QWidget* control = find(name);
    return control && control->isVisibleTo(&window);
}

bool MainWindowGame::enabled(const QString& name) const {
    const QWidget* control = find(name);
    // isEnabledTo ignores the window's own enabled state, so a button reads as enabled unless it
    // or a parent below the window is disabled.
    return control && control->isEnabledTo(&window);
}

QString MainWindowGame::textOf(const QString& name) const {
    if (const auto* label = find<QLabel>(name)) return label->text();
    return QString();
}

QPixmap MainWindowGame::pictureOf(const QString& name) const {
    if (const auto* label = find<QLabel>(name)) return label->pixmap();
    return QPixmap();
}

std::vector<std::string> MainWindowGame::soundsNamed(const std::string& file) const {
    std::vector<std::string> found;
    // A line matches only if it ends with ':' followed by file. "diceroll.wav" matches
    // "x:diceroll.wav" but not "x:bigdiceroll.wav". The size check leaves room for the colon.
    for (const std::string& line : sounds)
        if (line.size() > file.size() && line.compare(line.size() - file.size(), file.size(), file) == 0 &&
            line[line.size() - file.size() - 1] == ':')
            found.push_back(line);
    return found;
}

void MainWindowGame::onEveryTick(std::function<void()> hook) {
    auto* timer = window.findChild<TickWait*>(QStringLiteral("Timer1"));
    // The window is the connection's context, so the hook stops running once the window is
    // destroyed.
    QObject::connect(timer, &TickWait::ticked, &window, std::move(hook));
}

void letEventLoopsRunAgain() {
    // Running the application's own loop once clears the quit that stops every nested loop.
    QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    // exec returns as soon as the queued exit runs, leaving no loop running.
    QCoreApplication::exec();
}

}  // namespace windows
