#!/usr/bin/python3
"""Draws the application icon: the letter PA of the display font, white on a
blue rounded square, as a scalable SVG.

Usage:
  draw_icon.py --font ML-Pexira.ttc [--face Bold] [--code 0x5D] -o icon.svg

The letter is taken from the built ML-TT font by its glyph code, so the icon
always shows the program's own typeface. The same inputs give the same bytes.
"""

import argparse
import sys

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.ttCollection import TTCollection

SIZE = 256          # the SVG's view box, in pixels at its natural size
LETTER_BOX = 160    # the square the letter is fitted into, centred
BACKGROUND = "#1c5fb4"
CORNER = 44


class IconError(Exception):
    pass


def open_face(path, style):
    """The face of the font file (a font or a collection) whose style is `style`."""
    with open(path, "rb") as f:
        tag = f.read(4)
    faces = TTCollection(path).fonts if tag == b"ttcf" else [TTFont(path)]
    for face in faces:
        if face["name"].getDebugName(2) == style:
            return face
    raise IconError(f"{path} has no {style} face")


def letter_path(face, code):
    """The outline of the glyph at `code`, scaled and centred in the icon, as SVG path data."""
    char = bytes([code]).decode("cp1252")
    glyph_name = face.getBestCmap().get(ord(char))
    if glyph_name is None:
        raise IconError(f"the font has no glyph for code 0x{code:02X}")
    glyphs = face.getGlyphSet()
    bounds = BoundsPen(glyphs)
    glyphs[glyph_name].draw(bounds)
    if bounds.bounds is None:
        raise IconError(f"the glyph for code 0x{code:02X} is empty")
    x_min, y_min, x_max, y_max = bounds.bounds
    scale = LETTER_BOX / max(x_max - x_min, y_max - y_min)
    # Font units grow upwards, SVG's downwards: flip, then centre the ink.
    dx = (SIZE - (x_max - x_min) * scale) / 2 - x_min * scale
    dy = (SIZE + (y_max - y_min) * scale) / 2 + y_min * scale
    pen = SVGPathPen(glyphs, ntos=lambda v: f"{v:.2f}".rstrip("0").rstrip("."))
    glyphs[glyph_name].draw(TransformPen(pen, (scale, 0, 0, -scale, dx, dy)))
    return pen.getCommands()


def icon_svg(path_data):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{SIZE}" height="{SIZE}" '
        f'viewBox="0 0 {SIZE} {SIZE}">\n'
        f'  <rect x="8" y="8" width="{SIZE - 16}" height="{SIZE - 16}" rx="{CORNER}" fill="{BACKGROUND}"/>\n'
        f'  <path fill="#ffffff" d="{path_data}"/>\n'
        "</svg>\n"
    )


def main():
    parser = argparse.ArgumentParser(description="Draw the application icon from the display font.")
    parser.add_argument("--font", required=True, help="the built display font (ML-Pexira.ttc)")
    parser.add_argument("--face", default="Bold", help="style of the face to draw from")
    parser.add_argument("--code", default="0x5D", help="ML-TT code of the letter (0x5D is PA)")
    parser.add_argument("-o", "--output", required=True)
    args = parser.parse_args()
    try:
        svg = icon_svg(letter_path(open_face(args.font, args.face), int(args.code, 0)))
    except (IconError, OSError) as e:
        print(f"draw_icon.py: {e}", file=sys.stderr)
        return 1
    with open(args.output, "w", encoding="ascii") as f:
        f.write(svg)
    return 0


if __name__ == "__main__":
    sys.exit(main())
