// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ConjugateBatch.h"

#include "ConjugateCli.h"
#include "VerbInput.h"

#include <sched.h>

#include <algorithm>

namespace {

constexpr const char* kProgram = "brevanta-conjugate: ";
constexpr const char* kCut = "sloveso delší než 255 znaků je zkráceno na prvních 255: ";

// A chunk is what one thread takes at a time: enough lines that taking it
// costs little beside conjugating them, few enough that the ring's texts
// stay small (every page the program touches costs a page fault here).
constexpr std::size_t kChunkLines = 64;
// A TSV line of a common verb takes some 450 bytes.
constexpr std::size_t kChunkTextBytes = kChunkLines * 512;
constexpr unsigned kMaxThreads = 4;

} // namespace

std::string InputPlace::text() const {
    return kind + std::to_string(number) + ": ";
}

std::string CliMessage(std::string_view place, std::string_view message) {
    std::string line(kProgram);
    line += place;
    line += message;
    line += '\n';
    return line;
}

bool ListSource::next(BatchInput& in) {
    if (at_ == inputs_.size())
        return false;
    in = inputs_[at_++];
    return true;
}

BatchConjugator::BatchConjugator(bool tsv, unsigned threads)
    : tsv_(tsv), maxThreads_(std::clamp(threads, 1u, kMaxThreads)) {
    // Room for every thread's chunk and as many waiting to be written or
    // conjugated next.
    ring_.resize(2 * maxThreads_);
}

BatchConjugator::~BatchConjugator() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    chunkFilled_.notify_all();
    for (std::thread& t : helpers_)
        t.join();
}

void BatchConjugator::fill(Chunk& c, InputSource& source, bool& ended) {
    c.count = 0;
    if (c.inputs.size() < kChunkLines) {
        c.inputs.resize(kChunkLines);
        // Its text's room at once, rather than the pages of every size it
        // would pass through growing to it.
        c.out.reserve(kChunkTextBytes);
    }
    while (c.count < kChunkLines) {
        if (c.count > 0 && !source.atHand())
            break; // what is read is conjugated and written before waiting for more
        if (!source.next(c.inputs[c.count])) {
            ended = true;
            break;
        }
        ++c.count;
    }
}

void BatchConjugator::conjugate(Worker& w, Chunk& chunk) const {
    chunk.out.clear();
    chunk.errors.clear();
    chunk.counts = BatchCounts{};
    for (std::size_t i = 0; i < chunk.count; ++i) {
        const BatchInput& in = chunk.inputs[i];
        if (in.blank)
            continue;
        ++chunk.counts.inputs;
        if (in.refusal) {
            ++chunk.counts.refused;
            chunk.errors += CliMessage(in.place.text(), in.refusal);
            continue;
        }
        if (const Result<Done> done = ConjugateInto(in.text, w.c); !done) {
            ++chunk.counts.refused;
            chunk.errors += CliMessage(in.place.text(), done.error());
            continue;
        }
        if (in.cutBefore || w.c.cut)
            chunk.errors += CliMessage(in.place.text(), kCut + VerbInput::quoted(w.c.typed));
        if (tsv_) {
            AppendTsvLine(chunk.out, w.c);
        } else {
            if (!chunk.out.empty())
                chunk.out += '\n';
            AppendReadableBlock(chunk.out, w.c);
        }
    }
}

bool BatchConjugator::emit(const Chunk& chunk, const Sink& out, const Sink& errors,
                           BatchCounts& counts) {
    counts.inputs += chunk.counts.inputs;
    counts.refused += chunk.counts.refused;
    if (!chunk.errors.empty())
        errors(chunk.errors);
    if (chunk.out.empty())
        return true;
    if (!tsv_) {
        if (wroteBlock_ && !out("\n"))
            return false;
        wroteBlock_ = true;
    }
    return out(chunk.out);
}

void BatchConjugator::startHelper() {
    helperWorkers_.push_back(std::make_unique<Worker>());
    helpers_.emplace_back(&BatchConjugator::serve, this, std::ref(*helperWorkers_.back()));
}

// A helper's life: the next chunk nobody has taken, until the conjugator
// is destroyed.
void BatchConjugator::serve(Worker& w) {
    std::unique_lock lock(mutex_);
    for (;;) {
        chunkFilled_.wait(lock, [this] { return stopping_ || taken_ < filled_; });
        if (stopping_)
            return;
        Chunk& c = chunk(taken_++);
        lock.unlock();
        conjugate(w, c);
        lock.lock();
        c.done = true;
        chunkDone_.notify_one();
    }
}

// The calling thread reads, writes, and conjugates whenever it has neither
// to do: chunks are filled while there is room in the ring and the input is
// at hand, written as soon as they and those before them are done.
BatchCounts BatchConjugator::run(InputSource& source, const Sink& out, const Sink& errors,
                                 const std::function<void()>& waiting) {
    BatchCounts counts;
    bool ended = false;
    bool failed = false;
    std::unique_lock lock(mutex_);
    filled_ = taken_ = written_ = 0;
    for (;;) {
        while (written_ < filled_ && chunk(written_).done) {
            const Chunk& c = chunk(written_);
            lock.unlock();
            if (!failed && !emit(c, out, errors, counts))
                failed = true;
            lock.lock();
            ++written_;
        }
        if (failed)
            ended = true; // nothing more is read; the chunks under way are waited for
        const bool room = filled_ - written_ < ring_.size();
        if (!ended && room && (written_ == filled_ || source.atHand())) {
            Chunk& c = chunk(filled_); // its last chunk is written: nobody holds it
            c.done = false;
            lock.unlock();
            if (waiting && !source.atHand())
                waiting();
            fill(c, source, ended);
            lock.lock();
            if (c.count > 0) {
                ++filled_;
                if (filled_ - taken_ >= 2 && helpers_.size() + 1 < maxThreads_)
                    startHelper();
                chunkFilled_.notify_one();
            }
            continue;
        }
        if (ended && written_ == filled_)
            break;
        if (taken_ < filled_) {
            Chunk& c = chunk(taken_++);
            lock.unlock();
            conjugate(own_, c);
            lock.lock();
            c.done = true;
            continue;
        }
        chunkDone_.wait(lock);
    }
    return counts;
}

unsigned CliThreads() {
    cpu_set_t set;
    CPU_ZERO(&set);
    int count = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
    if (count <= 0)
        count = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(static_cast<unsigned>(std::max(count, 1)), 1u, kMaxThreads);
}
