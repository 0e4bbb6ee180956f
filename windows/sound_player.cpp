/*
 * Plays the game's embedded sounds on one channel of the shared audio device. A bare file name is
 * lowercased and looked up under the sounds resources. The channel is taken when the player is
 * built and released when it is destroyed. A volume in hundredths of a decibel becomes a linear
 * gain and then one of the mixer's 0..128 steps.
 */
#include "sound_player.h"

#include <QFile>
#include <QSet>
#include <algorithm>
#include <cmath>

#include "audio_device.h"

namespace windows {

namespace {

void warnUnknownOnce(const QString& name) {
    static QSet<QString> reported;
    // Each unknown name is warned about once per process, however often it is played.
    if (reported.contains(name)) return;
    reported.insert(name);
    qWarning("No sound named \"%s\"", qUtf8Printable(name));
}

// The mixer's volume steps, 0..128.
int mixerVolume(int hundredthsOfDb) {
    // For example -2000 gives a gain of 0.1, so 12.8, rounded to 13; any volume of zero or more
    // gives 128.
    return static_cast<int>(std::lround(128 * gainForVolume(hundredthsOfDb)));
}

}  // namespace

QString soundResource(const std::string& fileName) {
    const QString name = QString::fromStdString(fileName).toLower();
    // An empty name or one with a path in it matches no sound, so only files directly under the
    // sounds resources are reached.
    if (name.isEmpty() || name.contains(QLatin1Char('/'))) return {};
    const QString resource = QStringLiteral(":/sounds/") + name;
    return QFile::exists(resource) ? resource : QString();
}

double gainForVolume(int hundredthsOfDb) { return std::min(1.0, std::pow(10.0, hundredthsOfDb / 2000.0)); }

MixerSoundPlayer::MixerSoundPlayer() : channel_(AudioDevice::instance().takeChannel()) {}

MixerSoundPlayer::~MixerSoundPlayer() { AudioDevice::instance().releaseChannel(channel_); }

void MixerSoundPlayer::play(const std::string& fileName) {
    const QString resource = soundResource(fileName);
    if (resource.isEmpty()) {
        warnUnknownOnce(QString::fromStdString(fileName));
        return;
    }
    AudioDevice::instance().play(channel_, resource, mixerVolume(volume_));
}

void MixerSoundPlayer::setVolume(int hundredthsOfDb) {
    // The volume is kept so that every later play uses it, not only the sound playing now.
    volume_ = hundredthsOfDb;
    AudioDevice::instance().setVolume(channel_, mixerVolume(volume_));
}

}  // namespace windows
