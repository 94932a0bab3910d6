// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ConjugateBatch.h"

#include "ConjugateCli.h"
#include "VerbInput.h"

#include <sched.h>

#include <algorithm>
#include <thread>

namespace {

constexpr const char* kProgram = "brevanta-conjugate: ";
constexpr const char* kCut = "sloveso delší než 255 znaků je zkráceno na prvních 255: ";

// Starting a thread costs about as much as conjugating a few dozen verbs:
// a thread is worth it only for this many lines or more.
constexpr std::size_t kMinLinesPerThread = 512;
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

BatchConjugator::BatchConjugator(bool tsv, unsigned threads)
    : tsv_(tsv), workers_(std::clamp(threads, 1u, kMaxThreads)) {}

void BatchConjugator::Worker::conjugate(const BatchInput* first, const BatchInput* last, bool tsv,
                                       std::string& text, bool& blocks) {
    report = BatchReport{};
    for (const BatchInput* in = first; in != last; ++in) {
        ++report.inputs;
        if (in->refusal) {
            ++report.refused;
            report.errors += CliMessage(in->place.text(), in->refusal);
            continue;
        }
        if (const Result<Done> done = ConjugateInto(in->text, c); !done) {
            ++report.refused;
            report.errors += CliMessage(in->place.text(), done.error());
            continue;
        }
        if (in->cutBefore || c.cut)
            report.errors += CliMessage(in->place.text(), kCut + VerbInput::quoted(c.typed));
        if (tsv) {
            AppendTsvLine(text, c);
        } else {
            if (blocks)
                text += '\n';
            AppendReadableBlock(text, c);
            blocks = true;
        }
    }
}

void BatchConjugator::run(const std::vector<BatchInput>& inputs, std::string& out,
                          BatchReport& report) {
    const std::size_t n = inputs.size();
    const std::size_t parts =
        std::clamp<std::size_t>(n / kMinLinesPerThread, 1, workers_.size());
    const BatchInput* const begin = inputs.data();
    auto bounds = [&](std::size_t k) { return begin + n * k / parts; };

    // The first run of lines on this thread straight into out, the others
    // on helpers into texts of their own, appended after it in order.
    std::vector<std::thread> helpers;
    helpers.reserve(parts - 1);
    std::vector<char> helperBlocks(parts, 0); // vector<bool> would share bytes between threads
    for (std::size_t k = 1; k < parts; ++k) {
        Worker& w = workers_[k];
        w.out.clear();
        helpers.emplace_back([&w, &helperBlocks, k, first = bounds(k), last = bounds(k + 1),
                              tsv = tsv_] {
            bool blocks = false;
            w.conjugate(first, last, tsv, w.out, blocks);
            helperBlocks[k] = blocks;
        });
    }
    workers_[0].conjugate(bounds(0), bounds(1), tsv_, out, wroteBlock_);
    for (std::thread& t : helpers)
        t.join();

    for (std::size_t k = 0; k < parts; ++k) {
        const Worker& w = workers_[k];
        if (k > 0) {
            if (helperBlocks[k] && wroteBlock_)
                out += '\n';
            wroteBlock_ = wroteBlock_ || helperBlocks[k];
            out += w.out;
        }
        report.errors += w.report.errors;
        report.inputs += w.report.inputs;
        report.refused += w.report.refused;
    }
}

unsigned CliThreads() {
    cpu_set_t set;
    CPU_ZERO(&set);
    int count = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
    if (count <= 0)
        count = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(static_cast<unsigned>(std::max(count, 1)), 1u, kMaxThreads);
}
