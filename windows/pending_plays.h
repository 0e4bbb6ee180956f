// The plays asked for while the audio device is not open, each stamped with the moment it was asked for.
// When the device opens, only the recent ones start: a sound that comes late by more than a fraction of a
// second no longer belongs to what the player sees.
#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <vector>

namespace windows {

struct PendingPlay {
    int channel;
    QString resource;
    QByteArray wave;
    int mixerVolume;
    std::chrono::steady_clock::time_point askedAt;
};

class PendingPlays {
public:
    // Queues a play; a newer play on the channel would cut the older one before it is heard, so it replaces it.
    void add(PendingPlay play);
    // Forgets the channel's play.
    void dropChannel(int channel);
    void setVolume(int channel, int mixerVolume);
    void clear() { plays_.clear(); }
    bool empty() const { return plays_.empty(); }

    // Empties the queue and returns the plays asked for no longer than `oldest` before `now`, in order.
    std::vector<PendingPlay> takeFresh(std::chrono::steady_clock::time_point now,
                                       std::chrono::milliseconds oldest);

private:
    std::vector<PendingPlay> plays_;
};

}  // namespace windows
