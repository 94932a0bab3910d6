# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: Brevanta developers

"""Shared by the generators of tolvex/data: reading WordNet's verbs and the
hand-kept override files, writing "[name]" word lists."""
import os
import re

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'data')

WORDNET_NOTICE = """\
# WordNet 3.0 (Debian package wordnet-base, /usr/share/wordnet): Copyright
# 2006 by Princeton University. All rights reserved. Used under the WordNet 3.0
# licence: permission to use, copy, modify and distribute this database for
# any purpose and without fee or royalty, with this notice kept. THE DATABASE
# IS PROVIDED "AS IS" AND PRINCETON UNIVERSITY MAKES NO REPRESENTATIONS OR
# WARRANTIES, EXPRESS OR IMPLIED. The name of Princeton University may not be
# used in advertising or publicity about it.
"""


def wordnet_words(wordnet, part, pattern=r'^[a-z]+$'):
    """The lemmas of one WordNet index (verb, noun, adj, adv) that match."""
    words = []
    with open(os.path.join(wordnet, 'index.' + part), encoding='latin-1') as f:
        for line in f:
            if line.startswith(' '):
                continue
            w = line.split()[0]
            if re.match(pattern, w):
                words.append(w)
    return words


def read_sections(path):
    """A hand-kept file of "[name]" sections of words; "#" starts a comment."""
    lists = {}
    current = None
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.split('#', 1)[0].strip()
            if line.startswith('['):
                current = lists.setdefault(line.strip('[]'), set())
            elif line:
                current.update(line.split())
    return lists


def write_lists(path, header, lists):
    """header: comment lines; lists: (name, words) pairs, written sorted."""
    with open(path, 'w', encoding='utf-8') as out:
        out.write(header)
        for name, words in lists:
            out.write('\n[%s]\n' % name)
            line = ''
            for w in sorted(words):
                if len(line) + len(w) + 1 > 99:
                    out.write(line + '\n')
                    line = ''
                line = w if not line else line + ' ' + w
            if line:
                out.write(line + '\n')
