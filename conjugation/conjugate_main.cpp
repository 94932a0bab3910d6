// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// brevanta-conjugate: conjugates English verbs given as arguments or one per
// line on standard input, as the conjugation page would show them. Links the
// verb library (bound at start) and the standard library only.
#include "ConjugateBatch.h"
#include "ConjugateCli.h"
#include "InputLines.h"
#include "OutputFile.h"
#include "TolvexLibrary.h"
#include "Utf8.h"

#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

constexpr const char* kUnknownOption = "neznámá volba ";
constexpr const char* kStdoutClosed = "standardní výstup není otevřený";
constexpr const char* kNul = "obsahuje nulový bajt; řádek je vynechán";
constexpr const char* kNotUtf8 = "není platné UTF-8; vynecháno";

// Lines read before they are conjugated together: enough to keep every
// thread busy, few enough that memory does not grow with the input.
constexpr std::size_t kBatchLines = 8192;

void Say(std::string_view place, std::string_view message) {
    WriteError(CliMessage(place, message));
}

// The conjugations of one run and what became of its inputs.
class Run {
public:
    explicit Run(bool tsv) : out_(STDOUT_FILENO), conjugator_(tsv, CliThreads()) {
        if (tsv)
            out_.pending() += TsvHeader() + '\n';
    }

    // Conjugates a batch of inputs and writes what it gave. False once the
    // output failed.
    bool batch(const std::vector<BatchInput>& inputs) {
        BatchReport report;
        conjugator_.run(inputs, out_.pending(), report);
        WriteError(report.errors);
        inputs_ += report.inputs;
        refused_ += report.refused;
        return check(out_.written());
    }

    bool check(const Result<Done>& r) {
        if (!r)
            fail(r.error());
        return r.ok();
    }
    void fail(const std::string& error) {
        if (ioError_.empty())
            ioError_ = error;
    }

    // Writes what is left; the exit status of the run.
    int finish() {
        check(out_.close());
        if (!ioError_.empty()) {
            Say({}, ioError_);
            return kFailed;
        }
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
        inputs[i].place = {kArgumentPlace, i + 1};
        if (Utf8::isValid(verbs[i]))
            inputs[i].text = verbs[i];
        else
            inputs[i].refusal = kNotUtf8;
    }
    run.batch(inputs);
}

// One verb a line; blank lines are skipped without a word. A batch is
// conjugated when it is full or when the next line would have to wait for
// more input, so lines typed one by one are not held back.
void FromStandardInput(Run& run) {
    InputLines lines(STDIN_FILENO);
    InputLine line;
    std::vector<BatchInput> batch;
    batch.reserve(kBatchLines);
    for (;;) {
        const Result<bool> read = lines.next(line);
        if (!read) {
            run.fail(read.error());
            break;
        }
        if (!*read)
            break;
        if (!line.blank()) {
            BatchInput& in = batch.emplace_back();
            in.place = {kLinePlace, line.number};
            if (line.nul || line.invalidUtf8)
                in.refusal = line.nul ? kNul : kNotUtf8;
            else
                in.text = std::move(line.text);
            in.cutBefore = line.cut;
        }
        if (!batch.empty() && (batch.size() >= kBatchLines || !lines.lineAtHand())) {
            if (!run.batch(batch))
                return;
            batch.clear();
        }
    }
    if (!batch.empty())
        run.batch(batch);
}

// Writes a whole text to standard output: the exit status.
int Print(const std::string& text) {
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
    if (!IsOpen(STDOUT_FILENO)) {
        Say({}, kStdoutClosed);
        return kFailed;
    }
    if (options.help)
        return Print(CliUsage());
    if (options.version)
        return Print("brevanta-conjugate (Brevanta) " BREVANTA_VERSION "\n");

    if (const Result<Done> bound = BindTolvexLibrary(ExecutableFolder()); !bound) {
        Say({}, bound.error());
        return kFailed;
    }
    if (options.irregular)
        return Print(IrregularTable(options.tsv));

    Run run(options.tsv);
    if (!options.verbs.empty())
        FromArguments(run, options.verbs);
    else
        FromStandardInput(run);
    return run.finish();
}
