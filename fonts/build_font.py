#!/usr/bin/python3
"""Builds the ML-TT display font from a Unicode Malayalam font.

Every ML-TT glyph code gets the glyph that shaping its Unicode reading (listed in
mltt-glyphs.txt) produces in the source font. Where shaping gives several glyphs,
they are joined into one outline at the positions the shaper gave them; the dotted
circle that the shaper puts in front of a lone sign is left out, so that the sign
lands after whatever glyph precedes it when the text is drawn glyph by glyph. The
font is reached at the Windows-1252 character of each code, and it has no layout
tables: the text is already in drawing order.

Usage:
  build_font.py --table mltt-glyphs.txt --family ML-Pexira \
      --face Regular=/path/Rachana-Regular.ttf [--face Bold=/path/Rachana-Bold.ttf] \
      [--fallback /path/Meera-Regular.ttf] [--hb-shape /usr/bin/hb-shape] -o ML-Pexira.ttc

One face gives a TrueType font, several faces a TrueType collection (one file that
holds the whole family). The same inputs always give the same bytes.
"""

import argparse
import json
import os
import subprocess
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.pens.transformPen import TransformPen
from fontTools.pens.ttGlyphPen import TTGlyphPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.ttCollection import TTCollection

DOTTED_CIRCLE = 0x25CC
PRIVATE_SOFT_HYPHEN = 0xF0AD  # where the Qt editor keeps code 0xAD
VERSION = "1.000"
# Fixed so that a rebuild gives the same bytes: 2024-01-01 00:00:00 UTC, in
# seconds since 1904-01-01 as the head table counts.
TIMESTAMP = 3786825600

WEIGHTS = {"Regular": 400, "Bold": 700}


class BuildError(Exception):
    pass


def char_of_code(code):
    """The Windows-1252 character of a byte; the five undefined bytes keep their value."""
    try:
        return bytes([code]).decode("cp1252")
    except UnicodeDecodeError:
        return chr(code)


def read_table(path):
    """Rows of the code table: {code: reading}, reading a string or None for a blank glyph."""
    table = {}
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            where = "%s:%d" % (path, number)
            if len(fields) < 2:
                raise BuildError(where + ": a code needs a reading")
            try:
                code = int(fields[0], 16)
                if not 0 <= code <= 0xFF:
                    raise ValueError
                if fields[1:] == ["empty"]:
                    reading = None
                else:
                    reading = "".join(chr(int(cp, 16)) for cp in fields[1:])
            except ValueError:
                raise BuildError(where + ": not a code and a list of code points: " + line.strip())
            if code in table:
                raise BuildError(where + ": code %02X listed twice" % code)
            table[code] = reading
    return table


def shape(hb_shape, font_path, texts):
    """Shapes each text with hb-shape; returns per text a list of
    (glyph name, x offset, y offset, x advance)."""
    if not texts:
        return []
    for t in texts:
        if "\n" in t:
            raise BuildError("a reading cannot hold a line break")
    command = [hb_shape, "--output-format=json", "--no-clusters", "--direction=ltr",
               "--font-file=" + font_path, "--text-file=-"]
    try:
        done = subprocess.run(command, input="\n".join(texts) + "\n", capture_output=True,
                              text=True, encoding="utf-8", check=False)
    except OSError as e:
        raise BuildError("cannot run %s: %s" % (hb_shape, e))
    if done.returncode != 0:
        raise BuildError("%s failed: %s" % (hb_shape, done.stderr.strip()))
    lines = [l for l in done.stdout.splitlines() if l.strip()]
    if len(lines) != len(texts):
        raise BuildError("%s gave %d results for %d texts" % (hb_shape, len(lines), len(texts)))
    results = []
    for line in lines:
        results.append([(g["g"], g["dx"], g["dy"], g["ax"]) for g in json.loads(line)])
    return results


