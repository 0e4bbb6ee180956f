"""Reads the numbers and tables the game's C++ headers write once, so that the pictures follow them."""
import ast
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]


def _text(header):
    return (ROOT / header).read_text(encoding="utf-8")


def numbers(header, name):
    """The whole numbers a constant is written with: `name = 48;` gives (48,), `name{442, 439};` (442, 439), and
    `name = kOther / 4;` the value of a sum, difference, product or quotient of whole numbers and the header's
    other constants, worked out as C++ does."""
    match = re.search(rf"\b{name}(?: = ([^;{{}}]+)|\{{(\d+(?:, \d+)*)\}});", _text(header))
    if not match:
        raise ValueError(f"{header}: no constant {name}")
    if match.group(2):
        return tuple(int(n) for n in match.group(2).split(", "))
    return (_value(header, match.group(1)),)


def _value(header, expression):
    refused = ValueError(f"{header}: {expression!r} is no whole-number expression")

    def work(node):
        if isinstance(node, ast.Constant) and type(node.value) is int:
            return node.value
        if isinstance(node, ast.Name):
            (value,) = numbers(header, node.id)
            return value
        if isinstance(node, ast.UnaryOp) and isinstance(node.op, ast.USub):
            return -work(node.operand)
        if isinstance(node, ast.BinOp) and type(node.op) in _OPERATIONS:
            return _OPERATIONS[type(node.op)](work(node.left), work(node.right))
        raise refused

    try:
        tree = ast.parse(expression, mode="eval")
    except SyntaxError:
        raise refused from None
    return work(tree.body)


def _quotient(a, b):
    """Whole-number division as in C++: the quotient cut towards zero."""
    quotient = abs(a) // abs(b)
    return quotient if (a < 0) == (b < 0) else -quotient


_OPERATIONS = {ast.Add: lambda a, b: a + b, ast.Sub: lambda a, b: a - b, ast.Mult: lambda a, b: a * b,
               ast.Div: _quotient}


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
