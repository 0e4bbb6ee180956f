// A sound channel on Qt Multimedia: plays the game's embedded WAV files by bare file name.
#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <string>

#include "game_ui.h"

class QSoundEffect;

// The embedded resource of a bare WAV file name, letter case ignored (":/sounds/pay.wav" for "PAY.wav"),
// or an empty string when the game has no such sound.
QString soundResource(const std::string& fileName);

// Linear gain of a volume in hundredths of a decibel: 10^(v/2000), at most 1.
double gainForVolume(int hundredthsOfDb);

class QtSoundPlayer final : public QObject, public engine::SoundPlayer {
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
    QSoundEffect* effectFor(const QString& resource);

    int volume_ = -600;
    // One effect per file, made on its first play; all are children of this player.
    QHash<QString, QSoundEffect*> effects_;
    QSoundEffect* current_ = nullptr;
};