class Source:
    """A source font and the outlines taken from it."""

    def __init__(self, path, hb_shape):
        self.path = path
        self.hb_shape = hb_shape
        self.font = TTFont(path, lazy=False)
        self.glyphs = self.font.getGlyphSet()
        self.cmap = self.font.getBestCmap()
        self.hmtx = self.font["hmtx"]
        self.notdef = self.font.getGlyphOrder()[0]
        self.dotted_circle = self.cmap.get(DOTTED_CIRCLE)

    def has_ink(self, name):
        glyph = self.font["glyf"][name]
        return glyph.isComposite() or glyph.numberOfContours > 0

    def shape(self, texts):
        return shape(self.hb_shape, self.path, texts)

    def compose(self, run):
        """One outline and advance from a shaped run. None when the run has a glyph the font
        lacks. Blank glyphs (joiners) keep their advance but add nothing."""
        if any(name == self.notdef or name not in self.glyphs for name, _, _, _ in run):
            return None
        return self.draw([g for g in run if g[0] != self.dotted_circle])

    def outline(self, name):
        """A glyph of the font as it stands."""
        return self.draw([(name, 0, 0, self.hmtx[name][0])])

    def draw(self, run):
        pen = TTGlyphPen(None)
        x = 0
        for name, dx, dy, ax in run:
            if self.has_ink(name):
                recording = DecomposingRecordingPen(self.glyphs)
                self.glyphs[name].draw(recording)
                recording.replay(TransformPen(pen, (1, 0, 0, 1, x + dx, dy)))
            x += ax
        return pen.glyph(), x


def name_of_run(run, source):
    parts = [n for n, _, _, _ in run if n != source.dotted_circle and source.has_ink(n)]
    return "_".join(parts) if parts else "blank"


def build_face(style, source, fallback, table, family, metrics):
    """One face of the family as a TTFont."""
    order = [".notdef"]
    glyphs = {".notdef": source.outline(source.notdef)[0]}
    advances = {".notdef": source.hmtx[source.notdef][0]}
    cmap = {}
    by_reading = {}  # the same reading shares one glyph

    def add(name, glyph, advance):
        base, n = name, 1
        while name in glyphs:
            n += 1
            name = "%s.%d" % (base, n)
        order.append(name)
        glyphs[name] = glyph
        advances[name] = advance
        return name

    codes = sorted(table)
    readings = [table[c] for c in codes if table[c] is not None]
    runs = dict(zip(readings, source.shape(readings)))
    missing = [r for r in readings if source.compose(runs[r]) is None]
    fallback_runs = dict(zip(missing, fallback.shape(missing))) if fallback and missing else {}

    for code in codes:
        reading = table[code]
        if reading is None:
            name = add("mark%02X" % code, TTGlyphPen(None).glyph(), 0)
        elif reading in by_reading:
            name = by_reading[reading]
        else:
            run, font = runs[reading], source
            made = font.compose(run)
            if made is None and reading in fallback_runs:
                run, font = fallback_runs[reading], fallback
                made = font.compose(run)
            if made is None:
                raise BuildError("%s: no glyph for code %02X (%s)" % (
                    style, code, " ".join("U+%04X" % ord(c) for c in reading)))
            glyph, advance = made
            if glyph.numberOfContours == 0:
                raise BuildError("%s: code %02X shapes to nothing visible" % (style, code))
            name = add(name_of_run(run, font), glyph, advance)
            by_reading[reading] = name
        cmap[ord(char_of_code(code))] = name

    # Everything else of Windows-1252 (space, digits, punctuation, Latin letters of the
    # codes without Malayalam meaning) draws as the source font draws it.
    for code in range(0x20, 0x100):
        char = ord(char_of_code(code))
        if code in table or char not in source.cmap or code == 0x7F:
            continue
        src = source.cmap[char]
        glyph, advance = source.outline(src)
        cmap[char] = add(src, glyph, advance)

    if 0xAD in table:
        cmap[PRIVATE_SOFT_HYPHEN] = cmap[0xAD]

    return assemble(style, family, source, order, glyphs, advances, cmap, metrics)


