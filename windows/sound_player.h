// A sound channel on SDL_mixer: plays the game's embedded WAV files by bare file name.
#pragma once

#include <QString>
#include <string>

#include "engine/game_ui.h"

namespace windows {

// The embedded resource of a bare WAV file name, letter case ignored (":/sounds/pay.wav" for "PAY.wav"),
// or an empty string when the game has no such sound.
QString soundResource(const std::string& fileName);

// Linear gain of a volume in hundredths of a decibel: 10^(v/2000), at most 1.
double gainForVolume(int hundredthsOfDb);

// One channel of the process's mixer; the channels play side by side.
class MixerSoundPlayer final : public engine::SoundPlayer {
public:
    MixerSoundPlayer();
    ~MixerSoundPlayer() override;
    MixerSoundPlayer(const MixerSoundPlayer&) = delete;
    MixerSoundPlayer& operator=(const MixerSoundPlayer&) = delete;

    // Plays the named file at once, cutting whatever this channel was playing; the name's case is ignored.
    void play(const std::string& fileName) override;
    // Hundredths of a decibel: kNormalVolume, kQuietVolume.
    void setVolume(int hundredthsOfDb) override;
    int volume() const { return volume_; }

private:
    int channel_;
    int volume_ = kNormalVolume;
};

// A channel that plays nothing, for programs that draw or test the windows without sound.
class SilentSoundPlayer final : public engine::SoundPlayer {
public:
    void play(const std::string&) override {}
    void setVolume(int) override {}
};

}  // namespace windows
