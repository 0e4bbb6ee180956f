"""The player tokens, each an object in its own colour on a round badge, and their 10 x 8 board chips: as many
as the engine counts (engine/player_limits.h).

Each object is drawn in a 100 x 100 design space centred on the origin, outlined in ink so that it still
reads when the windows shrink the token to 24 x 24.
"""
import cpp_headers
from palette import CREAM_LIGHT, INK, TOKENS, WHITE, shade
from svg import Picture, el, group

OUT = {"stroke": INK, "stroke_width": 4, "stroke_linejoin": "round"}
GLASS = "#bfe6f7"


def _shine(d):
    return el("path", d=d, fill="none", stroke=WHITE, stroke_width=4, stroke_linecap="round", opacity=0.6)


def _outlined_line(d, colour, width):
    return (el("path", d=d, fill="none", stroke=INK, stroke_width=width + 5, stroke_linecap="round",
               stroke_linejoin="round") +
            el("path", d=d, fill="none", stroke=colour, stroke_width=width, stroke_linecap="round",
               stroke_linejoin="round"))


def car(c):
    wheel = lambda x: el("circle", cx=x, cy=14, r=11, fill="#333", **OUT) + el("circle", cx=x, cy=14, r=4, fill="#ccc")
    return "".join([
        el("path", d="M-46,10 L-44,-4 Q-40,-10 -28,-12 L-16,-26 Q-12,-30 -4,-30 L16,-30 Q22,-30 26,-24 L34,-12 "
                     "Q44,-10 46,-4 L48,10 Q48,14 44,14 L-44,14 Q-48,14 -46,10 Z", fill=c, **OUT),
        el("path", d="M-12,-24 L-4,-26 H4 V-13 H-21 Z", fill=GLASS, stroke=INK, stroke_width=2),
        el("path", d="M9,-26 H15 Q19,-26 21,-22 L26,-13 H9 Z", fill=GLASS, stroke=INK, stroke_width=2),
        el("rect", x=38, y=-6, width=7, height=5, fill="#ffe066"),
        _shine("M-38,-4 H30"),
        wheel(-26), wheel(28),
    ])


def ship(c):
    portholes = "".join(el("circle", cx=x, cy=12, r=3, fill=GLASS, stroke=INK, stroke_width=1.5) for x in (-24, -8, 8, 24))
    return "".join([
        el("rect", x=-14, y=-38, width=12, height=26, fill=c, **OUT),
        el("rect", x=6, y=-38, width=12, height=26, fill=c, **OUT),
        el("rect", x=-14, y=-38, width=12, height=7, fill=INK),
        el("rect", x=6, y=-38, width=12, height=7, fill=INK),
        el("rect", x=-32, y=-14, width=58, height=16, fill=WHITE, **OUT),
        el("path", d="M-48,2 H48 L36,28 H-38 Z", fill=c, **OUT),
        el("path", d="M-46,6 H46", stroke="#d32f2f", stroke_width=4),
        portholes,
        el("path", d="M-44,38 Q-36,32 -28,38 T-12,38 T4,38 T20,38 T36,38 T48,36", fill="none",
           stroke="#29a8e0", stroke_width=4, stroke_linecap="round"),
    ])


def hat(c):
    return "".join([
        el("ellipse", cx=0, cy=20, rx=46, ry=10, fill=c, **OUT),
        el("path", d="M-26,-38 Q0,-44 26,-38 L22,18 Q0,24 -22,18 Z", fill=c, **OUT),
        el("path", d="M-24,0 Q0,5 24,0 L23,12 Q0,17 -23,12 Z", fill="#c62828", stroke=INK, stroke_width=2),
        _shine("M-14,-32 L-13,-6"),
        el("ellipse", cx=0, cy=-39, rx=26, ry=5, fill=shade(c, 1.35), stroke=INK, stroke_width=2.5),
    ])


