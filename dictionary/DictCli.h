// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// brevanta-dict: the dictionary on the command line. Plain C++, so that it is
// testable without a process.

#include "Dictionary.h"

#include <cstdio>
#include <string>
#include <vector>

namespace dict {

struct DictCliOptions {
    bool tsv = false;
    bool help = false;
    bool version = false;
    std::string badOption;
    std::vector<std::string> words;
};

DictCliOptions ParseDictCliArguments(const std::vector<std::string>& arguments);
std::string DictCliUsage();

// Looks up each word (or each line of input when there are none) and
// writes the entries to out, errors to err. Returns the exit status: 0 when
// every word was found, 1 when one was not or the data is missing or damaged.
int RunDictCli(Dictionary& dictionary, const DictCliOptions& options, std::FILE* in, std::FILE* out,
               std::FILE* err);

} // namespace dict
