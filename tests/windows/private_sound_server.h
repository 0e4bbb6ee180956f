// A PulseAudio server of one test's own, on a runtime directory of its own, with a null sink "test_null" as
// its default sink: a test may stop and start it without touching the server the other tests record.
// It sets PULSE_SERVER for this process (the game's output, the recorder, pactl), and is stopped when done.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace windows {

class PrivateSoundServer {
public:
    PrivateSoundServer();
    ~PrivateSoundServer();
    PrivateSoundServer(const PrivateSoundServer&) = delete;
    PrivateSoundServer& operator=(const PrivateSoundServer&) = delete;

    // Starts the server and waits until it answers; false when it does not.
    bool start();
    // Ends it: killed (SIGKILL, as in a crash) or asked to end (SIGTERM).
    void stop(bool kill);

private:
    QTemporaryDir dir_;
    QProcess server_;
};

}  // namespace windows
