// A sound channel on Qt Multimedia: plays the game's embedded WAV files by bare file name.
#pragma once

#include <QObject>
#include <memory>

#include "game_ui.h"

class QtSoundPlayer final : public QObject, public SoundPlayer {
    Q_OBJECT
public:
    explicit QtSoundPlayer(QObject* parent = nullptr);
    ~QtSoundPlayer() override;

    // Plays the named file at once, cutting whatever this channel was playing; the name's case is ignored.
    void play(const std::string& fileName) override;
    // Hundredths of a decibel: -600 normal, -3000 quiet.
    void setVolume(int hundredthsOfDb) override;
    int volume() const { return volume_; }

private:
    int volume_ = -600;
};
