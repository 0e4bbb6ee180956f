"""Reads the numbers and tables the game's C++ headers write once, so that the pictures follow them."""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]


def _text(header):
    return (ROOT / header).read_text(encoding="utf-8")


def numbers(header, name):
    """The whole numbers a constant is written with: `name = 48;` gives (48,), `name{442, 439};` (442, 439)."""
    match = re.search(rf"\b{name}(?: = (\d+)|\{{(\d+(?:, \d+)*)\}});", _text(header))
    if not match:
        raise ValueError(f"{header}: no constant {name}")
    return tuple(int(n) for n in (match.group(1) or match.group(2)).split(", "))


def rows(header, name, row):
    """The groups of each row of the table `name{{ ... }};`, a row matched by the pattern row. Anything between
    the rows but commas, blanks and comments is an error, so that no row is passed over."""
    match = re.search(rf"\b{name}\{{\{{(.*?)\}}\}};", _text(header), re.S)
    if not match:
        raise ValueError(f"{header}: no table {name}")
    body = re.sub(r"//[^\n]*", "", match.group(1))
    stray = re.sub(r"[\s,]", "", re.sub(row, "", body))
    if stray:
        raise ValueError(f"{header}: {name} holds what is not a row {row}: {stray!r}")
    return [row_match.groups() for row_match in re.finditer(row, body)]
