"""The card faces: property deeds, the two trading steps, the JFL card and the two tax cards.

Printed captions stand left of the places where the card windows put their value labels; the top band
leaves room for the name, price and owner labels.
"""
import icons
from palette import (CREAM_DARK, CREAM_LIGHT, DISTRICTS, GOLD, GOLD_LIGHT, GREEN, GREEN_DARK, INK, LINE,
                     METRO_BLUE, UTILITY_GREY, WHITE, district_text, shade)
from svg import Picture, el, text
from font_metrics import text_width

CAPTION_SIZE = 11
# Where the dotted leaders end: clear of the widest value, "$1250", right-aligned at 185.
LEADER_END = 134


# The part of each face that its window shows, (x, y, width, height): the windows place some faces partly
# outside themselves, and every face fills its window to the edges.
PROPERTY_SHOWN = (0, 0, 199, 298)
TRADE_SHOWN = (0, 0, 202, 306)
JFL_SHOWN = (5, 2, 211, 286)
TAX_SHOWN = (8, 0, 205, 289)


def _card(width, height, shown):
    """The card's paper over the whole picture, framed along the edges of the part its window shows."""
    x, y, w, h = shown
    return "".join([
        el("rect", width=width, height=height, fill=CREAM_LIGHT),
        el("rect", x=x + 0.75, y=y + 0.75, width=w - 1.5, height=h - 1.5, fill="none", stroke=LINE,
           stroke_width=1.5),
        el("rect", x=x + 6, y=y + 6, width=w - 12, height=h - 12, rx=7, fill="none", stroke=CREAM_DARK,
           stroke_width=1.5),
    ])


def _caption(label_top, string, x=22, leader_to=None):
    """A row caption whose baseline meets the text of a label starting at label_top."""
    baseline = label_top + 14
    parts = [text(x, baseline, string, CAPTION_SIZE, fill=INK, anchor="start")]
    if leader_to:
        start = x + text_width(string, CAPTION_SIZE) + 4
        parts.append(el("line", x1=start, y1=baseline - 1, x2=leader_to, y2=baseline - 1, stroke=LINE,
                        stroke_width=1, stroke_dasharray="1 3", opacity=0.7))
    return "".join(parts)


def _deed_band(colour, heading):
    """The coloured title band with its white panel for the name, price and owner labels."""
    return "".join([
        el("rect", x=12, y=12, width=177, height=76, rx=4, fill=colour, stroke=shade(colour, 0.6), stroke_width=1),
        text(100.5, 20.5, heading, 7, fill=district_text_for(colour), bold=True, letter_spacing=1),
        el("rect", x=20, y=23, width=161, height=60, rx=3, fill=WHITE, opacity=0.92),
    ])


def district_text_for(colour):
    for district, value in DISTRICTS.items():
        if value == colour:
            return district_text(district)
    return WHITE


def street_card(district):
    rows = [(96, "Rent"), (112, "With 1 Hotel"), (130, "With 2 Hotels"), (148, "With 3 Hotels"),
            (164, "With 4 Hotels"), (200, "Mortgage Value"), (216, "Hotel Cost")]
    return Picture(201, 299).add(
        _card(201, 299, PROPERTY_SHOWN),
        _deed_band(DISTRICTS[district], f"TITLE DEED \u00b7 DISTRICT {district}"),
        *[_caption(top, caption, leader_to=LEADER_END) for top, caption in rows],
        el("line", x1=22, y1=190, x2=179, y2=190, stroke=LINE, stroke_width=0.75, opacity=0.6),
        el("line", x1=22, y1=240, x2=179, y2=240, stroke=CREAM_DARK, stroke_width=1),
    )


def service_card(colour, heading, symbol):
    return Picture(201, 299).add(
        _card(201, 299, PROPERTY_SHOWN),
        _deed_band(colour, heading),
        symbol(100.5, 109, 34),
        _caption(130, "Rent", leader_to=LEADER_END),
        _caption(164, "Mortgage Value", leader_to=LEADER_END),
        el("line", x1=22, y1=240, x2=179, y2=240, stroke=CREAM_DARK, stroke_width=1),
    )


