// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The command-line conjugator's work on many verbs: a batch of inputs is
// shared out among threads, each conjugating its own run of lines into text
// of its own, and the texts and messages are put back together in the order
// of the input, so the output is the same whatever the number of threads.
#pragma once

#include "Conjugation.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// An input as messages name it ("řádek 3: "); put into words only when a
// message needs it, not for each of thousands of lines.
struct InputPlace {
    const char* kind; // kLinePlace or kArgumentPlace
    std::size_t number;

    std::string text() const;
};

inline constexpr const char* kLinePlace = "řádek ";
inline constexpr const char* kArgumentPlace = "argument ";

// "brevanta-conjugate: řádek 3: message" and its line end.
std::string CliMessage(std::string_view place, std::string_view message);

struct BatchInput {
    std::string text;
    InputPlace place{kLinePlace, 0};
    bool cutBefore = false;         // the reader already cut the text to 255 characters
    const char* refusal = nullptr;  // set: refused unread (a NUL byte, broken UTF-8)
};

// What became of a batch's inputs besides their text.
struct BatchReport {
    std::string errors; // messages, for standard error
    std::size_t inputs = 0;
    std::size_t refused = 0;
};

class BatchConjugator {
public:
    // threads: at most this many at once, the calling one included.
    BatchConjugator(bool tsv, unsigned threads);

    // Conjugates the inputs and appends their TSV lines or readable blocks
    // to out and their messages and counts to report, in the inputs' order.
    void run(const std::vector<BatchInput>& inputs, std::string& out, BatchReport& report);

    unsigned threads() const { return static_cast<unsigned>(workers_.size()); }

private:
    struct Worker {
        Conjugation c; // kept from verb to verb: its texts keep their memory
        std::string out; // a helper thread's text, until it is joined on
        BatchReport report;
        // Appends to out; blocks: readable blocks already in it.
        void conjugate(const BatchInput* first, const BatchInput* last, bool tsv,
                       std::string& out, bool& blocks);
    };

    bool tsv_;
    bool wroteBlock_ = false; // readable blocks are parted by an empty line
    std::vector<Worker> workers_;
};

// How many threads the conjugator uses: the processors this process may run
// on, at most four.
unsigned CliThreads();
