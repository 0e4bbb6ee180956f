"""The start window's background with its painted captions, and the four player-type buttons."""
import cpp_headers
from palette import (CREAM, CREAM_DARK, CREAM_LIGHT, DISTRICTS, GOLD, GOLD_LIGHT, GREEN, GREEN_DARK, GREEN_LIGHT,
                     INK, RED, WHITE, grey, shade)
from emblem import title_ribbon
from svg import Picture, el, group, linear_gradient, text

CAPTION = GREEN_DARK
# The heading says how many players a game takes, as the engine counts them.
(MIN_PLAYERS,) = cpp_headers.numbers("engine/player_limits.h", "kMinPlayers")
(MAX_PLAYERS,) = cpp_headers.numbers("engine/player_limits.h", "kMaxPlayers")
NUMBER_WORDS = ["zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"]
HOW_MANY_PLAYERS = f"{NUMBER_WORDS[MIN_PLAYERS]} to {NUMBER_WORDS[MAX_PLAYERS]}"


def start_background():
    picture = Picture(600, 400)
    picture.define(linear_gradient("paper", [(0, CREAM_LIGHT), (1, CREAM)]),
                   linear_gradient("heading", [(0, GREEN_LIGHT), (1, GREEN)]))
    stripes = "".join(el("rect", x=150 + 38 * (d - 1), y=122, width=34, height=8, rx=2, fill=colour)
                      for d, colour in DISTRICTS.items())
    row_lines = "".join(el("line", x1=414, y1=y, x2=582, y2=y, stroke=CREAM_DARK, stroke_width=1)
                        for y in (208, 233, 258, 284, 309))
    return picture.add(
        el("rect", width=600, height=400, fill="url(#paper)"),
        el("rect", x=3, y=3, width=594, height=394, rx=6, fill="none", stroke=GREEN, stroke_width=4),
        el("rect", x=9, y=9, width=582, height=382, rx=4, fill="none", stroke=GOLD, stroke_width=1),
        title_ribbon(300, 58, 300, 66, 50),
        text(300, 112, f"Welcome to Ostrevane \u2014 {HOW_MANY_PLAYERS} players", 14, fill=CAPTION, bold=True),
        stripes,
        # Captions of the name box and the type buttons.
        text(136, 176, "Name", 15, fill=CAPTION, bold=True, anchor="end"),
        text(44, 230, "Type", 12, fill=CAPTION, bold=True, anchor="end"),
        # The tray of token badges, with its caption under it, left of where "Add Player" stands (x 144).
        el("rect", x=4, y=251, width=400, height=116, rx=8, fill=CREAM_LIGHT, stroke=GOLD, stroke_width=1.5),
        group(el("polygon", points="10,383 14.5,376 19,383", fill=CAPTION),
              text(22, 384, "Choose your token", 11, fill=CAPTION, bold=True, anchor="start"),
              id="token_caption"),
        # The framed players list.
        el("rect", x=404, y=148, width=188, height=214, rx=8, fill=CREAM_LIGHT, stroke=GREEN, stroke_width=2),
        el("path", d="M404,176 V156 Q404,148 412,148 H584 Q592,148 592,156 V176 Z", fill="url(#heading)"),
        text(498, 168, "Players", 15, fill=GOLD_LIGHT, bold=True),
        row_lines,
    )


def _monitor(colour):
    return "".join([
        el("rect", x=-14, y=-12, width=28, height=20, rx=2, fill=colour, stroke=INK, stroke_width=1.5),
        el("rect", x=-11, y=-9, width=22, height=14, fill="#bfe6f7"),
        el("path", d="M-4,8 L-6,14 H6 L4,8 Z", fill=colour, stroke=INK, stroke_width=1.2),
    ])


def _person(colour):
    return "".join([
        el("circle", cy=-6, r=7, fill="#f1c8a0", stroke=INK, stroke_width=1.5),
        el("path", d="M-13,14 Q-13,2 0,2 Q13,2 13,14 Z", fill=colour, stroke=INK, stroke_width=1.5),
    ])


def type_button(label, icon, active):
    picture = Picture(154, 50)
    base = GREEN if active else grey(GREEN)
    picture.define(linear_gradient("face", [(0, shade(base, 1.35)), (1, base)] if active else
                                   [(0, shade(base, 0.85)), (1, shade(base, 1.2))]))
    ink = CREAM_LIGHT if active else "#4a4a4a"
    picture.add(
        el("rect", x=1, y=1, width=152, height=48, rx=9, fill="url(#face)", stroke=GREEN_DARK if active else "#777",
           stroke_width=2),
        el("rect", x=4, y=4, width=146, height=42, rx=7, fill="none", stroke=GOLD if active else "#9a9a9a",
           stroke_width=1),
        group(icon(RED if active else "#8c8c8c"), transform="translate(28,25)"),
        text(98, 31, label, 15, fill=ink, bold=True),
    )
    if not active:
        picture.add(el("circle", cx=139, cy=13, r=8, fill=WHITE, stroke="#666", stroke_width=1.2),
                    el("path", d="M135,13 L138,16.5 L143.5,9.5", fill="none", stroke=GREEN_DARK, stroke_width=2,
                       stroke_linecap="round", stroke_linejoin="round"))
    return picture


def start_pictures():
    yield "start_background", start_background()
    yield "type_computer_active", type_button("Computer", _monitor, True)
    yield "type_computer_grey", type_button("Computer", _monitor, False)
    yield "type_human_active", type_button("Human", _person, True)
    yield "type_human_grey", type_button("Human", _person, False)
