// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The command-line conjugator's standard input: one verb a line, read in
// pieces so that memory does not grow with the input (a line of any length
// keeps only its first 255 characters).
#pragma once

#include "Result.h"
#include "Utf8.h"

#include <cstddef>
#include <string>

struct InputLine {
    std::string text;        // without the blanks around it, at most 255 characters
    std::size_t number = 0;  // 1-based
    bool cut = false;        // more than blanks followed the 255th character
    bool nul = false;        // the line held a NUL byte (left out of text)
    bool invalidUtf8 = false;

    bool blank() const { return text.empty() && !nul && !invalidUtf8; }
};

class InputLines {
public:
    explicit InputLines(int fd) : fd_(fd) {}
    InputLines(const InputLines&) = delete;
    InputLines& operator=(const InputLines&) = delete;

    // The next line into line: true, or false at the end of the input; a
    // failed read gives its message.
    Result<bool> next(InputLine& line);
    // Whether next() can answer without waiting for more input: a whole
    // line is in the buffer, or the input has ended.
    bool lineAtHand() const;

private:
    bool refill(std::string& error);
    void take(unsigned char byte, InputLine& line);
    static void finish(InputLine& line);

    int fd_;
    char buffer_[64 * 1024];
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    bool ended_ = false;
    std::size_t lineNumber_ = 0;
    // The line being read.
    std::size_t chars_ = 0;
    bool full_ = false;
    Utf8::Validator utf8_;
};
