"""The game-over background, where the winner is named over a podium, and the About window's banner."""
import math

import icons
import tokens
from about_frames import SHOWN
from board_centre import skyline
from emblem import title_ribbon
from palette import (CREAM, CREAM_DARK, CREAM_LIGHT, DISTRICTS, GOLD, GOLD_LIGHT, GREEN, GREEN_DARK,
                     GREEN_LIGHT, INK, TOKENS, shade)
from svg import Picture, drawn_for, el, group, linear_gradient, radial_gradient, text

CONFETTI = [(38, 118, 20), (70, 170, -30), (120, 150, 45), (30, 250, 10), (460, 130, -20), (520, 180, 35),
            (560, 120, 5), (440, 210, 60), (575, 230, -40), (60, 320, 25), (150, 380, -15), (500, 390, 40),
            (220, 120, 70), (360, 140, -50), (190, 300, 15), (395, 250, -25), (110, 260, 55), (545, 405, -10)]


def _laurel(cx, cy, radius, side):
    """Leaves along one half of a circle round (cx, cy): side -1 the left half, 1 the right."""
    leaves = []
    for i in range(7):
        angle = (120 + 20 * i) if side < 0 else (60 - 20 * i)
        x = cx + radius * math.cos(math.radians(angle))
        y = cy + radius * math.sin(math.radians(angle))
        leaves.append(el("ellipse", cx=0, cy=0, rx=4.5, ry=10, fill=GREEN_LIGHT, stroke=GREEN_DARK,
                         stroke_width=1, transform=f"translate({x:.1f},{y:.1f}) rotate({angle + 20 * side})"))
    return "".join(leaves)


def game_over_background():
    picture = Picture(600, 491)
    picture.define(radial_gradient("felt", [(0, GREEN_LIGHT), (1, GREEN)], r=0.75),
                   radial_gradient("spot", [(0, "#fff8d6"), (1, GOLD)], r=0.5),
                   linear_gradient("podium", [(0, GOLD_LIGHT), (1, shade(GOLD, 0.8))]))
    confetti = "".join(el("rect", x=-4, y=-2, width=8, height=4, fill=list(DISTRICTS.values())[i % 8],
                          transform=f"translate({x},{y}) rotate({a})") for i, (x, y, a) in enumerate(CONFETTI))
    return picture.add(
        el("rect", width=600, height=491, fill="url(#felt)"),
        el("rect", x=7, y=7, width=586, height=477, fill="none", stroke=GOLD, stroke_width=2),
        skyline(600, 481),
        confetti,
        title_ribbon(300, 48, 300, 60, 40, title="Game Over"),
        # The plaque behind the winner's line, which takes up to two lines of the window (y 104 to 136 there,
        # drawn 1.07 times as tall as here).
        el("rect", x=78, y=89, width=290, height=43, rx=6, fill=CREAM_LIGHT, stroke=GOLD, stroke_width=2),
        # The winner's token stands in the spotlight, on the podium.
        el("circle", cx=288, cy=188, r=46, fill="url(#spot)", stroke=GOLD, stroke_width=2),
        _laurel(288, 188, 52, -1), _laurel(288, 188, 52, 1),
        el("path", d="M240,232 H336 L344,276 H232 Z", fill="url(#podium)", stroke=INK, stroke_width=2),
        text(288, 266, "1", 30, fill=INK, bold=True),
        el("rect", x=224, y=276, width=128, height=12, rx=2, fill=shade(GOLD, 0.7), stroke=INK, stroke_width=2),
        # A quiet panel behind the two buttons.
        el("rect", x=396, y=250, width=184, height=104, rx=8, fill=GREEN_DARK, opacity=0.5),
        icons.coin(96, 330, 54), icons.coin(136, 356, 46), icons.coin(62, 366, 42), icons.coin(110, 380, 38),
        # Above the tallest block of the skyline, which would break the line up.
        text(300, 410, "Thank you for playing Dunvara", 14, fill=GOLD_LIGHT, bold=True),
    )


def about_banner():
    """The banner, laid out for the size the About window stretches its 708 x 185 to."""
    width, height = 708, 185
    shown_width, shown_height = SHOWN["about_banner"]
    picture = Picture(width, height)
    picture.define(linear_gradient("paper", [(0, CREAM_LIGHT), (1, CREAM)]))
    stripe = (shown_width - 16 - 7 * 2) / 8
    stripes = "".join(el("rect", x=8 + (stripe + 2) * (d - 1), y=y, width=stripe, height=10, fill=colour)
                      for d, colour in DISTRICTS.items() for y in (6, shown_height - 16))
    parade = "".join(
        group(el("circle", r=27, fill=CREAM_LIGHT, stroke=TOKENS[n], stroke_width=3),
              group(tokens.OBJECTS[n](TOKENS[n]), transform="scale(0.44)"),
              transform=f"translate({470 + 58 * i},{118 if i % 2 else 70})")
        for i, n in enumerate((0, 9, 12, 6)))
    # The content keeps the layout of a 708 x 185 banner, scaled down to the shown width and centred.
    scale = shown_width / width
    content = group(
        title_ribbon(200, 72, 260, 66, 50),
        text(200, 132, "Version 1.0", 16, fill=GREEN_DARK, bold=True),
        text(200, 154, "Streets, stations and fortunes of Ostrevane", 13, fill=INK),
        icons.jfl_card(400, 92, 56, rotate=-14),
        parade,
        el("line", x1=375, y1=30, x2=375, y2=155, stroke=CREAM_DARK, stroke_width=2),
        transform=f"translate(0,{(shown_height - height * scale) / 2:.2f}) scale({scale:.5f})")
    return picture.add(drawn_for(
        width, height, shown_width, shown_height,
        el("rect", width=shown_width, height=shown_height, fill="url(#paper)"),
        stripes,
        el("rect", x=2, y=2, width=shown_width - 4, height=shown_height - 4, fill="none", stroke=GREEN,
           stroke_width=4),
        content))


def ending_pictures():
    yield "gameover_background", game_over_background()
    yield "about_banner", about_banner()
