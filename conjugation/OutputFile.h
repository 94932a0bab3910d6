// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Output to a file descriptor in large pieces, every write checked: a full
// disk, a closed or broken output is reported, never taken for success.
#pragma once

#include "Result.h"

#include <string>
#include <string_view>

class OutputFile {
public:
    explicit OutputFile(int fd);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Text waiting to be written; append to it, then call written().
    std::string& pending() { return pending_; }
    // Writes the pending text once enough has gathered.
    Result<Done> written();
    // Adds text after the pending text: a long text is written from where
    // it lies, not copied.
    Result<Done> write(std::string_view text);
    // Writes everything pending now.
    Result<Done> flush();
    // Writes everything pending and closes the descriptor, so that an error
    // the system reports only at close is seen too.
    Result<Done> close();

private:
    int fd_;
    std::string pending_;
};

// Whether a descriptor is open (a program started with standard output
// closed would otherwise write its output into the next file it opens).
bool IsOpen(int fd);

// Writes a message to standard error; a failure there has nowhere to be told.
void WriteError(std::string_view message);
