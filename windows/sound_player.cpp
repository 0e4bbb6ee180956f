#include "sound_player.h"

#include <QAudioDevice>
#include <QFile>
#include <QMediaDevices>
#include <QSet>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>
#include <cmath>

namespace {

void warnUnknownOnce(const QString& name) {
    static QSet<QString> reported;
    if (reported.contains(name)) return;
    reported.insert(name);
    qWarning("No sound named \"%s\"", qUtf8Printable(name));
}

}  // namespace

QString soundResource(const std::string& fileName) {
    const QString name = QString::fromStdString(fileName).toLower();
    if (name.isEmpty() || name.contains(QLatin1Char('/'))) return {};
    const QString resource = QStringLiteral(":/sounds/") + name;
    return QFile::exists(resource) ? resource : QString();
}

double gainForVolume(int hundredthsOfDb) { return std::min(1.0, std::pow(10.0, hundredthsOfDb / 2000.0)); }

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {}
QtSoundPlayer::~QtSoundPlayer() = default;

QSoundEffect* QtSoundPlayer::effectFor(const QString& resource) {
    if (QSoundEffect* effect = effects_.value(resource)) return effect;
    auto* effect = new QSoundEffect(this);
    effect->setVolume(static_cast<float>(gainForVolume(volume_)));
    effect->setSource(QUrl(QStringLiteral("qrc") + resource));
    effects_.insert(resource, effect);
    return effect;
}

void QtSoundPlayer::play(const std::string& fileName) {
    const QString resource = soundResource(fileName);
    if (resource.isEmpty()) {
        warnUnknownOnce(QString::fromStdString(fileName));
        return;
    }
    // Without an output device the game simply stays silent.
    if (QMediaDevices::audioOutputs().isEmpty()) return;
    QSoundEffect* effect = effectFor(resource);
    if (current_) current_->stop();
    current_ = effect;
    effect->play();
}

void QtSoundPlayer::setVolume(int hundredthsOfDb) {
    volume_ = hundredthsOfDb;
    for (QSoundEffect* effect : std::as_const(effects_))
        effect->setVolume(static_cast<float>(gainForVolume(volume_)));
}
