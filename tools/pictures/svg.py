"""A small SVG writer: elements as strings, documents at an exact pixel size."""
from xml.sax.saxutils import escape

from font_metrics import text_width

FONT = "DejaVu Sans, sans-serif"


def _attributes(attrs):
    parts = []
    for key, value in attrs.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = f"{value:.2f}".rstrip("0").rstrip(".")
        parts.append(f'{name}="{escape(str(value), {chr(34): "&quot;"})}"')
    return " ".join(parts)


def el(tag, *children, **attrs):
    head = f"<{tag} {_attributes(attrs)}".rstrip()
    if not children:
        return head + "/>"
    return head + ">" + "".join(children) + f"</{tag}>"


def group(*children, transform=None, **attrs):
    return el("g", *children, transform=transform, **attrs)


def text(x, y, string, size, fill="#000", bold=False, anchor="middle", **attrs):
    return el("text", escape(string), x=x, y=y, font_family=FONT, font_size=size,
              font_weight="bold" if bold else None, fill=fill, text_anchor=anchor, **attrs)


def lines_of_text(x, y, lines, size, line_height=None, **attrs):
    """Lines centred on y as a block (y is the middle of the block)."""
    line_height = line_height or size * 1.15
    first = y - line_height * (len(lines) - 1) / 2 + size * 0.36
    return "".join(text(x, first + i * line_height, line, size, **attrs) for i, line in enumerate(lines))


def wrap(string, max_width, size, bold=False):
    """Breaks at blanks and after hyphens so that each line fits max_width where it can."""
    words = []
    for word in string.split():
        pieces = word.split("-")
        words += [p + "-" for p in pieces[:-1]] + [pieces[-1]]
    lines = []
    for word in words:
        joined = lines[-1] + ("" if lines[-1].endswith("-") else " ") + word if lines else word
        if lines and text_width(joined, size, bold) <= max_width:
            lines[-1] = joined
        else:
            lines.append(word)
    return lines


def fit(string, max_width, max_lines, size, min_size, bold=False):
    """The largest size from size down to min_size at which the wrapped text fits; (size, lines)."""
    while True:
        lines = wrap(string, max_width, size, bold)
        fits = len(lines) <= max_lines and all(text_width(line, size, bold) <= max_width for line in lines)
        if fits or size <= min_size:
            return size, lines
        size = round(size - 0.25, 2)


def drawn_for(width, height, shown_width, shown_height, *elements):
    """Elements laid out in the coordinates of the size a window stretches the picture to, so that they keep
    their proportions there; the picture itself is width x height."""
    return group(*elements, transform=f"scale({width / shown_width:.5f},{height / shown_height:.5f})")


def linear_gradient(id_, stops, x1=0, y1=0, x2=0, y2=1):
    return el("linearGradient", *[el("stop", offset=o, stop_color=c) for o, c in stops],
              id=id_, x1=x1, y1=y1, x2=x2, y2=y2)


def radial_gradient(id_, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    return el("radialGradient", *[el("stop", offset=o, stop_color=c) for o, c in stops],
              id=id_, cx=cx, cy=cy, r=r, fx=fx, fy=fy)


class Picture:
    """One SVG document of an exact pixel size."""

    def __init__(self, width, height):
        self.width = width
        self.height = height
        self.defs = []
        self.body = []

    def define(self, *definitions):
        self.defs.extend(definitions)

    def add(self, *elements):
        self.body.extend(elements)
        return self

    def svg(self):
        defs = el("defs", *self.defs) if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.width}px" height="{self.height}px" '
                f'viewBox="0 0 {self.width} {self.height}">' + defs + "".join(self.body) + "</svg>\n")
