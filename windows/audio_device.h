// The process's one audio output: SDL_mixer's mixer, whose channels the sound players share.
// A thread of its own opens and closes it, so that no window waits for the sound server: it opens on the first
// play, rests (closes) after a few seconds with nothing playing, since an open output keeps SDL's audio thread
// and the server busy, and opens again on the next play. When its server goes away it closes, and a play
// opens it again once the server is back. Plays asked for while it opens start once it is open, if still
// recent; plays made while there is no output are dropped.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

#include "audio_output.h"
#include "pending_plays.h"

struct Mix_Chunk;

namespace windows {

class AudioDevice {
public:
    struct Timings {
        // Nothing playing for this long: the output rests.
        std::chrono::milliseconds restAfter{3000};
        // A play asked for longer ago than this when the output opens is dropped.
        std::chrono::milliseconds oldestQueued{400};
        // With no output, a play tries to open it again when the last try is this old.
        std::chrono::milliseconds retryAfter{1000};
    };

    static AudioDevice& instance();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // A mixer channel of its own for one sound player, and its return.
    int takeChannel();
    void releaseChannel(int channel);

    // Plays an embedded sound (":/sounds/pay.wav") on a channel, cutting what the channel played, at a mixer
    // volume of 0..128. Returns at once; without an audio output nothing happens.
    void play(int channel, const QString& resource, int mixerVolume);
    // Changes the volume of what the channel plays now.
    void setVolume(int channel, int mixerVolume);

    // Opens the output if it is closed and waits until that has ended: true when sounds reach an output.
    bool waitForOutput();
    // Whether the output is open now (not resting, not missing).
    bool isOpen();
    // For tests and benchmarks: shorter or longer waits.
    void setTimings(const Timings& timings);

private:
    enum class State { Closed, Opening, Open, Closing, Missing };
    using Lock = std::unique_lock<std::mutex>;

    AudioDevice() = default;
    // With the mutex held: queues a play for the next opening, starting it when due.
    void queue(int channel, const QString& resource, int mixerVolume);
    // With the mutex held: starts an opening on the device's thread.
    void startOpening();
    // The device's thread: opens, watches and closes the output.
    void keep();
    void open(Lock& lock);
    // Closes once nothing has played for a while, or once the output is lost.
    void watch(Lock& lock);
    void close(Lock& lock, bool lost);
    // With the mutex held and the output open; wave may be empty once the sound is decoded.
    void playNow(int channel, const QString& resource, const QByteArray& wave, int mixerVolume);

    std::mutex mutex_;
    std::condition_variable changed_;
    State state_ = State::Closed;
    bool keeping_ = false;
    bool closingLost_ = false;
    Timings timings_;
    std::chrono::steady_clock::time_point lastPlay_;
    std::chrono::steady_clock::time_point lastTry_;
    AudioOutput output_;
    PendingPlays pending_;
    std::vector<bool> channelTaken_;
    // Each sound decoded once per opening, into the output's format.
    std::map<QString, Mix_Chunk*> chunks_;
};

}  // namespace windows
