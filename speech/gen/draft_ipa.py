#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

"""Drafts speech/data/irregular_verbs_ipa.tsv from espeak-ng's transcriptions.

Only a draft: espeak-ng guesses homographs from spelling alone (read, wound,
lead, tear), marks stress before the vowel instead of before the syllable and
uses its own symbols. Every line of the committed file was reviewed by hand
against this draft; run it again only to start a review of new verbs.

  build/bin/brevanta-conjugate --irregular --tsv | speech/gen/draft_ipa.py > /tmp/draft.tsv

Input: the irregular verbs table (infinitive, past, past_participle, ...).
Output: the data file's columns; the American columns hold the draft's
American reading where it differs from the British one after notation, "-"
otherwise.

Sources: espeak-ng 1.51 (Debian package espeak-ng, GPL-3.0-or-later; its
en-gb and en-us pronunciation rules and dictionaries, espeak-ng-data). The
transcriptions it prints are facts about pronunciation, reviewed and corrected
by hand; no part of espeak-ng is copied into the program.
"""
import re
import subprocess
import sys

VOWELS = "aeiouæɑɒɔəɜɪʊʌɐɛɚɝᵻ"


def espeak(word, voice):
    out = subprocess.run(["espeak-ng", "-q", "--ipa", "-v", voice, word],
                         check=True, capture_output=True, text=True).stdout
    return out.strip().replace("\n", " ")


def british(ipa):
    ipa = ipa.replace("ɹ", "r").replace("ɛ", "e").replace("ᵻ", "ɪ").replace("iə", "ɪə")
    ipa = re.sub(r"a(?![ɪʊ])", "æ", ipa)
    ipa = ipa.replace("ɐ", "ə")
    return ipa


def american(ipa):
    ipa = ipa.replace("ɹ", "r").replace("ɛ", "e").replace("ᵻ", "ɪ").replace("ɾ", "t")
    ipa = ipa.replace("oːr", "ɔːr").replace("ɜːr", "ɝː").replace("ɜː", "ɝː").replace("ɐ", "ə")
    return ipa


def syllables(ipa):
    return len(re.findall("[" + VOWELS + "]+", ipa))


def tidy(ipa):
    # One syllable takes no stress mark.
    if syllables(ipa) <= 1:
        ipa = ipa.replace("ˈ", "").replace("ˌ", "")
    return ipa


def transcribe(form, voice, convert):
    return "/".join(tidy(convert(espeak(w, voice))) for w in form.split("/"))


def main():
    print("infinitive\tpast\tpast_participle\tgb_infinitive\tgb_past\tgb_past_participle"
          "\tus_infinitive\tus_past\tus_past_participle")
    for n, line in enumerate(sys.stdin):
        cols = line.rstrip("\n").split("\t")
        if n == 0 or len(cols) < 3:
            continue
        forms = cols[:3]
        gb = [transcribe(f, "en-gb", british) for f in forms]
        us = [transcribe(f, "en-us", american) for f in forms]
        us = [u if u != g else "-" for g, u in zip(gb, us)]
        print("\t".join(forms + gb + us))


if __name__ == "__main__":
    main()
