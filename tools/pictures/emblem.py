"""The game's name on its red ribbon, shared by the board, the start window and the banners."""
from palette import CREAM_LIGHT, GOLD_LIGHT, INK, RED, RED_DARK
from svg import el, text


def title_ribbon(cx, cy, width, height, size, title="Dunvara"):
    left, top = cx - width / 2, cy - height / 2
    tail = height * 0.36

    def swallowtail(inner, outer):
        middle = outer + (inner - outer) * 0.4
        return el("path", d=f"M{inner},{top + 8} L{outer},{top + 8} L{middle},{cy + 8} L{outer},{top + height + 8} "
                              f"L{inner},{top + height + 8} Z",
                  fill=RED_DARK, stroke=INK, stroke_width=1.5, stroke_linejoin="round")

    return "".join([
        swallowtail(left + 10, left - tail),
        swallowtail(left + width - 10, left + width + tail),
        el("rect", x=left, y=top, width=width, height=height, rx=4, fill=RED, stroke=INK, stroke_width=2),
        el("rect", x=left + 5, y=top + 5, width=width - 10, height=height - 10, rx=2, fill="none",
           stroke=GOLD_LIGHT, stroke_width=1.5),
        text(cx + 2, cy + size * 0.36 + 2, title, size, fill=INK, bold=True, opacity=0.5),
        text(cx, cy + size * 0.36, title, size, fill=CREAM_LIGHT, bold=True, stroke=INK, stroke_width=1),
    ])
