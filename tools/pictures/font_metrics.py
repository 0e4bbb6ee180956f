"""Advance widths of the DejaVu Sans faces, read from the TrueType files, to fit text to its space."""
import functools
import struct

FONT_FILES = {
    False: "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    True: "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
}


def _tables(data):
    count = struct.unpack(">H", data[4:6])[0]
    tables = {}
    for i in range(count):
        tag, _, offset, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
        tables[tag.decode()] = (offset, length)
    return tables


def _unicode_map(data, cmap_offset):
    """Code point -> glyph index, from the Windows Unicode (format 4) subtable."""
    count = struct.unpack(">H", data[cmap_offset + 2:cmap_offset + 4])[0]
    for i in range(count):
        platform, encoding, offset = struct.unpack(">HHI", data[cmap_offset + 4 + 8 * i:cmap_offset + 12 + 8 * i])
        sub = cmap_offset + offset
        if platform == 3 and encoding == 1 and struct.unpack(">H", data[sub:sub + 2])[0] == 4:
            break
    else:
        raise ValueError("no Unicode cmap")
    segments = struct.unpack(">H", data[sub + 6:sub + 8])[0] // 2
    ends = struct.unpack(f">{segments}H", data[sub + 14:sub + 14 + 2 * segments])
    base = sub + 16 + 2 * segments
    starts = struct.unpack(f">{segments}H", data[base:base + 2 * segments])
    deltas = struct.unpack(f">{segments}h", data[base + 2 * segments:base + 4 * segments])
    range_base = base + 4 * segments
    offsets = struct.unpack(f">{segments}H", data[range_base:range_base + 2 * segments])
    mapping = {}
    for s in range(segments):
        for code in range(starts[s], min(ends[s], 0x2FFF) + 1):
            if offsets[s] == 0:
                glyph = (code + deltas[s]) & 0xFFFF
            else:
                at = range_base + 2 * s + offsets[s] + 2 * (code - starts[s])
                glyph = struct.unpack(">H", data[at:at + 2])[0]
                glyph = (glyph + deltas[s]) & 0xFFFF if glyph else 0
            mapping[code] = glyph
    return mapping


@functools.lru_cache(maxsize=None)
def _font(bold):
    with open(FONT_FILES[bold], "rb") as f:
        data = f.read()
    tables = _tables(data)
    units_per_em = struct.unpack(">H", data[tables["head"][0] + 18:tables["head"][0] + 20])[0]
    metric_count = struct.unpack(">H", data[tables["hhea"][0] + 34:tables["hhea"][0] + 36])[0]
    hmtx = tables["hmtx"][0]
    advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0] for i in range(metric_count)]
    return units_per_em, advances, _unicode_map(data, tables["cmap"][0])


def text_width(text, size, bold=False):
    """Width in pixels of text set in DejaVu Sans at size pixels."""
    units_per_em, advances, mapping = _font(bold)
    total = 0
    for char in text:
        glyph = mapping.get(ord(char), 0)
        total += advances[min(glyph, len(advances) - 1)]
    return total * size / units_per_em
