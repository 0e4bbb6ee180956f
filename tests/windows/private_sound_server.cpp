/*
 * Starts a private PulseAudio process whose settings, runtime files and socket live in a temporary
 * directory, and points this process's sound clients at that socket. The constructor only prepares
 * the process and sets PULSE_SERVER. start launches the server and polls pactl until it answers.
 * stop, or the destructor, ends it.
 */
#include "private_sound_server.h"

#include <QProcessEnvironment>
#include <QStringList>

#include "sink_recorder.h"

namespace windows {

PrivateSoundServer::PrivateSoundServer() {
    // PULSE_SERVER is set before start, so the pactl readiness check in start and every later
    // client in this process reach this server.
    const QString socket = dir_.filePath(QStringLiteral("native"));
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Home and runtime files go to the temporary directory; with the bus and display variables
    // removed, the server is kept off the user's session.
    environment.insert(QStringLiteral("HOME"), dir_.path());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    environment.remove(QStringLiteral("DISPLAY"));
    server_.setProcessEnvironment(environment);
    server_.setStandardOutputFile(QProcess::nullDevice());
    server_.setStandardErrorFile(dir_.filePath(QStringLiteral("server.log")), QIODevice::Append);
    server_.setProgram(QStringLiteral("pulseaudio"));
    // The null sink gives recorders a monitor to read. Anonymous authentication lets clients
    // connect without a cookie. An exit idle time of -1 keeps the server alive while nothing
    // plays.
    server_.setArguments({QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                          QStringLiteral("--use-pid-file=no"), QStringLiteral("--exit-idle-time=-1"),
                          QStringLiteral("--disable-shm=yes"), QStringLiteral("--realtime=no"),
                          QStringLiteral("--high-priority=no"),
                          QStringLiteral("--load=module-native-protocol-unix socket=%1 auth-anonymous=1 "
                                         "auth-cookie-enabled=0")
                              .arg(socket),
                          QStringLiteral("--load=module-null-sink sink_name=test_null")});
}

// The destructor body runs before the members are destroyed, so the server has ended before its
// directory is removed.
PrivateSoundServer::~PrivateSoundServer() { stop(false); }

bool PrivateSoundServer::start() {
    server_.start();
    if (!server_.waitForStarted(5000)) return false;
    // Up to 100 checks, with 100 ms of event processing between them: about ten seconds, plus each
    // pactl call.
    for (int tries = 0; tries < 100; ++tries) {
        if (SinkRecorder::unavailableReason().isEmpty()) return true;
        processEventsFor(100);
    }
    return false;
}

void PrivateSoundServer::stop(bool kill) {
    if (server_.state() == QProcess::NotRunning) return;
    kill ? server_.kill() : server_.terminate();
    // A server still running after ten seconds is killed.
    if (!server_.waitForFinished(10000)) {
        server_.kill();
        server_.waitForFinished(5000);
    }
}

}  // namespace windows
