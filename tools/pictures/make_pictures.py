"""Writes every picture of the game as SVG into resources/pictures/."""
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

OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "resources" / "pictures"

MAKERS = [squares.square_pictures, board_centre.board_centre, tokens.token_pictures, dice.dice_pictures,
          markers.marker_pictures, cards.card_pictures,
          panels.panel_pictures, start_window.start_pictures,
          portraits.portrait_pictures, game_over.ending_pictures]


def main():
    OUTPUT.mkdir(parents=True, exist_ok=True)
    count = 0
    for maker in MAKERS:
        for name, picture in maker():
            (OUTPUT / f"{name}.svg").write_text(picture.svg(), encoding="utf-8")
            count += 1
    print(f"{count} pictures written to {OUTPUT}", file=sys.stderr)


if __name__ == "__main__":
    main()
