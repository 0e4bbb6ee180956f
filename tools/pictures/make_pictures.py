"""Writes every picture of the game as SVG into resources/pictures/, or into the folder given."""
import pathlib
import sys

import board_centre
import cards
import dice
import game_over
import markers
import panels
import portraits
import squares
import start_window
import tokens

COMMITTED = pathlib.Path(__file__).resolve().parents[2] / "resources" / "pictures"

MAKERS = [squares.square_pictures, board_centre.board_centre, tokens.token_pictures, dice.dice_pictures,
          markers.marker_pictures, cards.card_pictures,
          panels.panel_pictures, start_window.start_pictures,
          portraits.portrait_pictures, game_over.ending_pictures]


def main():
    output = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else COMMITTED
    output.mkdir(parents=True, exist_ok=True)
    count = 0
    for maker in MAKERS:
        for name, picture in maker():
            (output / f"{name}.svg").write_text(picture.svg(), encoding="utf-8")
            count += 1
    print(f"{count} pictures written to {output}", file=sys.stderr)


if __name__ == "__main__":
    main()
