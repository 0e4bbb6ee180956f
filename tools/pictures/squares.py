"""The square faces of the board.

Every side face is drawn in an upright frame W wide and D deep, its inner edge (towards the board centre)
at the top for the bottom row and at the bottom elsewhere; the left and right columns then turn that frame
so their text reads from the centre (left: bottom to top, right: top to bottom).
"""
import cpp_headers
import icons
from board_data import (BOTTOM_ROW, FACE_PITCH, GO_SQUARE, JAIL_SQUARE, LEFT_COLUMN, OLYMPIC_PARK_SQUARE,
                        POLICE_SQUARE, RIGHT_COLUMN, SQUARES, TOP_ROW, extent, face_size, side)
from palette import CREAM, DISTRICTS, INK, LINE, RED, RED_DARK
from font_metrics import text_width
from svg import Picture, el, fit, group, lines_of_text, text

BAND = 16
(SALARY,) = cpp_headers.numbers("engine/player.h", "kSalary")
# Where the longest single words may break on a face.
BREAKS = {"Bonaventure": "Bona-venture", "De La Gauchetiere": "De La Gauche-tiere"}


def _background(width, height):
    return el("rect", x=0.5, y=0.5, width=width - 1, height=height - 1, fill=CREAM, stroke=LINE, stroke_width=1)


def _title(string, w, centre_y, size=7.5, min_size=6.5, max_lines=3):
    size, lines = fit(BREAKS.get(string, string), w - 6, max_lines, size, min_size, bold=True)
    return lines_of_text(w / 2, centre_y, lines, size, fill=INK, bold=True)


def _price(string, w, baseline):
    return text(w / 2, baseline, string, 7.5, fill=INK, bold=True)


def _zones(d, inner_at_top):
    """Middles of the title, the symbol and the street name, and the baseline of the price."""
    if inner_at_top:
        return {"title": 13, "symbol": 40, "name": 36, "price": d - 2.5, "band": 0}
    return {"title": d - 13, "symbol": d - 40, "name": (d - BAND + 29) / 2, "price": 8.5, "band": d - BAND}


# The baseline of a line in the strip along the outer edge that no chip, token or panel reaches: the strip
# is 8 pixels deep on the bottom and top rows, 10 on the left and 8 on the right, one pixel in from the edge.
EDGE_TITLE_SIZE = 6.5


def _edge_baseline(square, d):
    if side(square) == BOTTOM_ROW:
        return d - 1.9
    return {LEFT_COLUMN: 7, TOP_ROW: 6.3, RIGHT_COLUMN: 7.3}[side(square)]


def _edge_title(string, square, w, d):
    """One bold line in the strip along the outer edge, squeezed sideways where the face is too narrow.

    The next square's face covers this one beyond the pitch: its left end on the bottom row, the other end
    elsewhere, so the line is centred on the pitch that shows, 2 pixels clear of its ends. Its id lets the
    board's test find it.
    """
    centre = w - FACE_PITCH // 2 if side(square) == BOTTOM_ROW else FACE_PITCH // 2
    baseline = _edge_baseline(square, d)
    room = FACE_PITCH - 4
    width = text_width(string, EDGE_TITLE_SIZE, bold=True)
    if width <= room:
        return text(centre, baseline, string, EDGE_TITLE_SIZE, fill=INK, bold=True, id_="title")
    return group(text(0, 0, string, EDGE_TITLE_SIZE, fill=INK, bold=True, id_="title"),
                 transform=f"translate({centre:g},{baseline:g}) scale({room / width:.3f},1)")


def street(square, w, d, inner_at_top):
    name, _, price, district = SQUARES[square]
    zones = _zones(d, inner_at_top)
    colour = DISTRICTS[district]
    band_y = zones["band"]
    edge = BAND if inner_at_top else band_y
    return "".join([
        _background(w, d),
        el("rect", x=0.5, y=band_y + 0.5, width=w - 1, height=BAND - 1, fill=colour),
        el("line", x1=0, y1=edge, x2=w, y2=edge, stroke=LINE, stroke_width=1),
        el("rect", x=0.5, y=0.5, width=w - 1, height=d - 1, fill="none", stroke=LINE, stroke_width=1),
        _title(name, w, zones["name"]),
        _price(f"${price}", w, zones["price"]),
    ])


