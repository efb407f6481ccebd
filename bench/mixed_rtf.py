#!/usr/bin/python3
"""Writes an RTF document of about SIZE characters of text: runs of Malayalam
glyph codes and of English words, some bold, italic or coloured, in
paragraphs of a few hundred characters (the window benchmarks' document).
    mixed_rtf.py SIZE OUT"""
import random
import sys

WORDS = ["the ", "quick ", "brown ", "fox ", "jumps ", "over ", "a ", "lazy ", "dog, ", "and ", "then ", "sleeps. "]


def code(c):
    return "\\'%02x" % c if c >= 0x80 or chr(c) in "\\{}" else chr(c)


def main():
    size, out = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(17)
    parts = ["{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil ML-Pexira;}{\\f1\\froman Times New Roman;}}"
             "{\\colortbl ;\\red192\\green0\\blue0;}\n"]
    chars = paragraph = 0
    while chars < size:
        malayalam = rng.randrange(2) == 1
        head = "\\plain\\f%d\\fs24" % (0 if malayalam else 1)
        head += "\\b" if rng.randrange(5) == 0 else ""
        head += "\\i" if rng.randrange(7) == 0 else ""
        head += "\\cf1" if rng.randrange(9) == 0 else ""
        length = 20 + rng.randrange(120)
        run = []
        n = 0
        while n < length:
            if malayalam:
                run.append(" " if rng.randrange(6) == 0 else code(0x41 + rng.randrange(0xEE - 0x41)))
                n += 1
            else:
                word = WORDS[rng.randrange(len(WORDS))]
                run.append(word)
                n += len(word)
        parts.append(head + " " + "".join(run))
        chars += n
        paragraph += n
        if paragraph > 400:
            parts.append("\\par\n")
            chars += 2
            paragraph = 0
    parts.append("}\n")
    with open(out, "w", encoding="latin-1") as f:
        f.write("".join(parts))


main()