def assemble(style, family, source, order, glyphs, advances, cmap, metrics):
    upem = source.font["head"].unitsPerEm
    fb = FontBuilder(upem, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap(cmap)
    fb.setupGlyf(glyphs)
    glyf = fb.font["glyf"]
    hmtx = {}
    for name in order:
        g = glyf[name]
        g.recalcBounds(glyf)
        hmtx[name] = (advances[name], g.xMin if g.numberOfContours else 0)
    fb.setupHorizontalMetrics(hmtx)

    ascent, descent = metrics
    fb.setupHorizontalHeader(ascent=ascent, descent=-descent, lineGap=0)

    src_names = source.font["name"]
    copyright_ = src_names.getDebugName(0) or ""
    designer = src_names.getDebugName(9) or ""
    source_name = "%s %s" % (src_names.getDebugName(1), src_names.getDebugName(2))
    ps_name = "%s-%s" % (family, style)
    fb.setupNameTable({
        "copyright": copyright_ + "\nModified by the Pexira! developers: " + family
                     + " is " + source_name + " re-encoded for ML-TT glyph codes.",
        "familyName": family,
        "styleName": style,
        "uniqueFontIdentifier": "%s;%s" % (ps_name, VERSION),
        "fullName": family if style == "Regular" else "%s %s" % (family, style),
        "version": "Version %s; from %s %s" % (VERSION, source_name,
                                              src_names.getDebugName(5) or ""),
        "psName": ps_name,
        "designer": designer,
        "licenseDescription": "This Font Software is licensed under the SIL Open Font "
                              "License, Version 1.1.",
        "licenseInfoURL": "https://openfontlicense.org",
    }, mac=False)

    bold = style == "Bold"
    src_os2 = source.font["OS/2"]
    fb.setupOS2(
        usWeightClass=WEIGHTS.get(style, 400),
        fsType=0,
        fsSelection=0x20 if bold else 0x40,
        sTypoAscender=ascent, sTypoDescender=-descent, sTypoLineGap=0,
        usWinAscent=ascent, usWinDescent=descent,
        sxHeight=getattr(src_os2, "sxHeight", 0), sCapHeight=getattr(src_os2, "sCapHeight", 0),
        achVendID="PXRA",
        ulCodePageRange1=1,  # Latin 1: the font is reached through Windows-1252 characters
        ulCodePageRange2=0,
    )
    fb.setupPost(keepGlyphNames=True)
    fb.setupMaxp()
    head = fb.font["head"]
    head.created = head.modified = TIMESTAMP
    head.fontRevision = float(VERSION)
    head.macStyle = 1 if bold else 0
    head.flags = source.font["head"].flags
    fb.font["OS/2"].recalcUnicodeRanges(fb.font)
    fb.font["OS/2"].recalcAvgCharWidth(fb.font)
    return fb.font


def main(argv):
    parser = argparse.ArgumentParser(description="Build the ML-TT display font.")
    parser.add_argument("--table", required=True, help="code table (mltt-glyphs.txt)")
    parser.add_argument("--family", required=True)
    parser.add_argument("--face", action="append", required=True, metavar="STYLE=FONT",
                        help="a face of the family and the Unicode font it is made from; "
                             "the first is the regular face")
    parser.add_argument("--fallback", help="font that supplies glyphs the source lacks")
    parser.add_argument("--hb-shape", default="hb-shape")
    parser.add_argument("-o", "--output", required=True)
    args = parser.parse_args(argv)

    try:
        table = read_table(args.table)
        faces = []
        for spec in args.face:
            style, sep, path = spec.partition("=")
            if not sep or not style or not path:
                raise BuildError("--face wants STYLE=FONT, not " + spec)
            faces.append((style, Source(path, args.hb_shape)))
        fallback = Source(args.fallback, args.hb_shape) if args.fallback else None

        # One line height for the whole family, so that bold words do not move lines.
        ascent = max(max(s.font["hhea"].ascent, s.font["OS/2"].usWinAscent) for _, s in faces)
        descent = max(max(-s.font["hhea"].descent, s.font["OS/2"].usWinDescent)
                      for _, s in faces)
        fonts = [build_face(style, src, fallback, table, args.family, (ascent, descent))
                 for style, src in faces]
    except (BuildError, OSError) as e:
        print("build_font: %s" % e, file=sys.stderr)
        return 1

    # Written aside and renamed, so a failed build never leaves a half-written font.
    temporary = args.output + ".part"
    if len(fonts) == 1:
        fonts[0].save(temporary)
    else:
        collection = TTCollection()
        collection.fonts = fonts
        collection.save(temporary)
    os.replace(temporary, args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
