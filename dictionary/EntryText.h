// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Entries as plain text: the command line's readable blocks and its table
// lines ("query TAB lemma TAB direction TAB headword TAB translation").

#include "DictEntry.h"
#include "VerbSeam.h"

#include <string>

namespace dict {

// "jít; jet [hovorově] (čeho)": a sense with its labels and note.
std::string SenseText(const Sense& sense);
// The irregular forms of an English entry's headword: "woman — women" for a
// noun with an irregular plural (data/irregular_forms.txt), "go — went,
// gone" for an irregular verb (the verb seam); both, apart by "; ", for a
// word that is both; empty otherwise.
std::string IrregularFormsText(const Found& found, const VerbSeam& verbs);
// The readable block of one found entry, ending with a newline.
std::string ReadableEntry(const Found& found);
std::string TsvHeader();
// One line per sense, each ending with a newline.
std::string TsvLines(const Found& found);

} // namespace dict
