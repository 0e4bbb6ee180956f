#include "sound_player.h"

QtSoundPlayer::QtSoundPlayer(QObject* parent) : QObject(parent) {}
QtSoundPlayer::~QtSoundPlayer() = default;

void QtSoundPlayer::play(const std::string&) {}

void QtSoundPlayer::setVolume(int hundredthsOfDb) { volume_ = hundredthsOfDb; }