def dog(c):
    legs = "".join(el("rect", x=x, y=8, width=9, height=22, rx=3, fill=c, **OUT) for x in (-30, -16, 10, 22))
    return "".join([
        el("path", d="M-34,-8 Q-46,-22 -42,-34", fill="none", stroke=INK, stroke_width=10, stroke_linecap="round"),
        el("path", d="M-34,-8 Q-46,-22 -42,-34", fill="none", stroke=c, stroke_width=5, stroke_linecap="round"),
        legs,
        el("rect", x=-38, y=-14, width=62, height=30, rx=14, fill=c, **OUT),
        el("circle", cx=28, cy=-20, r=17, fill=c, **OUT),
        el("path", d="M36,-20 Q50,-20 48,-10 Q46,-4 34,-8 Z", fill=c, **OUT),
        el("circle", cx=48, cy=-14, r=3.5, fill=INK),
        el("path", d="M16,-32 Q10,-20 18,-6 Q26,-18 24,-32 Z", fill=shade(c, 0.65), stroke=INK, stroke_width=2.5),
        el("circle", cx=34, cy=-24, r=3, fill=INK),
        el("circle", cx=35, cy=-25, r=1, fill=WHITE),
        el("path", d="M-2,-14 L-2,16", stroke="#d32f2f", stroke_width=4),
    ])


def boot(c):
    return "".join([
        el("path", d="M-24,-42 H12 V6 Q34,8 42,14 Q50,20 46,30 H-26 Q-28,4 -24,-42 Z", fill=c, **OUT),
        el("rect", x=-28, y=28, width=76, height=8, rx=3, fill=shade(c, 0.5), stroke=INK, stroke_width=3),
        el("rect", x=-28, y=-46, width=44, height=10, rx=3, fill=shade(c, 0.7), stroke=INK, stroke_width=3),
        el("path", d="M-2,-30 L10,-26 M-2,-20 L10,-16 M-2,-10 L10,-6", stroke=WHITE, stroke_width=3,
           stroke_linecap="round"),
        _shine("M-16,-30 L-18,18"),
    ])


def iron(c):
    return "".join([
        el("path", d="M-16,-20 Q-12,-42 8,-42 H30 Q38,-42 38,-34 V-20", fill="none", stroke=INK, stroke_width=14,
           stroke_linecap="round"),
        el("path", d="M-16,-20 Q-12,-42 8,-42 H30 Q38,-42 38,-34 V-20", fill="none", stroke="#5d4037",
           stroke_width=8, stroke_linecap="round"),
        el("path", d="M-46,22 L-40,2 Q-30,-20 -2,-20 H40 Q46,-20 46,-14 V22 Z", fill=c, **OUT),
        el("rect", x=-48, y=20, width=96, height=10, rx=3, fill=shade(c, 0.6), stroke=INK, stroke_width=3),
        _shine("M-30,0 Q-20,-12 -2,-13 H32"),
        el("circle", cx=20, cy=4, r=5, fill="#d32f2f", stroke=INK, stroke_width=2),
    ])


def horse(c):
    return "".join([
        el("path", d="M-30,46 H32 V36 H24 Q26,16 18,-2 Q28,4 36,-2 Q44,-10 34,-20 Q22,-34 6,-40 L2,-50 "
                     "L-8,-40 Q-28,-34 -34,-12 Q-40,10 -22,36 H-30 Z", fill=c, **OUT),
        el("path", d="M-4,-38 Q-24,-30 -26,-8 Q-28,10 -16,30", fill="none", stroke=shade(c, 0.6),
           stroke_width=6, stroke_linecap="round"),
        el("circle", cx=10, cy=-22, r=4, fill=WHITE, stroke=INK, stroke_width=1.5),
        el("circle", cx=30, cy=-8, r=2, fill=INK),
        el("rect", x=-34, y=38, width=70, height=8, rx=2, fill=shade(c, 0.6), stroke=INK, stroke_width=3),
    ])


