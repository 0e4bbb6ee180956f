"""Cartoon portraits of the game's (invented) makers for the About window."""
from about_frames import SHOWN
from palette import INK, WHITE, shade
from svg import Picture, drawn_for, el, group

# Every face is drawn in a 200 x 220 design space, then scaled to the frame the window shows and centred.
DESIGN_W, DESIGN_H = 200, 220


def _hair_back(style, colour):
    if style == "long":
        return el("path", d="M46,96 Q40,30 100,28 Q160,30 154,96 L162,180 Q100,196 38,180 Z", fill=colour,
                  stroke=INK, stroke_width=2)
    if style == "curly":
        return "".join(el("circle", cx=x, cy=y, r=19, fill=colour, stroke=INK, stroke_width=2) for x, y in
                       ((50, 70), (62, 44), (88, 30), (116, 30), (140, 44), (152, 70), (156, 98), (44, 98),
                        (48, 124), (152, 124)))
    return ""


def _hair_front(style, colour):
    if style in ("short", "long", "curly"):
        return el("path", d="M50,92 Q46,38 100,36 Q154,38 150,92 Q140,62 112,60 Q104,74 84,66 Q62,66 50,92 Z",
                  fill=colour, stroke=INK, stroke_width=2, stroke_linejoin="round")
    if style == "bun":
        return (el("circle", cx=100, cy=30, r=20, fill=colour, stroke=INK, stroke_width=2) +
                el("path", d="M50,92 Q48,40 100,40 Q152,40 150,92 Q132,56 100,56 Q68,56 50,92 Z", fill=colour,
                   stroke=INK, stroke_width=2))
    if style == "bald":
        return "".join(el("path", d=d, fill=colour, stroke=INK, stroke_width=2) for d in
                       ("M50,100 Q46,72 60,62 Q58,84 60,104 Z", "M150,100 Q154,72 140,62 Q142,84 140,104 Z"))
    if style == "quiff":
        return el("path", d="M50,94 Q44,44 86,34 Q120,16 150,40 Q140,44 146,52 Q156,70 150,94 "
                             "Q142,66 118,62 Q96,76 72,68 Q58,74 50,94 Z",
                  fill=colour, stroke=INK, stroke_width=2, stroke_linejoin="round")
    return ""


def _eyes(look):
    eyes = []
    for x in (80, 120):
        eyes.append(el("ellipse", cx=x, cy=98, rx=8, ry=9, fill=WHITE, stroke=INK, stroke_width=1.5))
        eyes.append(el("circle", cx=x + look, cy=100, r=4.5, fill=INK))
        eyes.append(el("circle", cx=x + look + 1.5, cy=98.5, r=1.3, fill=WHITE))
    eyes.append(el("path", d="M68,84 Q80,77 91,84 M109,84 Q120,77 132,84", fill="none", stroke=INK,
                   stroke_width=3, stroke_linecap="round"))
    return "".join(eyes)


def _glasses():
    return "".join([
        el("circle", cx=80, cy=98, r=14, fill=WHITE, fill_opacity=0.15, stroke=INK, stroke_width=3),
        el("circle", cx=120, cy=98, r=14, fill=WHITE, fill_opacity=0.15, stroke=INK, stroke_width=3),
        el("path", d="M94,96 Q100,92 106,96 M66,96 L54,92 M134,96 L146,92", fill="none", stroke=INK,
           stroke_width=3),
    ])


def _beard(colour, full):
    if full:
        return el("path", d="M54,104 Q58,160 100,162 Q142,160 146,104 Q140,132 124,132 Q100,120 76,132 "
                             "Q60,132 54,104 Z", fill=colour, stroke=INK, stroke_width=2)
    return el("path", d="M78,126 Q88,116 100,122 Q112,116 122,126 Q112,130 100,126 Q88,130 78,126 Z",
              fill=colour, stroke=INK, stroke_width=1.5)


