"""The size the About window shows each of its pictures at, stretched: read from its table,
windows/about_pictures.h."""
import cpp_headers

SHOWN = {picture: (int(width), int(height)) for picture, width, height in cpp_headers.rows(
    "windows/about_pictures.h", "kAboutPictures", r'\{"\w+", "(\w+)", \{\d+, \d+, (\d+), (\d+)\}\}')}
