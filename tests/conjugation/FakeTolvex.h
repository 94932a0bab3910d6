// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// A test double of the verb library: answers from a script the test sets and
// records every request, so tests see exactly what the wrappers and the
// composition ask and pass.
#pragma once

#include "TolvexLibrary.h"

#include <map>
#include <string>
#include <vector>

struct FakeTolvex {
    struct Call {
        std::string operation;
        std::string verb;
        int tense = 0;
        const char** outputs[3] = {};
    };

    int verbClass = 0;
    const char* prefix = nullptr;
    const char* stem = nullptr;
    // FindBaseVerb's answer for every text (nullptr = a null pointer).
    const char* base = "";
    int formKind = 0;
    // Answers by operation name: up to three texts (nullptr = a null pointer).
    std::map<std::string, std::vector<const char*>> answers;
    // Answers of the tense operations by code; missing codes answer nulls.
    std::map<int, std::vector<const char*>> tenses;
    std::vector<Call> calls;

    // Installs the double as the table the wrappers call through; the previous
    // table comes back when the double goes.
    FakeTolvex();
    ~FakeTolvex();

    std::vector<std::string> Operations() const;

private:
    TolvexApi saved_;
};
