// The process's one audio output: SDL_mixer's mixer, whose channels the sound players share.
// It opens on first need, on a thread of its own so that no window waits for the sound server;
// plays asked for meanwhile start as soon as it is open.
#pragma once

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

struct Mix_Chunk;

namespace windows {

class AudioDevice {
public:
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

    // Waits until the first opening has ended: true when the sounds reach an output.
    bool waitForOutput();

private:
    enum class State { Closed, Opening, Open, Missing };
    struct PendingPlay {
        int channel;
        QString resource;
        QByteArray wave;
        int mixerVolume;
    };

    AudioDevice() = default;
    // With the mutex held: starts the opening thread once.
    void startOpening();
    // Runs on the opening thread.
    void open();
    // With the mutex held and the device open; wave may be empty once the sound is decoded.
    void playNow(int channel, const QString& resource, const QByteArray& wave, int mixerVolume);

    std::mutex mutex_;
    std::condition_variable opened_;
    State state_ = State::Closed;
    std::vector<PendingPlay> pending_;
    std::vector<bool> channelTaken_;
    // Each sound decoded once, into the device's format.
    std::map<QString, Mix_Chunk*> chunks_;
};

}  // namespace windows
