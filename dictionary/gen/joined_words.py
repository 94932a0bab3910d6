#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

"""Candidates for the [joined] section of dictionary/data/sense_cleaning.txt:
words of the FreeDict senses that lost the space between two words
("humanbeing", "atpresent", "nadně").

  dictionary/gen/joined_words.py [TOP]

prints "count language joined | first second" for every candidate, where

  - English (the senses of ces-eng): the word is no word of
    dictionary/data/english_frequency.txt, of wamerican-huge or
    wbritish-huge, nor any word of an eng-ces headword, and it splits one
    way only into two words both among the TOP (3,000) most frequent;
  - Czech (the senses of eng-ces): the word splits so into two forms of
    dictionary/data/czech_frequency.txt and Hunspell (hunspell-cs, through
    the hunspell command) does not know it.

The output is review material: a reviewer copies the real losses of a space
into the data file (most Czech candidates are misspellings, not joins), and
adds the words no list knows that the rule misses (three words run
together) from the list printed with --unknown.
"""

import gzip
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(HERE), "data")
DICTD = "/usr/share/dictd"
WORD_LISTS = ["/usr/share/dict/american-english-huge", "/usr/share/dict/british-english-huge"]
B64 = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"


def number(text):
    value = 0
    for c in text:
        value = value * 64 + B64.index(c)
    return value


def records(name):
    """(index key, record text) of a dictd dictionary"""
    text = gzip.open(os.path.join(DICTD, name + ".dict.dz")).read()
    out = []
    with open(os.path.join(DICTD, name + ".index"), encoding="utf-8") as index:
        for line in index:
            parts = line.rstrip("\n").split("\t")
            if len(parts) < 3 or parts[0].startswith("00database"):
                continue
            start, length = number(parts[1]), number(parts[2])
            out.append((parts[0], text[start:start + length].decode("utf-8", "replace")))
    return out


def frequency_list(name):
    with open(os.path.join(DATA, name), encoding="utf-8") as f:
        words = [line.split()[0] for line in f if line.strip() and not line.startswith("#")]
    return {w: i for i, w in enumerate(words)}


def senses(record):
    return record.split("\n")[1:]


def splits(word, rank, top):
    return [(word[:i], word[i:]) for i in range(2, len(word) - 1)
            if rank.get(word[:i], top) < top and rank.get(word[i:], top) < top]


def main():
    unknown_only = "--unknown" in sys.argv
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    top = int(args[0]) if args else 3000
    english = frequency_list("english_frequency.txt")
    czech = frequency_list("czech_frequency.txt")
    known = set(english)
    for path in WORD_LISTS:
        with open(path, encoding="utf-8", errors="replace") as f:
            known |= {line.strip().lower() for line in f}
    eng_ces = records("freedict-eng-ces")
    ces_eng = records("freedict-ces-eng")
    for _, text in eng_ces:
        known |= set(re.findall(r"[a-z]+", text.split("\n")[0].lower()))

    found = {}
    for _, text in ces_eng:
        for line in senses(text):
            for word in re.findall(r"[A-Za-z]+", line):
                word = word.lower()
                if word in known:
                    continue
                if unknown_only:
                    found[("en", word, "")] = found.get(("en", word, ""), 0) + 1
                    continue
                ways = splits(word, english, top)
                if len(ways) == 1:
                    key = ("en", word, " ".join(ways[0]))
                    found[key] = found.get(key, 0) + 1

    if not unknown_only:
        counts = {}
        for _, text in eng_ces:
            for line in senses(text):
                for word in re.findall(r"\w+", line.lower()):
                    counts[word] = counts.get(word, 0) + 1
        candidates = {w: splits(w, czech, top) for w in counts if len(w) >= 5 and w not in czech}
        candidates = {w: s for w, s in candidates.items() if len(s) == 1}
        result = subprocess.run(["hunspell", "-d", "cs_CZ", "-l"], input="\n".join(candidates),
                                capture_output=True, text=True, check=True)
        for word in sorted(set(result.stdout.split())):
            found[("cs", word, " ".join(candidates[word][0]))] = counts[word]

    for (language, word, parts), count in sorted(found.items()):
        print(count, language, word, "|", parts)


if __name__ == "__main__":
    main()