def rocket(c):
    return "".join([
        el("path", d="M-10,26 Q0,54 10,26 Z", fill="#ffd54f", stroke="#e65100", stroke_width=3),
        el("path", d="M-16,6 L-32,30 L-14,26 Z", fill=shade(c, 0.7), **OUT),
        el("path", d="M16,6 L32,30 L14,26 Z", fill=shade(c, 0.7), **OUT),
        el("path", d="M0,-48 Q20,-30 16,26 H-16 Q-20,-30 0,-48 Z", fill=c, **OUT),
        el("circle", cx=0, cy=-10, r=9, fill=GLASS, stroke=INK, stroke_width=3),
        el("path", d="M-12,-30 Q0,-36 12,-30", fill="none", stroke=WHITE, stroke_width=3),
        el("rect", x=-4, y=8, width=8, height=18, fill=shade(c, 0.7), stroke=INK, stroke_width=2),
    ])


def bicycle(c):
    wheel = lambda x: (el("circle", cx=x, cy=14, r=18, fill="none", stroke=INK, stroke_width=8) +
                       el("circle", cx=x, cy=14, r=18, fill="none", stroke="#555", stroke_width=3) +
                       el("circle", cx=x, cy=14, r=3, fill=INK))
    return "".join([
        wheel(-28), wheel(28),
        _outlined_line("M-28,14 L-8,-14 L20,-14 L0,14 Z M-8,-14 L-12,-26 M20,-14 L28,14 M20,-14 L18,-28", c, 6),
        _outlined_line("M-20,-28 H-4", "#333", 5),
        _outlined_line("M12,-30 L24,-30", "#333", 5),
    ])


def crown(c):
    return "".join([
        el("path", d="M-40,24 L-46,-22 L-22,0 L0,-36 L22,0 L46,-22 L40,24 Z", fill=c, **OUT),
        el("rect", x=-42, y=20, width=84, height=14, rx=3, fill=shade(c, 0.75), stroke=INK, stroke_width=3.5),
        el("circle", cx=-46, cy=-24, r=5, fill=c, stroke=INK, stroke_width=2.5),
        el("circle", cx=0, cy=-38, r=5, fill=c, stroke=INK, stroke_width=2.5),
        el("circle", cx=46, cy=-24, r=5, fill=c, stroke=INK, stroke_width=2.5),
        el("circle", cx=0, cy=8, r=7, fill="#d32f2f", stroke=INK, stroke_width=2.5),
        el("circle", cx=-24, cy=14, r=5, fill="#1e88e5", stroke=INK, stroke_width=2),
        el("circle", cx=24, cy=14, r=5, fill="#1e88e5", stroke=INK, stroke_width=2),
        _shine("M-34,-8 L-30,14"),
    ])


def guitar(c):
    body = ("M0,6 C-14,6 -24,14 -22,26 C-30,34 -28,50 -10,50 H10 C28,50 30,34 22,26 "
            "C24,14 14,6 0,6 Z")
    return group(
        el("rect", x=-5, y=-44, width=10, height=56, fill="#8d6e63", **OUT),
        el("rect", x=-8, y=-56, width=16, height=14, rx=3, fill=shade(c, 0.6), stroke=INK, stroke_width=3),
        el("path", d=body, fill=c, **OUT),
        el("circle", cx=0, cy=26, r=6, fill=INK),
        el("rect", x=-9, y=38, width=18, height=4, fill=INK),
        el("path", d="M-2,-44 V40 M2,-44 V40", stroke="#eee", stroke_width=1),
        transform="rotate(35) translate(0,-2) scale(0.92)")


