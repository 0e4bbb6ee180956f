"""The board's centre: the title, the city, the two JFL decks and a skyline."""
from board_data import CENTRE_SIZE
from emblem import title_ribbon
from icons import star
from palette import CREAM, GOLD, GOLD_LIGHT, GREEN, GREEN_DARK, GREEN_LIGHT
from svg import Picture, el, group, radial_gradient, text

WIDTH, HEIGHT = CENTRE_SIZE


def _deck(cx, cy, rotate):
    card = el("rect", x=-40, y=-54, width=80, height=108, rx=8, fill="none", stroke=CREAM, stroke_width=2,
              stroke_dasharray="6 4", opacity=0.85)
    return group(
        el("rect", x=-36, y=-50, width=80, height=108, rx=8, fill=GREEN_DARK, opacity=0.6),
        card,
        el("rect", x=-32, y=-46, width=64, height=92, rx=5, fill="none", stroke=GOLD, stroke_width=1.5),
        star(0, -12, 16, GOLD_LIGHT, GOLD, 1),
        text(0, 26, "JFL", 20, fill=CREAM, bold=True),
        transform=f"translate({cx},{cy}) rotate({rotate})")


def skyline(width, base):
    """Blocks of the city of Ostrevane standing on base, spread across width."""
    blocks = [(12, 22, 26), (36, 16, 40), (54, 26, 22), (82, 14, 48), (98, 30, 30), (130, 18, 56),
              (150, 26, 34), (178, 20, 44), (200, 34, 26), (236, 14, 62), (252, 28, 36), (282, 18, 48),
              (302, 30, 28), (334, 16, 52), (352, 26, 32), (380, 20, 44), (402, 28, 24)]
    stretch = width / WIDTH
    blocks = [(x * stretch, w * stretch, h) for x, w, h in blocks]
    shapes = [el("rect", x=x, y=base - h, width=w, height=h, fill=GREEN_DARK) for x, w, h in blocks]
    lit = [el("rect", x=x + 4 + 6 * i, y=base - h + 6 + 8 * j, width=2.5, height=3, fill=GOLD_LIGHT, opacity=0.5)
           for x, w, h in blocks for i in range(max(1, int(w - 6) // 6)) for j in range(max(1, (h - 10) // 8))
           if (i + j + int(x)) % 3 == 0]
    return "".join(shapes + lit)


def board_centre():
    picture = Picture(WIDTH, HEIGHT)
    picture.define(radial_gradient("felt", [(0, GREEN_LIGHT), (1, GREEN)], r=0.7))
    picture.add(
        el("rect", width=WIDTH, height=HEIGHT, fill="url(#felt)"),
        el("rect", x=7, y=7, width=WIDTH - 14, height=HEIGHT - 14, fill="none", stroke=GOLD, stroke_width=2),
        el("rect", x=11, y=11, width=WIDTH - 22, height=HEIGHT - 22, fill="none", stroke=GOLD, stroke_width=0.75),
        skyline(WIDTH, HEIGHT - 10),
        # Where the turn buttons stand, and where the dice land.
        el("rect", x=10, y=18, width=85, height=182, rx=8, fill=GREEN_DARK, opacity=0.45),
        el("ellipse", cx=240, cy=370, rx=72, ry=42, fill=GREEN_DARK, opacity=0.35, stroke=GOLD,
           stroke_width=1, stroke_dasharray="4 4"),
        _deck(330, 110, -30),
        _deck(112, 340, -30),
        title_ribbon(224, 232, 290, 66, 54),
        text(224, 294, "\u2022  OSTREVANE  \u2022", 18, fill=GOLD_LIGHT, bold=True),
    )
    yield "board_centre", picture
