/*
 * Landing plays the police siren, sends the player to jail, then redraws this square's occupants.
 */
#include "police_square.h"

#include "board.h"
#include "game_ui.h"
#include "player.h"
#include "sound_effects.h"

namespace engine {

void PoliceSquare::land(Player& p) {
    getBoard().getUi().mainWindow().effectsChannel().play(soundFile(SoundEffect::NewPolice));
    p.goToJail();
    display();
}

}  // namespace engine
