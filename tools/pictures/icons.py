"""Symbols drawn in a 100 x 100 design space centred on the origin, placed at any centre and size."""
import math

from palette import GOLD, GOLD_LIGHT, INK, METRO_BLUE, RED, RED_DARK, WHITE, shade
from svg import el, group, text


def place(cx, cy, size, *children, rotate=0):
    return group(*children, transform=f"translate({cx:g},{cy:g}) rotate({rotate:g}) scale({size / 100:g})")


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    coords = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / points)
        coords.append(f"{cx + radius * math.cos(angle):.2f},{cy + radius * math.sin(angle):.2f}")
    return " ".join(coords)


def star(cx, cy, outer, fill, stroke=None, stroke_width=None):
    return el("polygon", points=star_points(cx, cy, outer, outer * 0.42), fill=fill, stroke=stroke,
              stroke_width=stroke_width, stroke_linejoin="round")


def metro_roundel(cx, cy, size):
    return place(cx, cy, size,
                 el("circle", r=48, fill=WHITE, stroke=INK, stroke_width=3),
                 el("circle", r=40, fill=METRO_BLUE),
                 el("path", d="M-24,24 V-22 H-13 L0,2 L13,-22 H24 V24 H14 V-4 L3,16 H-3 L-14,-4 V24 Z", fill=WHITE))


def light_bulb(cx, cy, size):
    rays = "".join(el("line", x1=0, y1=-34, x2=0, y2=-46, stroke=GOLD, stroke_width=5, stroke_linecap="round",
                      transform=f"rotate({a} 0 -6)") for a in (-70, -35, 0, 35, 70))
    return place(cx, cy, size, rays,
                 el("path", d="M-26,-8 A28,28 0 1 1 26,-8 C26,6 14,12 12,24 H-12 C-14,12 -26,6 -26,-8 Z",
                    fill="#ffe066", stroke=INK, stroke_width=3.5, stroke_linejoin="round"),
                 el("path", d="M-8,22 L-4,2 L0,10 L4,2 L8,22", fill="none", stroke="#c9881a", stroke_width=2.5),
                 el("ellipse", cx=-11, cy=-16, rx=6, ry=10, fill=WHITE, opacity=0.7),
                 el("rect", x=-13, y=24, width=26, height=20, rx=3, fill="#9aa3a8", stroke=INK, stroke_width=3),
                 el("line", x1=-13, y1=31, x2=13, y2=31, stroke=INK, stroke_width=2),
                 el("line", x1=-13, y1=37, x2=13, y2=37, stroke=INK, stroke_width=2))


def water_tower(cx, cy, size):
    legs = "".join(el("line", x1=x1, y1=2, x2=x2, y2=46, stroke=INK, stroke_width=4) for x1, x2 in
                   ((-24, -34), (24, 34), (-8, -10), (8, 10)))
    return place(cx, cy, size,
                 legs,
                 el("path", d="M-30,22 L30,22 M-28,34 L28,34", stroke=INK, stroke_width=3),
                 el("path", d="M-30,22 L24,34 M30,22 L-24,34", stroke=INK, stroke_width=2),
                 el("rect", x=-34, y=-30, width=68, height=34, rx=6, fill="#7fb3d5", stroke=INK, stroke_width=3.5),
                 el("path", d="M-38,-30 L0,-50 L38,-30 Z", fill="#c0392b", stroke=INK, stroke_width=3.5,
                    stroke_linejoin="round"),
                 el("path", d="M-34,-14 H34", stroke="#5a8fb0", stroke_width=3),
                 el("rect", x=-28, y=-26, width=10, height=26, fill=WHITE, opacity=0.35),
                 text(0, -1, "HQ", 15, fill=INK, bold=True))


def jfl_card(cx, cy, size, rotate=-12):
    return place(cx, cy, size,
                 el("rect", x=-30, y=-42, width=60, height=84, rx=7, fill="#f5a623", stroke=INK, stroke_width=3.5),
                 el("rect", x=-23, y=-35, width=46, height=70, rx=4, fill="none", stroke=WHITE, stroke_width=2.5),
                 star(0, -8, 18, WHITE, INK, 2),
                 text(0, 27, "JFL", 17, fill=INK, bold=True),
                 rotate=rotate)


def coin(cx, cy, size):
    return place(cx, cy, size,
                 el("circle", cy=5, r=40, fill="#b8860b", stroke=INK, stroke_width=3),
                 el("circle", r=40, fill=GOLD, stroke=INK, stroke_width=3.5),
                 el("circle", r=31, fill="none", stroke=GOLD_LIGHT, stroke_width=3),
                 text(0, 16, "$", 46, fill="#7a5a00", bold=True))


