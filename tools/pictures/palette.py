"""The one palette of the game's pictures."""

CREAM = "#f4ecd6"
CREAM_LIGHT = "#fbf7ec"
CREAM_DARK = "#e2d5b4"
INK = "#2b2418"
LINE = "#4a3f2e"
GREEN = "#1f5e43"
GREEN_DARK = "#133d2b"
GREEN_LIGHT = "#2f7a57"
GOLD = "#d9a927"
GOLD_LIGHT = "#f2d27a"
RED = "#c62828"
RED_DARK = "#8e1b1b"
WHITE = "#ffffff"
METRO_BLUE = "#1c5fb8"
UTILITY_GREY = "#56646e"

# The eight districts, cheapest first.
DISTRICTS = {
    1: "#8a4b2a",  # brown
    2: "#7cc8ec",  # light blue
    3: "#d23f8e",  # pink
    4: "#f08a24",  # orange
    5: "#d9262c",  # red
    6: "#f2cc14",  # yellow
    7: "#1f9a54",  # green
    8: "#1f4fa6",  # dark blue
}


def district_text(district):
    """Ink that reads on the district's colour."""
    return INK if district in (2, 6) else WHITE


# Token colours, one per token number; the chips on the board use the same.
TOKENS = [
    "#d32f2f",  # car
    "#1a3a7a",  # ship
    "#262626",  # hat
    "#8d5524",  # dog
    "#7cb342",  # boot
    "#9aa5b1",  # iron
    "#7b3fa0",  # horse
    "#f57c00",  # rocket
    "#00897b",  # bicycle
    "#f2b705",  # crown
    "#c2185b",  # guitar
    "#2e7d32",  # tree
    "#29a8e0",  # teapot
    "#f06292",  # anchor
]


def shade(colour, factor):
    """colour darkened (factor < 1) or lightened towards white (factor > 1)."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    if factor <= 1:
        r, g, b = (round(c * factor) for c in (r, g, b))
    else:
        t = min(factor - 1, 1)
        r, g, b = (round(c + (255 - c) * t) for c in (r, g, b))
    return f"#{r:02x}{g:02x}{b:02x}"


def grey(colour):
    """The colour's grey, for pictures of things that are switched off."""
    r, g, b = (int(colour[i:i + 2], 16) for i in (1, 3, 5))
    v = round(0.3 * r + 0.59 * g + 0.11 * b)
    v = round(v * 0.6 + 150 * 0.4)
    return f"#{v:02x}{v:02x}{v:02x}"
