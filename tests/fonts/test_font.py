#!/usr/bin/python3
"""Checks of the built display font, and of the build script on small fixtures.

  test_font.py --font ML-Pexira.ttc --table mltt-glyphs.txt --licence ML-Pexira-OFL.txt \
      --source Regular=Rachana-Regular.ttf --source Bold=Rachana-Bold.ttf \
      --fallback Meera-Regular.ttf --python /usr/bin/python3 --build ARGS...

--build takes the rest of the line: the build script and the arguments it was run
with, less the output.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import unittest

from fontTools.pens.boundsPen import BoundsPen
from fontTools.pens.recordingPen import DecomposingRecordingPen
from fontTools.ttLib import TTFont
from fontTools.ttLib.ttCollection import TTCollection

ARGS = None
PRIVATE_SOFT_HYPHEN = 0xF0AD


def char_of_code(code):
    try:
        return bytes([code]).decode("cp1252")
    except UnicodeDecodeError:
        return chr(code)


def listed_codes(path):
    codes = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            fields = line.split("#", 1)[0].split()
            if fields:
                codes.append(int(fields[0], 16))
    return codes


def load_faces(path):
    with open(path, "rb") as f:
        tag = f.read(4)
    if tag == b"ttcf":
        return list(TTCollection(path).fonts)
    return [TTFont(path)]


class Face:
    """A font and the outlines of its glyphs, contours as point lists."""

    def __init__(self, font):
        self.font = font
        self.cmap = font.getBestCmap()
        self.glyphs = font.getGlyphSet()

    def glyph_of(self, char):
        return self.cmap.get(char)

    def bounds(self, name):
        pen = BoundsPen(self.glyphs)
        self.glyphs[name].draw(pen)
        return pen.bounds

    def advance(self, name):
        return self.font["hmtx"][name][0]

    def contours(self, name, relative=True):
        """Each contour as a tuple of its points. Relative contours are moved so that the
        first point is at 0,0: the same shape anywhere in a glyph gives the same tuple."""
        pen = DecomposingRecordingPen(self.glyphs)
        self.glyphs[name].draw(pen)
        result, current = [], []
        for op, points in pen.value:
            if op == "moveTo":
                current = [points[0]]
            elif op in ("lineTo", "qCurveTo", "curveTo"):
                current.extend(p for p in points if p is not None)
            elif op in ("closePath", "endPath"):
                if current:
                    x0, y0 = current[0] if relative else (0, 0)
                    result.append(tuple((round(x - x0), round(y - y0)) for x, y in current))
                current = []
        return result

    def outline(self, name):
        """The glyph's contours where they stand."""
        return sorted(self.contours(name, relative=False))


def contains(outer_contours, inner_contours):
    """Whether every contour of one glyph turns up in another."""
    pool = list(outer_contours)
    for c in inner_contours:
        if c not in pool:
            return False
        pool.remove(c)
    return True


def styles():
    return [s.partition("=")[0] for s in ARGS.source]


class BuiltFontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.faces = [Face(f) for f in load_faces(ARGS.font)]
        cls.sources = {style: Face(TTFont(path)) for style, _, path in
                       (s.partition("=") for s in ARGS.source)}
        cls.codes = listed_codes(ARGS.table)

    def faces_with_sources(self):
        for face, style in zip(self.faces, styles()):
            yield style, face, self.sources[style]

    def test_one_face_per_source_named_ML_Pexira(self):
        self.assertEqual(len(self.faces), len(ARGS.source))
        for style, face, _ in self.faces_with_sources():
            name = face.font["name"]
            self.assertEqual(name.getDebugName(1), "ML-Pexira")
            self.assertTrue(name.getDebugName(1).upper().startswith("ML-"))
            self.assertEqual(name.getDebugName(2), style)
            bold = style == "Bold"
            self.assertEqual(face.font["OS/2"].usWeightClass, 700 if bold else 400)
            self.assertEqual(bool(face.font["head"].macStyle & 1), bold)
            self.assertEqual(bool(face.font["OS/2"].fsSelection & 0x20), bold)

    def test_every_listed_code_has_ink_at_its_windows_1252_character(self):
        for style, face, _ in self.faces_with_sources():
            for code in self.codes + list(range(0x21, 0x41)) + [0x7E]:
                if code == 0x2D:
                    continue
                with self.subTest(style=style, code="%02X" % code):
                    name = face.glyph_of(ord(char_of_code(code)))
                    self.assertIsNotNone(name, "not in the cmap")
                    self.assertIsNotNone(face.bounds(name), "blank glyph")
                    self.assertGreater(face.advance(name), 0)

    def test_codes_above_0x7F_are_not_reached_at_their_byte_value(self):
        # 0x82 is U+201A; U+0082 is a control character no text of ours holds.
        for style, face, _ in self.faces_with_sources():
            with self.subTest(style=style):
                self.assertIsNotNone(face.glyph_of(0x201A))
                self.assertIsNotNone(face.glyph_of(0x0152))   # 0x8C
                self.assertIsNone(face.glyph_of(0x0082))
                self.assertIsNone(face.glyph_of(0x008C))

    def test_hyphenation_mark_is_blank_and_zero_width_text_hyphen_shows(self):
        for style, face, _ in self.faces_with_sources():
            with self.subTest(style=style):
                mark = face.glyph_of(0x2D)
                self.assertIsNotNone(mark)
                self.assertIsNone(face.bounds(mark))
                self.assertEqual(face.advance(mark), 0)
                hyphen = face.glyph_of(0xFE)
                self.assertIsNotNone(face.bounds(hyphen))
                self.assertGreater(face.advance(hyphen), 0)

    def test_0xAD_is_also_at_the_editors_stand_in(self):
        for style, face, _ in self.faces_with_sources():
            with self.subTest(style=style):
                self.assertIsNotNone(face.glyph_of(0xAD))
                self.assertEqual(face.glyph_of(PRIVATE_SOFT_HYPHEN), face.glyph_of(0xAD))

    def test_space_digits_and_punctuation_are_the_sources_latin(self):
        for style, face, source in self.faces_with_sources():
            for code in list(range(0x20, 0x41)) + [0x7E]:
                if code == 0x2D:
                    continue
                with self.subTest(style=style, code="%02X" % code):
                    ours, theirs = face.glyph_of(code), source.glyph_of(code)
                    self.assertEqual(face.advance(ours), source.advance(theirs))
                    self.assertEqual(face.outline(ours), source.outline(theirs))

    def test_lone_signs_leave_out_the_dotted_circle(self):
        for style, face, source in self.faces_with_sources():
            self.assertIsNone(face.glyph_of(0x25CC))
            circle = source.contours(source.glyph_of(0x25CC))
            for code in self.codes:
                name = face.glyph_of(ord(char_of_code(code)))
                with self.subTest(style=style, code="%02X" % code):
                    self.assertFalse(contains(face.contours(name), circle))

    def test_consonant_signs_are_their_own_forms_not_chandrakala_and_consonant(self):
        # code: the consonant the sign stands for (YA, VA, RA)
        signs = {"y": 0x0D2F, "z": 0x0D35, "{": 0x0D30, "|": 0x0D2F, "}": 0x0D2F}
        for style, face, source in self.faces_with_sources():
            chandrakala = face.contours(face.glyph_of(ord("v")))
            for sign, consonant in signs.items():
                with self.subTest(style=style, sign=sign):
                    drawn = face.contours(face.glyph_of(ord(sign)))
                    self.assertFalse(contains(drawn, chandrakala))
                    self.assertFalse(contains(drawn, source.contours(source.glyph_of(consonant))))
                    self.assertLess(face.advance(face.glyph_of(ord(sign))),
                                    source.advance(source.glyph_of(consonant)))

    def test_chandrakala_sits_over_the_end_of_the_consonant_before_it(self):
        for style, face, _ in self.faces_with_sources():
            for consonant in "IWXZ\\a":  # KA NNA TA DA NA MA
                with self.subTest(style=style, consonant=consonant):
                    base = face.glyph_of(ord(consonant))
                    mark = face.bounds(face.glyph_of(ord("v")))
                    # The chandrakala starts left of the consonant's right edge.
                    self.assertLess(face.advance(base) + mark[0], face.bounds(base)[2])

    def test_licence_ships_beside_the_font_naming_the_sources(self):
        self.assertEqual(os.path.dirname(os.path.abspath(ARGS.licence)),
                         os.path.dirname(os.path.abspath(ARGS.font)))
        with open(ARGS.licence, encoding="utf-8") as f:
            text = " ".join(f.read().split())
        self.assertIn("SIL Open Font License, Version 1.1", text)
        self.assertIn("ML-Pexira", text)
        named = dict(self.sources, fallback=Face(TTFont(ARGS.fallback)))
        for style, source in named.items():
            with self.subTest(source=style):
                notice = " ".join(source.font["name"].getDebugName(0).split())
                self.assertIn(notice, text)
                self.assertIn(source.font["name"].getDebugName(1), text)

    def test_rebuild_gives_the_same_bytes(self):
        with tempfile.TemporaryDirectory() as folder:
            again = os.path.join(folder, "again.ttc")
            subprocess.run([ARGS.python] + ARGS.build + ["-o", again], check=True)
            with open(again, "rb") as a, open(ARGS.font, "rb") as b:
                self.assertTrue(a.read() == b.read(), "rebuilt font differs")