def _title_band(width, title, subtitle, colour=GREEN):
    return "".join([
        el("rect", x=12, y=12, width=width - 24, height=76, rx=4, fill=colour, stroke=GREEN_DARK, stroke_width=1),
        el("rect", x=16, y=16, width=width - 32, height=68, rx=2, fill="none", stroke=GOLD, stroke_width=1),
        text(width / 2, 46, title, 19, fill=CREAM_LIGHT, bold=True),
        text(width / 2, 70, subtitle, 12, fill=GOLD_LIGHT, bold=True),
    ])


def trade_card(answer):
    rows = [(104, "Street"), (120, "Owner"), (136, "Trader")] + ([(152, "Offer  $")] if answer else [])
    subtitle = "An offer for you" if answer else "Make an offer"
    return Picture(202, 306).add(
        _card(202, 306, TRADE_SHOWN),
        _title_band(201, "Trading Card", subtitle),
        *[_caption(top, caption, x=18) for top, caption in rows],
        _caption(212, "Ask for more  $" if answer else "Your offer  $", x=18),
        el("line", x1=18, y1=200, x2=183, y2=200, stroke=LINE, stroke_width=0.75, opacity=0.5),
    )


def _blank_middle(left, top, right, bottom):
    return el("rect", x=left, y=top, width=right - left, height=bottom - top, rx=6, fill=WHITE, stroke=CREAM_DARK,
              stroke_width=1.5, stroke_dasharray="5 3")


def _band(shown, top, height, colour, edge, rule):
    """The coloured band at the top of a JFL or tax card, 8 pixels in from the shown edges."""
    left, right = shown[0] + 8, shown[0] + shown[2] - 8
    return "".join([
        el("rect", x=left, y=top, width=right - left, height=height, rx=4, fill=colour, stroke=edge, stroke_width=1),
        el("rect", x=left + 4, y=top + 4, width=right - left - 8, height=height - 8, rx=2, fill="none", stroke=rule,
           stroke_width=1.5 if rule == WHITE else 1),
    ])


def jfl_card():
    # The window's label and button are centred 109.5 pixels across the picture.
    centre = 109.5
    stars = "".join(icons.star(centre + dx, 273, 5, GOLD) for dx in (-20, 0, 20))
    return Picture(223, 295).add(
        _card(223, 295, JFL_SHOWN),
        _band(JFL_SHOWN, 12, 90, "#f5a623", shade("#f5a623", 0.6), WHITE),
        icons.star(centre - 66, 52, 18, WHITE, INK, 1), icons.star(centre + 66, 52, 18, WHITE, INK, 1),
        text(centre, 66, "JFL", 38, fill=INK, bold=True),
        text(centre, 90, "CARD", 10, fill=INK, bold=True, letter_spacing=3),
        _blank_middle(centre - 87, 112, centre + 87, 230),
        stars,
    )


def tax_card(title, symbol):
    # The window's label and button are centred 108.5 pixels across the picture.
    centre = 108.5
    return Picture(223, 295).add(
        _card(223, 295, TAX_SHOWN),
        _band(TAX_SHOWN, 12, 90, GREEN, GREEN_DARK, GOLD),
        symbol(centre, 46, 40),
        text(centre, 90, title, 17, fill=CREAM_LIGHT, bold=True),
        _blank_middle(centre - 83, 110, centre + 83, 200),
    )


def card_pictures():
    for district in range(1, 9):
        yield f"card_property_{district - 1:02d}", street_card(district)
    yield "card_property_08", street_card(1)
    yield "card_property_09", service_card(UTILITY_GREY, "UTILITY \u00b7 POWER", icons.light_bulb)
    yield "card_property_10", service_card(UTILITY_GREY, "UTILITY \u00b7 WATER", icons.water_tower)
    yield "card_property_11", service_card(METRO_BLUE, "METRO STATION", icons.metro_roundel)
    yield "card_trade_answer", trade_card(answer=True)
    yield "card_trade_offer", trade_card(answer=False)
    yield "card_jfl", jfl_card()
    yield "card_income_tax", tax_card("Income Tax", icons.coin)
    yield "card_luxury_tax", tax_card("Luxury Tax", icons.diamond)
