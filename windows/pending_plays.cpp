/*
 * Keeps a queue of sound plays with at most one entry per channel: add drops the channel's older
 * entry before appending, so order is the order of the latest requests. takeFresh hands over the
 * whole queue, leaving it empty, after discarding the entries that are too old.
 */
#include "pending_plays.h"

#include <utility>

namespace windows {

void PendingPlays::add(PendingPlay play) {
    dropChannel(play.channel);
    plays_.push_back(std::move(play));
}

void PendingPlays::dropChannel(int channel) {
    std::erase_if(plays_, [channel](const PendingPlay& play) { return play.channel == channel; });
}

void PendingPlays::setVolume(int channel, int mixerVolume) {
    for (PendingPlay& play : plays_)
        if (play.channel == channel) play.mixerVolume = mixerVolume;
}

std::vector<PendingPlay> PendingPlays::takeFresh(std::chrono::steady_clock::time_point now,
                                                 std::chrono::milliseconds oldest) {
    std::vector<PendingPlay> fresh = std::exchange(plays_, {});
    // A play exactly `oldest` old is kept; only a strictly longer wait drops it.
    std::erase_if(fresh, [&](const PendingPlay& play) { return now - play.askedAt > oldest; });
    return fresh;
}

}  // namespace windows
