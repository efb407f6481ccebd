#!/usr/bin/env python3
"""Running Malayalam text for the benchmarks, made reproducibly from the
Malayalam spelling dictionary (package hunspell-ml): paragraphs of sentences,
one paragraph a line, with the common short words of prose among the
dictionary's, English names, numbers and punctuation, quotations and
parentheses, chillus written both as consonant + virama + joiner and as the
atomic characters.

    prose.py SIZE OUT [--seed N]    writes at least SIZE bytes of UTF-8 to OUT
    prose.py --stats FILE           counts the clusters of the text in FILE
"""
import random
import sys

DICTIONARIES = ("/usr/share/hunspell/ml_IN.dic", "/usr/share/myspell/dicts/ml_IN.dic")

# Frequent words of Malayalam prose: particles, pronouns, forms of "be",
# "do", "say", "come", "go", postpositions. The dictionary holds them too,
# but among 140,000 words a uniform pick would almost never meet them.
COMMON = ("ഒരു ഈ ആ അത് ഇത് അവൻ അവൾ അവർ ഞാൻ നമ്മൾ നിങ്ങൾ എന്ന് എന്ന എന്നും ആണ് ആയിരുന്നു ഉണ്ട് ഉണ്ടായിരുന്നു "
          "ഇല്ല അല്ല ചെയ്തു ചെയ്യുന്നു ചെയ്യും പറഞ്ഞു പറയുന്നു വന്നു പോയി കൊണ്ട് വേണ്ടി കൂടി മാത്രം "
          "പിന്നീട് ശേഷം മുമ്പ് കേരളത്തിൽ സർക്കാർ വർഷം കഴിഞ്ഞ പുതിയ എല്ലാ മറ്റ് വലിയ ചെറിയ ഇന്ത്യയിൽ "
          "സംസ്ഥാന ജനങ്ങൾ കുട്ടികൾ സ്കൂളിൽ പ്രവർത്തനം നടന്നു നടത്തി ആദ്യ രണ്ടാം സമയം ദിവസം കാര്യം "
          "ഇപ്പോൾ അന്ന് എന്നാൽ കാരണം പക്ഷേ തന്നെ വീണ്ടും ഏറെ നിന്ന് വരെ").split()
# Names and words of English that news prose carries.
ENGLISH = ("Kerala Kochi Thiruvananthapuram Delhi India Monday June PTI IT COVID-19 GST WhatsApp Facebook "
           "Google UNESCO ISRO KSRTC BJP CPI(M) Congress University FIFA Oscar Nobel smart phone online").split()
ENDINGS = (".", ".", ".", ".", "?", "!")

# Chillus as consonant + virama + ZERO WIDTH JOINER and as atomic characters.
CHILLUS = {"ണ്\u200d": "ൺ", "ന്\u200d": "ൻ", "ര്\u200d": "ർ", "ല്\u200d": "ൽ", "ള്\u200d": "ൾ"}


def dictionary_words():
    for path in DICTIONARIES:
        try:
            with open(path, encoding="utf-8") as f:
                next(f)  # the word count
                return [w for w in (line.split("/", 1)[0].strip() for line in f) if w]
        except FileNotFoundError:
            continue
    sys.exit("prose.py: the Malayalam spelling dictionary (package hunspell-ml) is not installed")


def with_joined_chillus(text):
    for joined, atomic in CHILLUS.items():
        text = text.replace(atomic, joined)
    return text


def with_atomic_chillus(text):
    for joined, atomic in CHILLUS.items():
        text = text.replace(joined, atomic)
    return text


class Prose:
    def __init__(self, seed):
        self.rng = random.Random(seed)
        words = dictionary_words()
        # Prose words are shorter than a dictionary's average: words of up
        # to 14 code points, the shorter ones more often, with a Zipf-like
        # rank, so that some recur as they do in text.
        short = [w for w in words if len(w) <= 14]
        self.rng.shuffle(short)
        self.vocabulary = short[:20000]
        total = 0.0
        self.cumulative = []
        for rank in range(len(self.vocabulary)):
            total += 1.0 / (rank + 10)
            self.cumulative.append(total)

    def word(self):
        r = self.rng.random()
        if r < 0.30:
            return self.rng.choice(COMMON)
        if r < 0.35:
            return self.rng.choice(ENGLISH) if self.rng.random() < 0.8 else str(self.rng.randint(2, 2030))
        return self.rng.choices(self.vocabulary, cum_weights=self.cumulative)[0]

    def sentence(self):
        words = [self.word() for _ in range(self.rng.randint(5, 15))]
        for i in range(1, len(words) - 1):
            if self.rng.random() < 0.07:
                words[i] += ","
        if self.rng.random() < 0.08:
            i = self.rng.randrange(len(words))
            words[i] = '"' + words[i]
            words[min(len(words) - 1, i + self.rng.randint(0, 3))] += '"'
        if self.rng.random() < 0.05:
            i = self.rng.randrange(len(words))
            words[i] = "(" + words[i] + ")"
        return " ".join(words) + self.rng.choice(ENDINGS)

    def paragraph(self):
        text = " ".join(self.sentence() for _ in range(self.rng.randint(3, 8)))
        # Half the paragraphs with atomic chillus, as newer text writes them.
        return with_atomic_chillus(text) if self.rng.random() < 0.5 else with_joined_chillus(text)


def write(size, out, seed):
    prose = Prose(seed)
    written = 0
    with open(out, "w", encoding="utf-8", newline="\n") as f:
        while written < size:
            line = prose.paragraph() + "\n"
            f.write(line)
            written += len(line.encode())


def stats(path):
    """Per 1000 characters of the text: viramas, chillus, pre-base vowel signs
    (E, EE, AI and the left part of O, OO), reph (RA + virama before a
    consonant), RA signs (consonant + virama + RA, drawn in front of the
    consonant) and Latin letters."""
    text = open(path, encoding="utf-8").read()
    n = len(text)
    consonant = lambda c: "\u0d15" <= c <= "\u0d39"
    virama = text.count("\u0d4d")
    chillus = sum(text.count(c) for c in CHILLUS.values()) + text.count("\u0d4d\u200d")
    prebase = sum(text.count(c) for c in "\u0d46\u0d47\u0d48\u0d4a\u0d4b")
    reph = sum(1 for i in range(n - 2) if text[i] == "\u0d30" and text[i + 1] == "\u0d4d" and consonant(text[i + 2]))
    rasign = sum(1 for i in range(1, n - 1) if consonant(text[i - 1]) and text[i] == "\u0d4d" and text[i + 1] == "\u0d30")
    latin = sum(1 for c in text if c.isascii() and c.isalpha())
    per = lambda k: 1000.0 * k / max(n, 1)
    return ("per 1000 characters: %.0f viramas, %.0f chillus, %.0f pre-base vowel signs, %.1f reph, %.0f RA signs; "
            "%.0f Latin letters" % (per(virama), per(chillus), per(prebase), per(reph), per(rasign), per(latin)))


def main(argv):
    if len(argv) == 3 and argv[1] == "--stats":
        print(stats(argv[2]))
        return
    seed = 17
    if len(argv) == 5 and argv[3] == "--seed":
        seed = int(argv[4])
        argv = argv[:3]
    if len(argv) != 3:
        sys.exit(__doc__)
    write(int(argv[1]), argv[2], seed)


if __name__ == "__main__":
    main(sys.argv)
