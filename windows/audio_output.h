// SDL's side of the audio device: chooses SDL's audio driver, opens and closes SDL_mixer's output on it, and
// says once, in a player's words, why there is no sound. Not thread-safe: one thread at a time.
#pragma once

#include <string>
#include <vector>

namespace windows {

class AudioOutput {
public:
    // Opens the mixer; false when there is no output. Takes as long as the sound server takes to answer.
    bool open();
    // Closes the mixer. A lost output lets its driver go as well, so that the next open reaches a new server.
    void close(bool lost);
    // Whether SDL found the open output gone: its sound server went away or the device was removed.
    static bool lost();

private:
    // The drivers to try, in order; an empty name leaves the choice to SDL (and to SDL_AUDIODRIVER).
    std::vector<std::string> candidates() const;
    bool openWith(const std::string& driver);
    // Once per outage.
    void report(const std::string& text);
    // "PulseAudio or PipeWire": the sound servers among SDL's drivers named.
    static std::string serverNames(const std::vector<std::string>& drivers);

    std::string driver_;  // the driver that opened last, the one tried again
    bool tried_ = false;
    bool reported_ = false;
};

}  // namespace windows
