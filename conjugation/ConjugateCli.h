// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// brevanta-conjugate: the conjugation page's results on the command line, as
// text. No Qt.
#pragma once

#include "Conjugation.h"

#include <string>
#include <vector>

struct CliOptions {
    bool tsv = false;
    bool irregular = false;
    bool help = false;
    bool version = false;
    std::string badOption; // set when an argument is not an option we know
    std::vector<std::string> verbs;
};

CliOptions ParseCliArguments(const std::vector<std::string>& arguments); // without the program name
std::string CliUsage();

// The --tsv header and one line (with its line end) per conjugation: the
// columns of the page's fields, then the base verb of a recognised form.
std::string TsvHeader();
void AppendTsvLine(std::string& out, const Conjugation& c);
// The readable Czech block of one conjugation.
void AppendReadableBlock(std::string& out, const Conjugation& c);

// The irregular verbs table from the library, as TSV with a header or as
// aligned columns.
std::string IrregularTable(bool tsv);
