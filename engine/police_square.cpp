#include "police_square.h"

#include "board.h"
#include "game_ui.h"
#include "player.h"

namespace engine {

void PoliceSquare::land(Player& p) {
    getBoard().getUi().mainWindow().effectsChannel().play("newpolice.wav");
    p.goToJail();
    display();
}

}  // namespace engine
