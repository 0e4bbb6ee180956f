// The least a start window can cost: one empty 600 x 400 window, and one WAV played the way the game plays its
// start music (a mixer channel, set off once the first frame is out). bench/startup.sh times the game
// against it.
#include <QApplication>
#include <QWidget>

#include "engine/sound_effects.h"
#include "windows/after_first_frame.h"
#include "windows/sound_player.h"

using windows::afterFirstFrame;
using windows::MixerSoundPlayer;

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Reference"));
    window.setFixedSize(600, 400);
    window.show();
    MixerSoundPlayer music;
    afterFirstFrame(window, [&music] { music.play(engine::soundFile(engine::SoundEffect::GameStart)); });
    return QApplication::exec();
}
