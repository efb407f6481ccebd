#!/usr/bin/python3
"""Draws the code chart of the built display font: one cell per code 0x20-0xFF, the
glyph drawn glyph by glyph from the Windows-1252 character of the code, as the
editor draws ML-TT text, with the code under it. Needs Pillow (python3-pil).

  draw_chart.py --font build/bin/ML-Pexira.ttc --table fonts/mltt-glyphs.txt -o docs/font-chart.png
"""

import argparse
import sys

from fontTools.ttLib.ttCollection import TTCollection
from fontTools.ttLib import TTFont
from PIL import Image, ImageDraw, ImageFont

CELL_W, CELL_H = 96, 104
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
MALAYALAM = (255, 255, 255)
LATIN = (236, 240, 246)
MISSING = (214, 214, 214)


def char_of_code(code):
    try:
        return bytes([code]).decode("cp1252")
    except UnicodeDecodeError:
        return chr(code)


def listed_codes(path):
    with open(path, encoding="utf-8") as f:
        return {int(line.split()[0], 16) for line in f if line.split("#", 1)[0].strip()}


def label_font(size):
    try:
        return ImageFont.truetype(LABEL_FONT, size)
    except OSError:
        return ImageFont.load_default()


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--face", type=int, default=0, help="face of a collection")
    parser.add_argument("-o", "--output", required=True)
    args = parser.parse_args(argv)

    with open(args.font, "rb") as f:
        collection = f.read(4) == b"ttcf"
    info = TTCollection(args.font).fonts[args.face] if collection else TTFont(args.font)
    cmap = info.getBestCmap()
    title = "%s %s - ML-TT code chart" % (info["name"].getDebugName(1),
                                          info["name"].getDebugName(2))
    listed = listed_codes(args.table)

    glyphs = ImageFont.truetype(args.font, 56, index=args.face,
                                layout_engine=ImageFont.Layout.BASIC)
    small, heading = label_font(15), label_font(22)
    rows = range(0x2, 0x10)
    left, top = 56, 84
    image = Image.new("RGB", (left + 16 * CELL_W + 16, top + len(rows) * CELL_H + 48), "white")
    draw = ImageDraw.Draw(image)
    draw.text((left, 20), title, font=heading, fill="black")
    for col in range(16):
        draw.text((left + col * CELL_W + CELL_W // 2, top - 12), "%X" % col, font=small,
                  fill="black", anchor="ms")
    for r, row in enumerate(rows):
        y = top + r * CELL_H
        draw.text((left - 10, y + CELL_H // 2), "%X_" % row, font=small, fill="black",
                  anchor="rm")
        for col in range(16):
            code = row * 16 + col
            x = left + col * CELL_W
            char = char_of_code(code)
            mapped = ord(char) in cmap
            fill = MALAYALAM if code in listed else LATIN if mapped else MISSING
            draw.rectangle((x, y, x + CELL_W, y + CELL_H), fill=fill, outline=(150, 150, 150))
            if mapped:
                box = glyphs.getbbox(char)
                if box[2] > box[0]:
                    # Centre the ink: signs hang over their neighbours.
                    gx = x + CELL_W // 2 - (box[0] + box[2]) // 2
                    draw.text((gx, y + 8), char, font=glyphs, fill="black")
            draw.text((x + CELL_W // 2, y + CELL_H - 6), "%02X" % code, font=small,
                      fill=(90, 90, 90), anchor="ms")
    note = ("White: Malayalam glyphs. Blue-grey: the source font's own Latin. Grey: no glyph. "
            "2D is the blank hyphenation mark; AD is also at U+F0AD.")
    draw.text((left, image.height - 28), note, font=small, fill="black")
    # A small palette keeps the picture small; the anti-aliased edges need no more.
    image = image.convert("P", palette=Image.Palette.ADAPTIVE, colors=32)
    image.save(args.output, optimize=True)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
