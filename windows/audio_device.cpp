/*
 * Keeps one process-wide audio output, shared by numbered channels and guarded by one mutex.
 * Callers take a channel, play embedded WAV resources and set volumes. When the output is not
 * open, plays are queued and a detached keeper thread opens it. States run Closed to Opening to
 * Open or Missing; Open moves to Closing after a rest with no plays or when the output is lost.
 * Closing ends in Closed, or in Opening again if plays are waiting. The changed_ condition
 * variable wakes the keeper and any waiters. Loaded chunks are cached per resource while the
 * output is open.
 */
#include "audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QFile>
#include <algorithm>

namespace windows {

namespace {

using Clock = std::chrono::steady_clock;

QByteArray embeddedWave(const QString& resource) {
    QFile file(resource);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

AudioDevice& AudioDevice::instance() {
    // Never destroyed: its thread runs to the end of the process, which stops the output anyway.
    static AudioDevice* device = new AudioDevice;
    return *device;
}

// Reuses the lowest free channel: with taken flags [true, false, true] it returns 1. When all are
// taken it appends a flag and returns the old size.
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

// Queued plays for the channel are dropped too, so none starts after the channel is given back.
void AudioDevice::releaseChannel(int channel) {
    std::lock_guard lock(mutex_);
    if (state_ == State::Open) Mix_HaltChannel(channel);
    pending_.dropChannel(channel);
    channelTaken_[static_cast<std::size_t>(channel)] = false;
}

void AudioDevice::play(int channel, const QString& resource, int mixerVolume) {
    std::lock_guard lock(mutex_);
    if (state_ == State::Open && AudioOutput::lost()) {
        // Dropped: its server is gone. The device's thread closes the output.
        state_ = State::Closing;
        closingLost_ = true;
        changed_.notify_all();
        return;
    }
    if (state_ == State::Open) {
        lastPlay_ = Clock::now();
        // The wave is read only when no chunk is cached; otherwise an empty array is passed and
        // playNow uses the cached chunk.
        playNow(channel, resource, chunks_.contains(resource) ? QByteArray() : embeddedWave(resource),
                mixerVolume);
        return;
    }
    // Within retryAfter of a failed open, plays are dropped, so a missing device is not retried on
    // every play.
    if (state_ == State::Missing && Clock::now() - lastTry_ < timings_.retryAfter) return;
    // While a lost output closes, plays are dropped; during an ordinary close they are queued, and
    // close reopens the output for them.
    if (state_ == State::Closing && closingLost_) return;
    queue(channel, resource, mixerVolume);
}

void AudioDevice::setVolume(int channel, int mixerVolume) {
    std::lock_guard lock(mutex_);
    // Mix_AllocateChannels(-1) only reads the channel count. A channel not yet allocated gets its
    // volume when playNow plays on it.
    if (state_ == State::Open && channel < Mix_AllocateChannels(-1)) Mix_Volume(channel, mixerVolume);
    pending_.setVolume(channel, mixerVolume);
}

// Blocks the caller until the output is Open or Missing, first starting an open if it is closed or
// a retry is due. Returns whether it opened.
bool AudioDevice::waitForOutput() {
    Lock lock(mutex_);
    if (state_ == State::Closed ||
        (state_ == State::Missing && Clock::now() - lastTry_ >= timings_.retryAfter))
        startOpening();
    changed_.wait(lock, [this] { return state_ == State::Open || state_ == State::Missing; });
    return state_ == State::Open;
}

bool AudioDevice::isOpen() {
    std::lock_guard lock(mutex_);
    return state_ == State::Open;
}

void AudioDevice::setTimings(const Timings& timings) {
    std::lock_guard lock(mutex_);
    timings_ = timings;
    changed_.notify_all();
}

void AudioDevice::queue(int channel, const QString& resource, int mixerVolume) {
    pending_.add({channel, resource, embeddedWave(resource), mixerVolume, Clock::now()});
    if (state_ == State::Closed || state_ == State::Missing) startOpening();
}

void AudioDevice::startOpening() {
    state_ = State::Opening;
    changed_.notify_all();
    // Only one keeper thread is ever started; later openings only notify it.
    if (keeping_) return;
    // An SDL thread, so that SDL frees what it keeps for the thread (its error text) when it ends.
    SDL_Thread* keeper = SDL_CreateThread(
        [](void* device) {
            static_cast<AudioDevice*>(device)->keep();
            return 0;
        },
        "AudioDevice", this);
    if (keeper) {
        keeping_ = true;
        SDL_DetachThread(keeper);
    } else {
        // With no thread nothing could open the output, so the queue is discarded.
        state_ = State::Missing;
        pending_.clear();
    }
}

// Runs for the rest of the process while holding the lock. open and close release the lock around
// the slow device calls.
void AudioDevice::keep() {
    Lock lock(mutex_);
    for (;;) {
        if (state_ == State::Opening) {
            open(lock);
        } else if (state_ == State::Open) {
            watch(lock);
        } else if (state_ == State::Closing) {
            close(lock, closingLost_);
        } else {
            changed_.wait(lock);
        }
    }
}

void AudioDevice::open(Lock& lock) {
    // Unlocked while the device opens, so plays can still be queued meanwhile.
    lock.unlock();
    const bool ready = output_.open();
    lock.lock();
    lastTry_ = Clock::now();
    lastPlay_ = lastTry_;
    state_ = ready ? State::Open : State::Missing;
    // Plays older than oldestQueued are discarded. If the open failed, every queued play is
    // discarded.
    for (const PendingPlay& play : pending_.takeFresh(Clock::now(), timings_.oldestQueued))
        if (ready) playNow(play.channel, play.resource, play.wave, play.mixerVolume);
    changed_.notify_all();
}

void AudioDevice::watch(Lock& lock) {
    // Any notify returns to keep's loop to re-check the state; only reaching the rest deadline
    // goes on.
    if (changed_.wait_until(lock, lastPlay_ + timings_.restAfter) == std::cv_status::no_timeout) return;
    if (state_ != State::Open) return;
    if (AudioOutput::lost()) {
        state_ = State::Closing;
        closingLost_ = true;
    } else if (Clock::now() >= lastPlay_ + timings_.restAfter) {
        // A long sound still playing puts the rest off.
        if (Mix_Playing(-1) > 0) {
            lastPlay_ = Clock::now();
            return;
        }
        state_ = State::Closing;
        closingLost_ = false;
    }
}

void AudioDevice::close(Lock& lock, bool lost) {
    // Plays asked for meanwhile wait in the queue, and start when the output opens again.
    lock.unlock();
    output_.close(lost);
    lock.lock();
    // Chunks are freed after the output closes, and the emptied cache makes the next open reload
    // them.
    for (auto& [resource, chunk] : chunks_) Mix_FreeChunk(chunk);
    chunks_.clear();
    closingLost_ = false;
    // Plays queued during the close reopen the output at once.
    state_ = pending_.empty() ? State::Closed : State::Opening;
    changed_.notify_all();
}

void AudioDevice::playNow(int channel, const QString& resource, const QByteArray& wave, int mixerVolume) {
    // The reference inserts an empty entry on first use, which the load then fills; freesrc 1
    // frees the RW wrapper.
    Mix_Chunk*& chunk = chunks_[resource];
    if (!chunk)
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), static_cast<int>(wave.size())), 1);
    if (!chunk) return;
    // Grows the mixer to cover the channel: channel 5 with 4 allocated gives 6.
    if (channel >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(channel + 1);
    Mix_Volume(channel, mixerVolume);
    Mix_PlayChannel(channel, chunk, 0);
}

}  // namespace windows
