// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// brevanta-conjugate: conjugates English verbs given as arguments or one per
// line on standard input, as the conjugation page would show them. Links the
// verb library (bound at start) and the standard library only.
#include "ConjugateBatch.h"
#include "ConjugateCli.h"
#include "InputLines.h"
#include "OutputFile.h"
#include "TolvexLinked.h"
#include "Utf8.h"

#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Exit statuses: 0 on success, 1 on an output or input failure or when every input was refused, 2
// for an unknown option.
constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

constexpr const char* kUnknownOption = "neznámá volba ";
constexpr const char* kStdoutClosed = "standardní výstup není otevřený";
constexpr const char* kNul = "obsahuje nulový bajt; řádek je vynechán";
constexpr const char* kNotUtf8 = "není platné UTF-8; vynecháno";

// An empty place marks a message about the run as a whole rather than about one input.
void Say(std::string_view place, std::string_view message) {
    WriteError(CliMessage(place, message));
}

// Standard input, one verb a line; blank lines are skipped without a word.
class StandardInput : public InputSource {
public:
    // A read error ends the input like end of file, but the error is kept for FromStandardInput to
    // report.
    bool next(BatchInput& in) override {
        const Result<bool> read = lines_.next(line_);
        if (!read) {
            error_ = read.error();
            return false;
        }
        if (!*read)
            return false;
        in.place = {kLinePlace, line_.number};
        in.blank = line_.blank();
        in.cutBefore = line_.cut;
        // If a line has both a NUL byte and invalid UTF-8, the NUL refusal wins; a refused line is
        // reported, not conjugated.
        in.refusal = line_.nul ? kNul : line_.invalidUtf8 ? kNotUtf8 : nullptr;
        // Swapping moves the text out without a copy; line_ is refilled on the next call.
        in.text.swap(line_.text);
        return true;
    }
    bool atHand() const override { return lines_.lineAtHand(); }
    const std::string& error() const { return error_; }

private:
    InputLines lines_{STDIN_FILENO};
    InputLine line_;
    std::string error_;
};

// The conjugations of one run and what became of its inputs.
class Run {
public:
    // In TSV mode the header is queued in the pending output before any row, so it goes out with
    // the first write.
    explicit Run(bool tsv) : out_(STDOUT_FILENO), conjugator_(tsv, CliThreads()) {
        if (tsv)
            out_.pending() += TsvHeader() + '\n';
    }

    void conjugate(InputSource& source) {
        // The write callback records the first error and returns whether the write succeeded. The
        // message callback sends text to standard error and always returns true. The last callback
        // flushes the output.
        const BatchCounts counts = conjugator_.run(
            source, [this](std::string_view text) { return check(out_.write(text)); },
            [](std::string_view messages) {
                WriteError(messages);
                return true;
            },
            [this] { check(out_.flush()); });
        // The counts add up across calls, and finish() relies on these totals.
        inputs_ += counts.inputs;
        refused_ += counts.refused;
    }

    bool check(const Result<Done>& r) {
        if (!r)
            fail(r.error());
        return r.ok();
    }
    // Only the first error is kept, so the message names the original cause rather than a later
    // consequence.
    void fail(const std::string& error) {
        if (ioError_.empty())
            ioError_ = error;
    }

    // Writes what is left; the exit status of the run.
    int finish() {
        // Closing writes what is still pending; its error is reported only if no earlier one was
        // recorded.
        check(out_.close());
        if (!ioError_.empty()) {
            Say({}, ioError_);
            return kFailed;
        }
        // Three inputs with three refused exit with 1, one refused of three exits with 0, and
        // empty input exits with 0.
        return inputs_ > 0 && refused_ == inputs_ ? kFailed : kOk;
    }

private:
    OutputFile out_;
    BatchConjugator conjugator_;
    std::size_t inputs_ = 0;
    std::size_t refused_ = 0;
    std::string ioError_;
};

void FromArguments(Run& run, const std::vector<std::string>& verbs) {
    std::vector<BatchInput> inputs(verbs.size());
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        // Places are numbered from 1, so the second argument is {kArgumentPlace, 2}.
        inputs[i].place = {kArgumentPlace, i + 1};
        // An argument that is not valid UTF-8 keeps empty text and carries the refusal instead.
        if (Utf8::isValid(verbs[i]))
            inputs[i].text = verbs[i];
        else
            inputs[i].refusal = kNotUtf8;
    }
    ListSource source(inputs);
    run.conjugate(source);
}

void FromStandardInput(Run& run) {
    StandardInput source;
    run.conjugate(source);
    // A read error on standard input becomes the run's error, so finish() reports it and exits
    // with 1.
    if (!source.error().empty())
        run.fail(source.error());
}

// Writes a whole text to standard output: the exit status.
int Print(const std::string& text) {
    // Closing writes the whole text in one go; a failure is reported and gives status 1.
    OutputFile out(STDOUT_FILENO);
    out.pending() = text;
    const Result<Done> r = out.close();
    if (!r) {
        Say({}, r.error());
        return kFailed;
    }
    return kOk;
}

} // namespace

int main(int argc, char** argv) {
    const CliOptions options = ParseCliArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.badOption.empty()) {
        WriteError(CliMessage({}, kUnknownOption + options.badOption) + "\n" + CliUsage());
        return kUsageError;
    }
    // This is checked before help and version, because they also write to standard output.
    if (!IsOpen(STDOUT_FILENO)) {
        Say({}, kStdoutClosed);
        return kFailed;
    }
    if (options.help)
        return Print(CliUsage());
    if (options.version)
        return Print("brevanta-conjugate (Brevanta) " BREVANTA_VERSION "\n");

    // The library is bound only after help and version, which do not need it; the irregular table
    // and the conjugations do.
    BindLinkedTolvex();
    if (options.irregular)
        return Print(IrregularTable(options.tsv));

    Run run(options.tsv);
    // Verbs given as arguments replace standard input, which is then not read.
    if (!options.verbs.empty())
        FromArguments(run, options.verbs);
    else
        FromStandardInput(run);
    return run.finish();
}
