"""The 40 squares of the board: name, kind, price and district, and their faces' sizes."""
import pathlib
import re


SQUARES = [
    ("GO", "go", None, None),
    ("Saint-Antoine", "street", 90, 1),
    ("JFL", "jfl", None, None),
    ("Saint-Jacques", "street", 100, 1),
    ("Income Tax", "income_tax", 200, None),
    ("Outremont", "metro", 300, None),
    ("Wellington", "street", 130, 2),
    ("JFL", "jfl", None, None),
    ("Centre", "street", 140, 2),
    ("Bridge", "street", 150, 2),
    ("Jail", "jail", None, None),
    ("Notre-Dame", "street", 170, 3),
    ("Utility 1", "utility", 200, None),
    ("Saint-Sulpice", "street", 180, 3),
    ("Saint-Paul", "street", 190, 3),
    ("Guy-Concordia", "metro", 300, None),
    ("Saint-Laurent", "street", 210, 4),
    ("JFL", "jfl", None, None),
    ("Saint-Urbain", "street", 220, 4),
    ("De La Gauchetiere", "street", 230, 4),
    ("Parc Olympique", "park", None, None),
    ("Jarry", "street", 250, 5),
    ("JFL", "jfl", None, None),
    ("Jean Talon", "street", 260, 5),
    ("Saint-Zotique", "street", 270, 5),
    ("Vendome", "metro", 300, None),
    ("Saint-Catherine", "street", 290, 6),
    ("Crescent", "street", 300, 6),
    ("HQ", "utility", 200, None),
    ("Peel", "street", 310, 6),
    ("Police", "police", None, None),
    ("Mont-Royal", "street", 330, 7),
    ("Rachel", "street", 350, 7),
    ("JFL", "jfl", None, None),
    ("Saint-Joseph", "street", 350, 7),
    ("Bonaventure", "metro", 300, None),
    ("JFL", "jfl", None, None),
    ("Green", "street", 400, 8),
    ("Luxury Tax", "luxury_tax", 75, None),
    ("The Boulevard", "street", 500, 8),
]


def _read_face_sizes():
    """The faces' sizes from the windows' table, windows/square_faces.h: written once, there."""
    header = pathlib.Path(__file__).resolve().parents[2] / "windows" / "square_faces.h"
    table = re.search(r"kFaceSizes\{\{(.*?)\}\};", header.read_text(encoding="utf-8"), re.S).group(1)
    sizes = [(int(w), int(h)) for w, h in re.findall(r"\{(\d+), (\d+)\}", table)]
    if len(sizes) != len(SQUARES):
        raise ValueError(f"{header}: {len(sizes)} face sizes for {len(SQUARES)} squares")
    return sizes


FACE_SIZES = _read_face_sizes()


def face_size(square):
    """(width, height) of the square's face."""
    return FACE_SIZES[square]


def extent(square):
    """The face's size along its side of the board."""
    width, height = face_size(square)
    return width if (square // 10) % 2 == 0 else height
