"""The 40 squares of the board: name, kind, price and district."""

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


def extent(square):
    """The face's size along its side of the board."""
    if square == 4:
        return 50
    if square in (5, 25):
        return 55
    return 52


def face_size(square):
    """(width, height) of the square's face."""
    corners = {0: (81, 84), 10: (83, 84), 20: (83, 83), 30: (81, 83)}
    if square in corners:
        return corners[square]
    w = extent(square)
    if square < 10:
        return (w, 84)
    if square < 20:
        return (83, w)
    if square < 30:
        return (w, 83)
    return (81, w)