def person(skin, hair, hair_colour, shirt, backdrop, glasses=False, beard=None, freckles=False, look=0,
           earrings=None):
    cheek = "#f28b82"
    parts = [
        el("rect", width=DESIGN_W, height=DESIGN_H, fill=backdrop),
        el("circle", cx=100, cy=100, r=88, fill=WHITE, opacity=0.35),
        _hair_back(hair, hair_colour),
        el("path", d="M14,220 Q18,164 100,152 Q182,164 186,220 Z", fill=shirt, stroke=INK, stroke_width=2),
        el("path", d="M82,156 L100,182 L118,156", fill=shade(shirt, 0.7), stroke=INK, stroke_width=2,
           stroke_linejoin="round"),
        el("rect", x=84, y=126, width=32, height=34, fill=shade(skin, 0.85), stroke=INK, stroke_width=2),
        el("circle", cx=52, cy=104, r=11, fill=skin, stroke=INK, stroke_width=2),
        el("circle", cx=148, cy=104, r=11, fill=skin, stroke=INK, stroke_width=2),
        el("ellipse", cx=100, cy=98, rx=48, ry=56, fill=skin, stroke=INK, stroke_width=2),
        el("circle", cx=70, cy=120, r=8, fill=cheek, opacity=0.45),
        el("circle", cx=130, cy=120, r=8, fill=cheek, opacity=0.45),
        _eyes(look),
        el("path", d="M100,102 Q94,116 101,118", fill="none", stroke=shade(skin, 0.6), stroke_width=2.5,
           stroke_linecap="round"),
    ]
    mouth = el("path", d="M84,130 Q100,144 116,130", fill=WHITE, stroke=INK, stroke_width=2.5, stroke_linejoin="round")
    if freckles:
        parts += [el("circle", cx=x, cy=y, r=1.6, fill=shade(skin, 0.6)) for x, y in
                  ((64, 112), (70, 116), (76, 112), (124, 112), (130, 116), (136, 112))]
    if beard:
        parts.append(_beard(beard[0], beard[1]))
    parts.append(mouth)
    if earrings:
        parts += [el("circle", cx=x, cy=118, r=4, fill=earrings, stroke=INK, stroke_width=1) for x in (50, 150)]
    parts.append(_hair_front(hair, hair_colour))
    if glasses:
        parts.append(_glasses())
    return "".join(parts)


# Each picture's own size and the person.
PEOPLE = {
    "portrait_image2": ((193, 206), dict(skin="#f3c9a5", hair="long", hair_colour="#6d3f1e", shirt="#1f9a8a",
                                         backdrop="#cde7f5", glasses=True, earrings="#f2b705")),
    "portrait_image3": ((193, 188), dict(skin="#d9a27b", hair="short", hair_colour="#2a2420", shirt="#c62828",
                                         backdrop="#f8edc4", beard=("#2a2420", True), look=2)),
    "portrait_image4": ((164, 195), dict(skin="#f6d5bd", hair="bun", hair_colour="#b8b8c0", shirt="#d23f8e",
                                         backdrop="#d3efdc", glasses=True)),
    "portrait_image5": ((148, 177), dict(skin="#eab48d", hair="bald", hair_colour="#5a4632", shirt="#1f4fa6",
                                         backdrop="#fbd9c4", beard=("#5a4632", False), look=-2)),
    "portrait_image6": ((216, 226), dict(skin="#8d5a3b", hair="curly", hair_colour="#1f1712", shirt="#f08a24",
                                         backdrop="#e2d8f3", earrings="#e0e0e0")),
    "portrait_image7": ((191, 238), dict(skin="#f1c29c", hair="quiff", hair_colour="#e8c04a", shirt="#2e7d32",
                                         backdrop="#e6f2c8", look=1)),
    "portrait_image8": ((146, 153), dict(skin="#f7d7c0", hair="short", hair_colour="#c0512a", shirt="#7b3fa0",
                                         backdrop="#fadbe6", freckles=True, look=-1)),
}


def portrait(width, height, shown, features):
    """The whole person in the frame as the window shows it, undistorted there, standing on its lower edge."""
    shown_width, shown_height = shown
    scale = min(shown_width / DESIGN_W, shown_height / DESIGN_H)
    dx = (shown_width - DESIGN_W * scale) / 2
    dy = shown_height - DESIGN_H * scale
    return Picture(width, height).add(
        el("rect", width=width, height=height, fill=features["backdrop"]),
        drawn_for(width, height, shown_width, shown_height,
                  group(person(**features), transform=f"translate({dx:g},{dy:g}) scale({scale:g})")))


def portrait_pictures():
    for name, ((width, height), features) in PEOPLE.items():
        yield name, portrait(width, height, SHOWN[name], features)