def tree(c):
    tiers = [("M0,-52 L22,-20 H-22 Z", 1.25), ("M0,-36 L30,4 H-30 Z", 1.0), ("M0,-16 L38,28 H-38 Z", 0.85)]
    return "".join([el("rect", x=-7, y=24, width=14, height=18, fill="#6d4c41", **OUT)] +
                   [el("path", d=d, fill=shade(c, f), **OUT) for d, f in reversed(tiers)] +
                   [el("circle", cx=x, cy=y, r=4, fill=col, stroke=INK, stroke_width=1.5)
                    for x, y, col in ((-14, 18, "#d32f2f"), (12, 0, "#f2b705"), (-6, -20, "#29a8e0"),
                                      (20, 20, "#f2b705"))])


def teapot(c):
    return "".join([
        el("path", d="M-30,-4 Q-50,-8 -46,12 Q-42,24 -28,20", fill="none", stroke=INK, stroke_width=11),
        el("path", d="M-30,-4 Q-50,-8 -46,12 Q-42,24 -28,20", fill="none", stroke=c, stroke_width=6),
        el("path", d="M26,8 Q40,4 48,-16 L42,-18 Q36,-4 24,-4 Z", fill=c, **OUT),
        el("path", d="M-34,8 Q-34,-22 0,-22 Q34,-22 34,8 Q34,32 0,32 Q-34,32 -34,8 Z", fill=c, **OUT),
        el("path", d="M-20,-22 Q0,-34 20,-22 Z", fill=shade(c, 0.7), **OUT),
        el("circle", cx=0, cy=-32, r=5, fill=shade(c, 0.7), stroke=INK, stroke_width=2.5),
        el("ellipse", cx=0, cy=32, rx=22, ry=4, fill=shade(c, 0.6), stroke=INK, stroke_width=2.5),
        _shine("M-22,-4 Q-20,-14 -8,-16"),
    ])


def anchor(c):
    return "".join([
        _outlined_line("M0,-30 V40 M-20,-18 H20 M-36,10 Q-34,38 0,40 Q34,38 36,10", c, 9),
        _outlined_line("M-42,16 L-36,6 L-28,14 M42,16 L36,6 L28,14", c, 7),
        el("circle", cx=0, cy=-38, r=9, fill="none", stroke=INK, stroke_width=11),
        el("circle", cx=0, cy=-38, r=9, fill="none", stroke=c, stroke_width=6),
    ])


OBJECTS = [car, ship, hat, dog, boot, iron, horse, rocket, bicycle, crown, guitar, tree, teapot, anchor]
(TOKEN_COUNT,) = cpp_headers.numbers("engine/player_limits.h", "kTokenCount")
if not len(OBJECTS) == len(TOKENS) == TOKEN_COUNT:
    raise ValueError(f"{len(OBJECTS)} objects and {len(TOKENS)} colours for {TOKEN_COUNT} tokens")


def token(number):
    colour = TOKENS[number]
    height = 70 if number == 11 else 64
    cy = height / 2
    badge = el("ellipse", cx=32, cy=cy, rx=30.5, ry=cy - 1.5, fill=CREAM_LIGHT, stroke=colour, stroke_width=3)
    inner = el("ellipse", cx=32, cy=cy, rx=27.5, ry=cy - 4.5, fill="none", stroke=INK, stroke_width=0.75)
    scale = 0.5 if number != 11 else 0.56
    thing = group(OBJECTS[number](colour), transform=f"translate(32,{cy + 1}) scale({scale})")
    return Picture(64, height).add(badge, inner, thing)


def chip(number):
    colour = TOKENS[number]
    return Picture(10, 8).add(
        el("rect", x=0.5, y=0.5, width=9, height=7, rx=2.5, fill=colour, stroke=shade(colour, 0.45),
           stroke_width=1),
        el("rect", x=2, y=1.6, width=4, height=1.4, rx=0.7, fill=WHITE, opacity=0.55))


def token_pictures():
    for number in range(TOKEN_COUNT):
        yield f"token_{number:02d}", token(number)
        yield f"chip_{number:02d}", chip(number)
