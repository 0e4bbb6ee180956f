"""The board markers: the hotel icon upright and lying, and the red MORTGAGED stamp in three turns."""
from palette import INK, RED, RED_DARK, WHITE
from svg import Picture, el, group, text


def _hotel_upright():
    windows = "".join(el("rect", x=x, y=y, width=2, height=2, fill="#ffe9a8") for x in (3, 7) for y in (10, 14))
    return "".join([
        el("rect", x=1.5, y=7.5, width=9, height=13, fill=RED, stroke=INK, stroke_width=1),
        el("polygon", points="0.5,8 6,1.5 11.5,8", fill=RED_DARK, stroke=INK, stroke_width=1,
           stroke_linejoin="round"),
        windows,
        el("rect", x=5, y=17, width=2, height=3.5, fill="#4e2a0c"),
    ])


def _stamp():
    """The stamp in a 29 x 42 design space, the shape it has on the rows once stretched."""
    return "".join([
        el("rect", x=1.5, y=1.5, width=26, height=39, rx=3, fill=WHITE, opacity=0.78),
        el("rect", x=1.5, y=1.5, width=26, height=39, rx=3, fill="none", stroke=RED, stroke_width=2),
        el("rect", x=4, y=4, width=21, height=34, rx=1.5, fill="none", stroke=RED, stroke_width=0.75),
        group(text(14.5, 17, "MORT", 7.2, fill=RED, bold=True),
              el("line", x1=6, y1=21, x2=23, y2=21, stroke=RED, stroke_width=0.9),
              text(14.5, 30, "GAGED", 6.4, fill=RED, bold=True),
              transform="rotate(-8 14.5 21)"),
    ])


def marker_pictures():
    yield "hotel_upright", Picture(12, 21).add(_hotel_upright())
    yield "hotel_lying", Picture(21, 12).add(group(_hotel_upright(), transform="translate(0,12) rotate(-90)"))
    yield "mortgage_rows", Picture(100, 100).add(group(_stamp(), transform=f"scale({100 / 29:g},{100 / 42:g})"))
    yield "mortgage_left", Picture(100, 100).add(
        group(_stamp(), transform=f"scale({100 / 42:g},{100 / 29:g}) translate(0,29) rotate(-90)"))
    yield "mortgage_right", Picture(100, 100).add(
        group(_stamp(), transform=f"scale({100 / 42:g},{100 / 29:g}) translate(42,0) rotate(90)"))