class BuildScriptTest(unittest.TestCase):
    """The build script on one-row tables: glyph sources and failures."""

    def run_build(self, table_text, fallback):
        script = next(a for a in ARGS.build if a.endswith("build_font.py"))
        regular = ARGS.source[0].partition("=")[2]
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        table = os.path.join(folder.name, "table.txt")
        with open(table, "w", encoding="utf-8") as f:
            f.write(table_text)
        out = os.path.join(folder.name, "out.ttf")
        command = [ARGS.python, script, "--table", table, "--family", "ML-Test",
                   "--face", "Regular=" + regular, "--hb-shape", ARGS.hb_shape, "-o", out]
        if fallback:
            command += ["--fallback", ARGS.fallback]
        done = subprocess.run(command, capture_output=True, text=True)
        return done, out

    def test_glyph_the_source_lacks_comes_from_the_fallback(self):
        # U+2044 FRACTION SLASH is in Meera, not in Rachana.
        done, out = self.run_build("41 2044\n", fallback=True)
        self.assertEqual(done.returncode, 0, done.stderr)
        face, meera = Face(TTFont(out)), Face(TTFont(ARGS.fallback))
        self.assertEqual(face.outline(face.glyph_of(ord("A"))),
                         meera.outline(meera.glyph_of(0x2044)))

    def test_failures_exit_non_zero_and_write_nothing(self):
        cases = [
            ("no font has it", "41 2044\n", False, "41"),
            ("reading not hex", "41 0D0G\n", True, "table.txt:1"),
            ("no reading", "41\n", True, "table.txt:1"),
            ("code listed twice", "41 0D05\n41 0D06\n", True, "twice"),
            ("code beyond a byte", "141 0D05\n", True, "table.txt:1"),
        ]
        for label, table, fallback, message in cases:
            with self.subTest(label):
                done, out = self.run_build(table, fallback)
                self.assertNotEqual(done.returncode, 0)
                self.assertIn(message, done.stderr)
                self.assertNotIn("Traceback", done.stderr)
                self.assertFalse(os.path.exists(out))
                self.assertFalse(os.path.exists(out + ".part"))


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--font", required=True)
    parser.add_argument("--table", required=True)
    parser.add_argument("--licence", required=True)
    parser.add_argument("--source", action="append", required=True, metavar="STYLE=FONT")
    parser.add_argument("--fallback", required=True)
    parser.add_argument("--python", default=sys.executable)
    parser.add_argument("--hb-shape", default="hb-shape")
    parser.add_argument("--build", nargs=argparse.REMAINDER, required=True)
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
