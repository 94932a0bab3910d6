// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "InputLines.h"

#include "TolvexWrappers.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// Blanks around a verb, a Windows line end's CR included.
bool IsBlank(unsigned char b) {
    // A newline is not counted as a blank, because next() ends a line on it before take() sees it.
    return b == ' ' || b == '\t' || b == '\r' || b == '\v' || b == '\f';
}

// A UTF-8 continuation byte (10xxxxxx) does not start a new character, so chars_ counts characters
// and not bytes.
bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

constexpr const char* kReadFailed = "standardní vstup nelze číst: ";

} // namespace

// Fills the whole buffer from the start. A read interrupted by a signal is retried. End of input
// and a read error both set ended_, so later calls stop. Only an error writes a message, using
// strerror.
bool InputLines::refill(std::string& error) {
    for (;;) {
        const ssize_t n = read(fd_, buffer_, sizeof buffer_);
        if (n > 0) {
            at_ = 0;
            end_ = static_cast<std::size_t>(n);
            return true;
        }
        if (n == 0) {
            ended_ = true;
            return false;
        }
        if (errno == EINTR)
            continue;
        error = std::string(kReadFailed) + std::strerror(errno);
        ended_ = true;
        return false;
    }
}

// The order of steps matters. Every byte is validated first, even blanks and bytes that are cut
// off. A NUL is flagged and dropped. Leading blanks are dropped. Once 255 characters are held,
// only non-blank bytes mark the line as cut. The limit is checked at a character's first byte, so
// the continuation bytes of the 255th character are still kept.
void InputLines::take(unsigned char byte, InputLine& line) {
    // ASCII between whole characters leaves the check as it is.
    const bool plain = byte < 0x80 && utf8_.complete();
    if (!plain && !utf8_.feed(byte))
        line.invalidUtf8 = true;
    if (byte == 0) {
        line.nul = true;
        return;
    }
    if (line.text.empty() && IsBlank(byte))
        return; // blanks before the verb
    if (full_) {
        if (!IsBlank(byte))
            line.cut = true;
        return;
    }
    if (!IsContinuation(byte)) {
        if (chars_ == Tolvex::kMaxVerbChars) {
            full_ = true;
            if (!IsBlank(byte))
                line.cut = true;
            return;
        }
        ++chars_;
    }
    line.text += static_cast<char>(byte);
}

// Removes trailing blanks only; blanks inside the verb stay.
void InputLines::finish(InputLine& line) {
    std::size_t end = line.text.size();
    while (end > 0 && IsBlank(static_cast<unsigned char>(line.text[end - 1])))
        --end;
    line.text.resize(end);
}

// Searches only the unread part of the buffer for a newline.
bool InputLines::lineAtHand() const {
    return ended_ || std::memchr(buffer_ + at_, '\n', end_ - at_) != nullptr;
}

// Resets the state for each line, then takes bytes until a newline or the end of input. any tells
// a final line without a newline apart from no line at all.
Result<bool> InputLines::next(InputLine& line) {
    line = InputLine{};
    chars_ = 0;
    full_ = false;
    utf8_.reset();
    bool any = false;
    for (;;) {
        if (at_ == end_) {
            std::string error;
            if (ended_ || !refill(error)) {
                if (!error.empty())
                    return Failure{error};
                break;
            }
        }
        any = true;
        const auto byte = static_cast<unsigned char>(buffer_[at_++]);
        if (byte == '\n') {
            // Numbers count every line returned, blank lines included, from 1.
            line.number = ++lineNumber_;
            if (!utf8_.complete())
                line.invalidUtf8 = true;
            finish(line);
            return true;
        }
        take(byte, line);
    }
    if (!any)
        return false;
    // A last line without a line end.
    line.number = ++lineNumber_;
    if (!utf8_.complete())
        line.invalidUtf8 = true;
    finish(line);
    return true;
}
