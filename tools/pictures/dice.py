"""Six white dice seen from above and to the side, each with its value on top and black pips."""
from palette import INK
from svg import Picture, el, group, linear_gradient

# The cube's corners: the top face A-B-C-D, and the bottom corners A2, D2, C2 of the two sides in view.
A, B, C, D = (16, 36), (80, 10), (136, 34), (72, 60)
DROP = 56
A2, D2, C2 = (A[0], A[1] + DROP), (D[0], D[1] + DROP), (C[0], C[1] + DROP)

PIPS = {
    1: [(50, 50)],
    2: [(25, 25), (75, 75)],
    3: [(25, 25), (50, 50), (75, 75)],
    4: [(25, 25), (75, 25), (25, 75), (75, 75)],
    5: [(25, 25), (75, 25), (50, 50), (25, 75), (75, 75)],
    6: [(25, 22), (25, 50), (25, 78), (75, 22), (75, 50), (75, 78)],
}
# What the two sides in view show for each value on top (opposite faces add up to seven).
SIDES = {1: (2, 3), 2: (1, 3), 3: (1, 5), 4: (1, 2), 5: (1, 4), 6: (2, 4)}


def _points(*corners):
    return " ".join(f"{x},{y}" for x, y in corners)


def _face_pips(value, origin, first, second, radius, fill):
    """Pips laid on the face spanned from origin by the edges first and second, in a 100 x 100 grid."""
    matrix = (f"matrix({first[0] / 100:g},{first[1] / 100:g},{second[0] / 100:g},{second[1] / 100:g},"
              f"{origin[0]},{origin[1]})")
    size = radius * (1.3 if value == 1 else 1)
    return group(*[el("circle", cx=u, cy=v, r=size, fill=fill) for u, v in PIPS[value]], transform=matrix)


def _edge(p, q):
    return (q[0] - p[0], q[1] - p[1])


def die(value):
    picture = Picture(151, 127)
    picture.define(linear_gradient("top", [(0, "#ffffff"), (1, "#ececec")], x2=1, y2=1),
                   linear_gradient("left", [(0, "#e9e9e9"), (1, "#d2d2d2")]),
                   linear_gradient("right", [(0, "#c9c9c9"), (1, "#b0b0b0")]))
    left_value, right_value = SIDES[value]
    picture.add(
        el("ellipse", cx=78, cy=118, rx=62, ry=8, fill="#000", opacity=0.25),
        el("polygon", points=_points(A, B, C, C2, D2, A2), fill=INK, stroke=INK, stroke_width=6,
           stroke_linejoin="round"),
        el("polygon", points=_points(A, D, D2, A2), fill="url(#left)", stroke="#9e9e9e", stroke_width=1.5,
           stroke_linejoin="round"),
        el("polygon", points=_points(D, C, C2, D2), fill="url(#right)", stroke="#8e8e8e", stroke_width=1.5,
           stroke_linejoin="round"),
        el("polygon", points=_points(A, B, C, D), fill="url(#top)", stroke="#bdbdbd", stroke_width=1.5,
           stroke_linejoin="round"),
        _face_pips(value, A, _edge(A, B), _edge(A, D), 10, "#111"),
        _face_pips(left_value, A, _edge(A, D), (0, DROP), 9, "#333"),
        _face_pips(right_value, D, _edge(D, C), (0, DROP), 9, "#2a2a2a"),
        el("polyline", points=_points(A, B, C), fill="none", stroke="#fff", stroke_width=1.5, opacity=0.9),
    )
    return picture


def dice_pictures():
    for value in range(1, 7):
        yield f"die_{value}", die(value)
