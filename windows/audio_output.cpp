#include "audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace windows {

namespace {

// 2048 frames (46 ms) per mixing step: with 1024 the PulseAudio output left short gaps inside sounds.
constexpr int kChunkFrames = 2048;

// SDL's drivers for the desktop's sound server, as SDL names them and as a player knows them.
struct ServerDriver {
    const char* sdlName;
    const char* name;
};
constexpr ServerDriver kServerDrivers[] = {{"pulseaudio", "PulseAudio"}, {"pipewire", "PipeWire"}};

bool sdlHasDriver(const char* name) {
    for (int i = 0; i < SDL_GetNumAudioDrivers(); ++i)
        if (std::string(SDL_GetAudioDriver(i)) == name) return true;
    return false;
}

// Whether this session names a sound server: then its absence is the fault, and SDL's fallback to the sound
// card (ALSA), which the server owns, would only add alsa-lib's own complaints.
bool sessionHasServer() {
    if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime) return false;
    std::error_code error;
    const std::filesystem::path dir(runtime);
    return std::filesystem::exists(dir / "pulse/native", error) ||
           std::filesystem::exists(dir / "pipewire-0", error);
}

// Set on SDL's audio thread when SDL finds the open output gone: its server went away, or the device was removed.
std::atomic<bool> outputRemoved = false;

int watchRemoval(void*, SDL_Event* event) {
    if (event->type == SDL_AUDIODEVICEREMOVED && !event->adevice.iscapture) outputRemoved = true;
    return 0;
}

// SDL tells of a removed output by an event, so its events are needed; nothing reads its queue.
void watchRemovalOnce() {
    static const bool watching = [] {
        if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) return false;
        SDL_AddEventWatch(watchRemoval, nullptr);
        return true;
    }();
    SDL_FlushEvents(SDL_AUDIODEVICEADDED, SDL_AUDIODEVICEREMOVED);
    (void)watching;
}

}  // namespace

bool AudioOutput::open() {
    // Qt handles the process's signals.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    watchRemovalOnce();
    outputRemoved = false;
    // After a rest the driver is still there, unless its server has gone meanwhile.
    if (SDL_WasInit(SDL_INIT_AUDIO) && Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kChunkFrames) == 0) return true;
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    const std::vector<std::string> drivers = candidates();
    tried_ = true;
    for (const std::string& driver : drivers) {
        if (!openWith(driver)) continue;
        driver_ = SDL_GetCurrentAudioDriver();
        reported_ = false;
        return true;
    }
    const std::string servers = serverNames(drivers);
    if (servers.empty()) {
        report("No sound: SDL's audio output could not be opened (" + std::string(SDL_GetError()) + ").");
    } else if (std::find(drivers.begin(), drivers.end(), "") != drivers.end()) {
        report("No sound: neither a sound server (" + servers + ") nor a sound card answers.");
    } else {
        report("No sound: the sound server (" + servers + ") cannot be reached; the game goes on silent.");
    }
    return false;
}

void AudioOutput::close(bool lost) {
    Mix_CloseAudio();
    if (!lost) return;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    if (const std::string server = serverNames({driver_}); !server.empty()) {
        report("Sound lost: the sound server (" + server + ") went away; sound comes back with it.");
    } else {
        report("Sound lost: the audio device was removed.");
    }
}

bool AudioOutput::lost() { return outputRemoved; }

std::vector<std::string> AudioOutput::candidates() const {
    if (const char* chosen = std::getenv("SDL_AUDIODRIVER")) return {chosen};
    if (!driver_.empty()) return {driver_};
    std::vector<std::string> drivers;
    for (const ServerDriver& server : kServerDrivers)
        if (sdlHasDriver(server.sdlName)) drivers.emplace_back(server.sdlName);
    // The first time, a machine without a sound server gets SDL's other drivers too.
    if (!tried_ && !sessionHasServer()) drivers.emplace_back("");
    return drivers;
}

bool AudioOutput::openWith(const std::string& driver) {
    if (driver.empty()) {
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    } else {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, driver.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kChunkFrames) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void AudioOutput::report(const std::string& text) {
    if (reported_) return;
    reported_ = true;
    // No Qt here: this runs on the device's own thread, and the process may be ending meanwhile.
    std::fprintf(stderr, "%s\n", text.c_str());
}

std::string AudioOutput::serverNames(const std::vector<std::string>& drivers) {
    std::string names;
    for (const ServerDriver& server : kServerDrivers) {
        if (std::find(drivers.begin(), drivers.end(), server.sdlName) == drivers.end()) continue;
        names += (names.empty() ? "" : " or ") + std::string(server.name);
    }
    return names;
}

}  // namespace windows