def _symbol(square, kind):
    if kind == "utility":
        return icons.light_bulb if square == 12 else icons.water_tower
    if kind == "jfl":
        return lambda cx, cy, size: icons.jfl_card(cx, cy, size * 0.9)
    return {"income_tax": icons.coin, "luxury_tax": icons.diamond, "metro": icons.metro_roundel}[kind]


def special(square, w, d, inner_at_top):
    name, kind, price, _ = SQUARES[square]
    zones = _zones(d, inner_at_top)
    if kind in ("metro", "utility"):
        # The owner and mortgage markers cover the inner part of these faces, and the occupancy chips and a
        # standing token the middle: the name goes in the strip along the outer edge that nothing covers,
        # and the price, which matters only until the square is owned, at the inner edge.
        return "".join([
            _background(w, d),
            _edge_title(name, square, w, d),
            _symbol(square, kind)(w / 2, zones["symbol"], 32),
            _price(f"${price}", w, zones["title"] + 2.7),
        ])
    footer = f"Pay ${price}" if kind.endswith("tax") else (f"${price}" if price else "")
    title = "JFL" if kind == "jfl" else name
    return "".join([
        _background(w, d),
        _title(title, w, zones["title"], size=7.5 if kind != "jfl" else 10, max_lines=2),
        _symbol(square, kind)(w / 2, zones["symbol"], 32),
        _price(footer, w, zones["price"]) if footer else "",
    ])


def side_face(square):
    width, height = face_size(square)
    w = extent(square)
    draw = street if SQUARES[square][1] == "street" else special
    if side(square) == BOTTOM_ROW:
        return draw(square, w, height, True)
    if side(square) == TOP_ROW:
        return draw(square, w, height, False)
    if side(square) == LEFT_COLUMN:  # the frame turned a quarter anticlockwise
        return group(draw(square, w, width, False), transform=f"translate(0,{w}) rotate(-90)")
    return group(draw(square, w, width, False), transform=f"translate({width},0) rotate(90)")


def go_corner():
    width, height = face_size(GO_SQUARE)
    return "".join([
        _background(width, height),
        text(width / 2, 11, f"COLLECT ${SALARY}", 6.5, fill=INK, bold=True),
        text(width / 2, 47, "GO", 30, fill=RED, bold=True, stroke=RED_DARK, stroke_width=1),
        icons.left_arrow(width / 2, 68, 56),
    ])


def jail_corner():
    width, height = face_size(JAIL_SQUARE)
    return "".join([
        _background(width, height),
        text(width / 2, 13, "JAIL", 11, fill=INK, bold=True),
        icons.jail_window(width / 2, 36, 36),
        text(width / 2, 81, "Just visiting", 6.5, fill=INK),
    ])


def park_corner():
    width, height = face_size(OLYMPIC_PARK_SQUARE)
    return "".join([
        _background(width, height),
        icons.stadium(width / 2, 40, 46),
        lines_of_text(width / 2, 70, ["Parc", "Olympique"], 8.5, fill=INK, bold=True),
    ])


def police_corner():
    width, height = face_size(POLICE_SQUARE)
    return "".join([
        _background(width, height),
        text(width / 2, 11, "GO TO JAIL", 6.5, fill=INK, bold=True),
        icons.police_badge(width / 2, 40, 40),
        text(width / 2, 75, "Police", 11, fill=INK, bold=True),
    ])


CORNERS = {GO_SQUARE: go_corner, JAIL_SQUARE: jail_corner, OLYMPIC_PARK_SQUARE: park_corner,
           POLICE_SQUARE: police_corner}


def square_pictures():
    for square in range(len(SQUARES)):
        width, height = face_size(square)
        content = CORNERS[square]() if square in CORNERS else side_face(square)
        yield f"square_{square:02d}", Picture(width, height).add(content)
