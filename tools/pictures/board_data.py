"""The board as the game writes it: the squares' name, kind, price and district, the sides and the corners from
the engine's table (engine/board_table.h), and the faces' sizes and pitch and the centre's size from the windows'
geometry (windows/board_geometry.h)."""
import re

import cpp_headers

BOARD_TABLE = "engine/board_table.h"
GEOMETRY = "windows/board_geometry.h"


def _snake_case(camel):
    return re.sub(r"(?<!^)(?=[A-Z])", "_", camel).lower()


def _district_of(place_code):
    """The district 1..8 out of a street's place code (district x 10 + place in the district); 0 for no street."""
    return place_code // 10


def _read_squares():
    """(name, kind, price, district): the kind in snake case, the district 1..8 for a street and 0 elsewhere, the
    price 0 where the square has none."""
    rows = cpp_headers.rows(BOARD_TABLE, "kBoardSquares", r'\{"([^"]+)", SquareKind::(\w+), (\d+), (\d+)\}')
    (count,) = cpp_headers.numbers(BOARD_TABLE, "kSquareCount")
    if len(rows) != count:
        raise ValueError(f"{BOARD_TABLE}: {len(rows)} squares, not {count}")
    return [(name, _snake_case(kind), int(price), _district_of(int(place_code)))
            for name, kind, price, place_code in rows]


SQUARES = _read_squares()
(SQUARES_PER_SIDE,) = cpp_headers.numbers(BOARD_TABLE, "kSquaresPerSide")
(GO_SQUARE,) = cpp_headers.numbers(BOARD_TABLE, "kGoSquare")
(JAIL_SQUARE,) = cpp_headers.numbers(BOARD_TABLE, "kJailSquare")
(OLYMPIC_PARK_SQUARE,) = cpp_headers.numbers(BOARD_TABLE, "kOlympicParkSquare")
(POLICE_SQUARE,) = cpp_headers.numbers(BOARD_TABLE, "kPoliceSquare")
# The sides in board order, each starting with its corner.
BOTTOM_ROW, LEFT_COLUMN, TOP_ROW, RIGHT_COLUMN = range(4)


def side(square):
    """The side the square lies on; a corner's is the side it starts."""
    return square // SQUARES_PER_SIDE


def _read_face_sizes():
    sizes = [(int(w), int(h)) for w, h in cpp_headers.rows(GEOMETRY, "kFaceSizes", r"\{(\d+), (\d+)\}")]
    if len(sizes) != len(SQUARES):
        raise ValueError(f"{GEOMETRY}: {len(sizes)} face sizes for {len(SQUARES)} squares")
    return sizes


FACE_SIZES = _read_face_sizes()
# From one side face to the next along a side: the next face covers the rest of this one.
(FACE_PITCH,) = cpp_headers.numbers(GEOMETRY, "kFacePitch")
CENTRE_SIZE = cpp_headers.numbers(GEOMETRY, "kCentreSize")


def face_size(square):
    """(width, height) of the square's face."""
    return FACE_SIZES[square]


def extent(square):
    """The face's size along its side of the board."""
    width, height = face_size(square)
    return width if side(square) in (BOTTOM_ROW, TOP_ROW) else height
