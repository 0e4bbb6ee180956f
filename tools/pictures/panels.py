"""The main window's four side panels and the turn bar of the player list."""
import icons
from palette import (CREAM, CREAM_DARK, CREAM_LIGHT, DISTRICTS, GOLD, GOLD_LIGHT, GREEN_DARK,
                     GREEN_LIGHT, INK, RED, RED_DARK, shade)
from svg import Picture, el, linear_gradient, text


def _frame(picture, heading=None):
    """A green panel with a gold rule round it and its heading at the top."""
    w, h = picture.width, picture.height
    picture.define(linear_gradient("panel", [(0, GREEN_LIGHT), (1, GREEN_DARK)]))
    picture.add(
        el("rect", x=1, y=1, width=w - 2, height=h - 2, rx=8, fill="url(#panel)", stroke=GREEN_DARK, stroke_width=2),
        el("rect", x=5, y=5, width=w - 10, height=h - 10, rx=6, fill="none", stroke=GOLD, stroke_width=1.25),
    )
    if heading:
        picture.add(text(w / 2, 21, heading, 13, fill=GOLD_LIGHT, bold=True))
    return picture


def players_panel():
    picture = _frame(Picture(182, 191), "Players")
    rows = "".join(el("line", x1=20, y1=32 + 25 * i - 2, x2=162, y2=32 + 25 * i - 2, stroke=CREAM_DARK,
                      stroke_width=0.75) for i in range(1, 6))
    return picture.add(
        el("rect", x=13, y=27, width=156, height=158, rx=4, fill=CREAM, stroke=GOLD, stroke_width=1),
        rows)


def message_panel():
    picture = _frame(Picture(189, 196), "Messages")
    columns = "".join(el("rect", x=x, y=128, width=8, height=34, fill=CREAM, stroke=INK, stroke_width=0.75)
                      for x in (66, 82, 98, 114))
    return picture.add(
        el("rect", x=24, y=24, width=151, height=52, rx=4, fill=CREAM_LIGHT, stroke=GOLD, stroke_width=1.5),
        # The bank of Ostrevane below the message line.
        el("polygon", points="58,126 94.5,104 131,126", fill=CREAM, stroke=INK, stroke_width=1,
           stroke_linejoin="round"),
        text(94.5, 122, "BANK", 8, fill=INK, bold=True),
        columns,
        el("rect", x=58, y=162, width=73, height=6, fill=CREAM, stroke=INK, stroke_width=0.75),
        el("rect", x=52, y=168, width=85, height=6, fill=CREAM, stroke=INK, stroke_width=0.75),
        icons.coin(40, 160, 22), icons.coin(150, 160, 22),
    )


def filler_panel():
    picture = _frame(Picture(182, 120))
    stripes = "".join(el("rect", x=19 + 18 * (d - 1), y=84, width=16, height=10, rx=2, fill=colour,
                         stroke=shade(colour, 0.6), stroke_width=0.75) for d, colour in DISTRICTS.items())
    return picture.add(
        el("rect", x=26, y=30, width=130, height=38, rx=4, fill=RED, stroke=INK, stroke_width=1.5),
        el("rect", x=30, y=34, width=122, height=30, rx=2, fill="none", stroke=GOLD_LIGHT, stroke_width=1),
        text(91, 57, "Dunvara", 22, fill=CREAM_LIGHT, bold=True, stroke=RED_DARK, stroke_width=0.5),
        stripes,
    )


def current_panel():
    picture = _frame(Picture(182, 120), "Now playing")
    return picture.add(
        el("circle", cx=44, cy=68, r=33, fill=CREAM, stroke=GOLD, stroke_width=2),
        el("rect", x=80, y=54, width=92, height=35, rx=5, fill=CREAM_LIGHT, stroke=GOLD, stroke_width=1.5),
    )


def turn_bar():
    picture = Picture(202, 27)
    picture.define(linear_gradient("bar", [(0, GOLD_LIGHT), (0.5, "#fff4c8"), (1, GOLD)]))
    return picture.add(
        el("rect", x=1, y=1, width=200, height=25, rx=8, fill="url(#bar)", stroke=shade(GOLD, 0.7), stroke_width=1.5),
    )


def panel_pictures():
    yield "panel_players", players_panel()
    yield "panel_message", message_panel()
    yield "panel_filler", filler_panel()
    yield "panel_current", current_panel()
    yield "turn_bar", turn_bar()
