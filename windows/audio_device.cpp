#include "audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <algorithm>
#include <cstdio>

namespace windows {

namespace {

// 2048 frames (46 ms) per mixing step: with 1024 the PulseAudio output left short gaps inside sounds.
constexpr int kChunkFrames = 2048;

QByteArray embeddedWave(const QString& resource) {
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

AudioDevice& AudioDevice::instance() {
    // Never destroyed: closing SDL's PulseAudio output drains it for up to two seconds, and the end of the
    // process stops it anyway.
    static AudioDevice* device = new AudioDevice;
    return *device;
}

int AudioDevice::takeChannel() {
    std::lock_guard lock(mutex_);
    const auto free = std::find(channelTaken_.begin(), channelTaken_.end(), false);
    const auto channel = static_cast<int>(free - channelTaken_.begin());
    if (free == channelTaken_.end()) {
        channelTaken_.push_back(true);
    } else {
        *free = true;
    }
    return channel;
}

void AudioDevice::releaseChannel(int channel) {
    std::lock_guard lock(mutex_);
    if (state_ == State::Open) Mix_HaltChannel(channel);
    std::erase_if(pending_, [channel](const PendingPlay& play) { return play.channel == channel; });
    channelTaken_[static_cast<std::size_t>(channel)] = false;
}

void AudioDevice::play(int channel, const QString& resource, int mixerVolume) {
    std::lock_guard lock(mutex_);
    switch (state_) {
    case State::Missing: return;
    case State::Open:
        playNow(channel, resource, chunks_.contains(resource) ? QByteArray() : embeddedWave(resource),
                mixerVolume);
        return;
    case State::Closed:
    case State::Opening:
        // A newer play on the channel would cut this one before it is heard.
        std::erase_if(pending_, [channel](const PendingPlay& play) { return play.channel == channel; });
        pending_.push_back({channel, resource, embeddedWave(resource), mixerVolume});
        startOpening();
        return;
    }
}

void AudioDevice::setVolume(int channel, int mixerVolume) {
    std::lock_guard lock(mutex_);
    if (state_ == State::Open && channel < Mix_AllocateChannels(-1)) Mix_Volume(channel, mixerVolume);
    for (PendingPlay& play : pending_)
        if (play.channel == channel) play.mixerVolume = mixerVolume;
}

bool AudioDevice::waitForOutput() {
    std::unique_lock lock(mutex_);
    startOpening();
    opened_.wait(lock, [this] { return state_ == State::Open || state_ == State::Missing; });
    return state_ == State::Open;
}

void AudioDevice::startOpening() {
    if (state_ != State::Closed) return;
    state_ = State::Opening;
    // An SDL thread, so that SDL frees what it keeps for the thread (its error text) when it ends.
    SDL_Thread* opener = SDL_CreateThread(
        [](void* device) {
            static_cast<AudioDevice*>(device)->open();
            return 0;
        },
        "AudioOpen", this);
    if (opener) {
        SDL_DetachThread(opener);
    } else {
        state_ = State::Missing;
        pending_.clear();
    }
}

void AudioDevice::open() {
    // Qt handles the process's signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    bool ready = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (ready && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kChunkFrames) != 0) {
        ready = false;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // No audio output means a silent game, not an error. No Qt here: the process may be ending meanwhile.
    if (!ready) std::fprintf(stderr, "Sound is off: %s\n", SDL_GetError());

    std::lock_guard lock(mutex_);
    state_ = ready ? State::Open : State::Missing;
    if (ready) {
        for (const PendingPlay& play : pending_)
            playNow(play.channel, play.resource, play.wave, play.mixerVolume);
    }
    pending_.clear();
    opened_.notify_all();
}

void AudioDevice::playNow(int channel, const QString& resource, const QByteArray& wave, int mixerVolume) {
    Mix_Chunk*& chunk = chunks_[resource];
    if (!chunk)
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size())), 1);
    if (!chunk) return;
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    Mix_Volume(channel, mixerVolume);
    Mix_PlayChannel(channel, chunk, 0);
}

}  // namespace windows
