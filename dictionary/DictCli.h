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

// Looks up each word (or each line read from the descriptor in when there
// are none, answered one by one as they come) and writes the entries to the
// descriptor out, errors to err. A line holding a NUL byte, invalid UTF-8 or
// more than 255 characters is not looked up but named on err. Returns the
// exit status: 0 when every word was found, 1 when one was not or was
// refused, the data is missing or damaged, or the input cannot be read or
// the output written.
int RunDictCli(Dictionary& dictionary, const DictCliOptions& options, int in, int out,
               std::FILE* err);

} // namespace dict
