// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The command-line conjugator's work on many verbs. The input is read into a
// small ring of chunks; threads take the chunks in turn and conjugate each
// into text of its own, and the texts and messages are written in the order
// of the input as soon as they are ready, so the output is the same whatever
// the number of threads, and memory stays the ring's however long the input.
#pragma once

#include "Conjugation.h"

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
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
    bool blank = false;             // a blank line: skipped without a word
    bool cutBefore = false;         // the reader already cut the text to 255 characters
    const char* refusal = nullptr;  // set: refused unread (a NUL byte, broken UTF-8)
};

// Where the inputs come from, read on the thread that runs the conjugator.
class InputSource {
public:
    virtual ~InputSource() = default;
    // The next input into in (whose texts may be reused): false at the end.
    virtual bool next(BatchInput& in) = 0;
    // Whether next() can answer without waiting for more input.
    virtual bool atHand() const = 0;
};

// The inputs of a list, all at hand.
class ListSource : public InputSource {
public:
    explicit ListSource(const std::vector<BatchInput>& inputs) : inputs_(inputs) {}
    bool next(BatchInput& in) override;
    bool atHand() const override { return true; }

private:
    const std::vector<BatchInput>& inputs_;
    std::size_t at_ = 0;
};

// What became of the inputs besides their text.
struct BatchCounts {
    std::size_t inputs = 0; // blank lines not counted
    std::size_t refused = 0;
};

class BatchConjugator {
public:
    // Receives text in the inputs' order; false stops the run.
    using Sink = std::function<bool(std::string_view)>;

    // threads: at most this many at once, the calling one included. Helpers
    // are started only when chunks wait to be conjugated, and stay until the
    // conjugator is destroyed.
    BatchConjugator(bool tsv, unsigned threads);
    ~BatchConjugator();
    BatchConjugator(const BatchConjugator&) = delete;
    BatchConjugator& operator=(const BatchConjugator&) = delete;

    // Conjugates every input of source, handing the TSV lines or readable
    // blocks to out and the messages to errors, chunk by chunk in the
    // inputs' order. Before the source is asked for a line that is not yet
    // at hand, everything read so far is written and waiting is called
    // (to flush the output). Stops reading when out fails.
    BatchCounts run(InputSource& source, const Sink& out, const Sink& errors,
                    const std::function<void()>& waiting = {});

    unsigned threads() const { return maxThreads_; }
    unsigned startedHelpers() const { return static_cast<unsigned>(helpers_.size()); }

private:
    struct Chunk {
        std::vector<BatchInput> inputs; // the first count are this chunk's
        std::size_t count = 0;
        std::string out;
        std::string errors;
        BatchCounts counts;
        bool done = false;
    };

    struct Worker {
        Conjugation c; // kept from verb to verb: its texts keep their memory
    };

    Chunk& chunk(std::size_t ticket) { return ring_[ticket % ring_.size()]; }
    void fill(Chunk& chunk, InputSource& source, bool& ended);
    void conjugate(Worker& w, Chunk& chunk) const;
    bool emit(const Chunk& chunk, const Sink& out, const Sink& errors, BatchCounts& counts);
    void startHelper();
    void serve(Worker& w);

    bool tsv_;
    unsigned maxThreads_;
    bool wroteBlock_ = false; // readable blocks are parted by an empty line
    std::vector<Chunk> ring_;
    Worker own_; // the calling thread's

    // Tickets: chunks filled, taken by a thread, written; all under mutex_.
    std::mutex mutex_;
    std::condition_variable chunkFilled_;
    std::condition_variable chunkDone_;
    std::size_t filled_ = 0;
    std::size_t taken_ = 0;
    std::size_t written_ = 0;
    bool stopping_ = false;
    std::vector<std::unique_ptr<Worker>> helperWorkers_;
    std::vector<std::thread> helpers_;
};

// How many threads the conjugator uses: the processors this process may run
// on, at most four.
unsigned CliThreads();