def diamond(cx, cy, size):
    return place(cx, cy, size,
                 el("path", d="M-40,-14 L-22,-34 H22 L40,-14 L0,40 Z", fill="#6fd0f2", stroke=INK, stroke_width=3.5,
                    stroke_linejoin="round"),
                 el("path", d="M-40,-14 H40 M-22,-34 L-10,-14 L0,40 L10,-14 L22,-34 M-10,-14 L0,-34 L10,-14",
                    fill="none", stroke="#1b7fa8", stroke_width=2.5, stroke_linejoin="round"),
                 el("path", d="M-22,-34 L-10,-14 L-40,-14 Z", fill=WHITE, opacity=0.6),
                 star(26, -38, 9, WHITE))


def left_arrow(cx, cy, size):
    return place(cx, cy, size,
                 el("path", d="M-48,0 L-8,-32 V-14 H46 V14 H-8 V32 Z", fill=RED, stroke=RED_DARK, stroke_width=4,
                    stroke_linejoin="round"))


def jail_window(cx, cy, size):
    bars = "".join(el("rect", x=x - 3, y=-34, width=6, height=68, fill="#5b6670", stroke=INK, stroke_width=1.5)
                   for x in (-24, -8, 8, 24))
    return place(cx, cy, size,
                 el("rect", x=-42, y=-42, width=84, height=84, rx=6, fill="#6b5a45", stroke=INK, stroke_width=3.5),
                 el("rect", x=-34, y=-34, width=68, height=68, fill="#2d2a33"),
                 bars,
                 el("rect", x=-34, y=-6, width=68, height=7, fill="#5b6670", stroke=INK, stroke_width=1.5))


def stadium(cx, cy, size):
    ribs = "".join(el("line", x1=x, y1=10, x2=x * 1.1, y2=30, stroke="#8a9aa6", stroke_width=2)
                   for x in (-30, -15, 0, 15, 30))
    return place(cx, cy, size,
                 el("ellipse", cy=22, rx=46, ry=18, fill="#cfd8dc", stroke=INK, stroke_width=3),
                 el("ellipse", cy=14, rx=40, ry=12, fill="#4caf50", stroke=INK, stroke_width=2.5),
                 ribs,
                 el("path", d="M-34,10 L14,-44 L22,-40 L-20,12 Z", fill="#eceff1", stroke=INK, stroke_width=3,
                    stroke_linejoin="round"),
                 el("line", x1=14, y1=-44, x2=-26, y2=10, stroke="#8a9aa6", stroke_width=1.5),
                 el("path", d="M14,-44 C0,-20 -14,-4 -40,8", fill="none", stroke=INK, stroke_width=1.5,
                    stroke_dasharray="3 3"))


def police_badge(cx, cy, size):
    return place(cx, cy, size,
                 el("path", d="M0,-46 C14,-36 28,-36 38,-38 C40,-2 30,30 0,46 C-30,30 -40,-2 -38,-38 "
                            "C-28,-36 -14,-36 0,-46 Z", fill="#1f3f7a", stroke=INK, stroke_width=3.5,
                    stroke_linejoin="round"),
                 el("path", d="M0,-36 C10,-29 22,-29 29,-30 C30,-3 23,22 0,35 C-23,22 -30,-3 -29,-30 "
                            "C-22,-29 -10,-29 0,-36 Z", fill="none", stroke=GOLD, stroke_width=2.5),
                 star(0, 0, 22, GOLD, shade(GOLD, 0.6), 2),
                 el("circle", r=6, fill="#1f3f7a"))


def hotel(cx, cy, size):
    windows = "".join(el("rect", x=x, y=y, width=9, height=9, fill="#ffe9a8", stroke=RED_DARK, stroke_width=1.5)
                      for x in (-19, 10) for y in (-8, 10))
    return place(cx, cy, size,
                 el("path", d="M-32,-16 L0,-44 L32,-16 Z", fill=RED_DARK, stroke=INK, stroke_width=4,
                    stroke_linejoin="round"),
                 el("rect", x=-28, y=-18, width=56, height=62, fill=RED, stroke=INK, stroke_width=4),
                 windows,
                 el("rect", x=-6, y=26, width=12, height=18, fill="#5d2a0c", stroke=INK, stroke_width=1.5))
