// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// brevanta-conjugate: conjugates English verbs given as arguments or one per
// line on standard input, as the conjugation page would show them. Links the
// verb library (bound at start) and the standard library only.
#include "ConjugateCli.h"
#include "InputLines.h"
#include "OutputFile.h"
#include "TolvexLibrary.h"
#include "Utf8.h"
#include "VerbInput.h"

#include <string>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kUsageError = 2;

constexpr const char* kProgram = "brevanta-conjugate: ";
constexpr const char* kUnknownOption = "neznámá volba ";
constexpr const char* kStdoutClosed = "standardní výstup není otevřený";
constexpr const char* kLine = "řádek ";
constexpr const char* kArgument = "argument ";
constexpr const char* kCut = "sloveso delší než 255 znaků je zkráceno na prvních 255: ";
constexpr const char* kNul = "obsahuje nulový bajt; řádek je vynechán";
constexpr const char* kNotUtf8 = "není platné UTF-8; vynecháno";

void Say(std::string_view where, std::string_view message) {
    std::string line(kProgram);
    line += where;
    line += message;
    line += '\n';
    WriteError(line);
}

// An input as messages name it ("řádek 3: "); put into words only when a
// message needs it, not for each of thousands of lines.
struct Where {
    const char* kind; // kLine or kArgument
    std::size_t number;

    std::string text() const { return kind + std::to_string(number) + ": "; }
};

// The conjugations of one run and what became of its inputs.
class Run {
public:
    explicit Run(bool tsv) : out_(STDOUT_FILENO), tsv_(tsv) {
        if (tsv_)
            out_.pending() += TsvHeader() + '\n';
    }

    // Conjugates one input and gathers its line or block; where names the
    // input in messages ("řádek 3: "). False once the output failed.
    bool verb(std::string_view text, const Where& where, bool cutBefore) {
        ++inputs_;
        const Result<Done> done = ConjugateInto(text, c_);
        if (!done) {
            refuse(where, done.error());
            return true;
        }
        if (cutBefore || c_.cut)
            Say(where.text(), kCut + VerbInput::quoted(c_.typed));
        std::string& out = out_.pending();
        if (tsv_) {
            AppendTsvLine(out, c_);
        } else {
            if (!first_)
                out += '\n';
            AppendReadableBlock(out, c_);
        }
        first_ = false;
        return check(out_.written());
    }

    void refuse(const Where& where, std::string_view why) {
        ++refused_;
        Say(where.text(), why);
    }
    void countInput() { ++inputs_; }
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
    Conjugation c_; // one for every input: its texts keep their memory
    bool tsv_;
    bool first_ = true;
    std::size_t inputs_ = 0;
    std::size_t refused_ = 0;
    std::string ioError_;
};

void FromArguments(Run& run, const std::vector<std::string>& verbs) {
    for (std::size_t i = 0; i < verbs.size(); ++i) {
        const Where where{kArgument, i + 1};
        if (!Utf8::isValid(verbs[i])) {
            run.countInput();
            run.refuse(where, kNotUtf8);
        } else if (!run.verb(verbs[i], where, false)) {
            return;
        }
    }
}

// One verb a line; blank lines are skipped without a word.
void FromStandardInput(Run& run) {
    InputLines lines(STDIN_FILENO);
    InputLine line;
    for (;;) {
        const Result<bool> read = lines.next(line);
        if (!read) {
            run.fail(read.error());
            return;
        }
        if (!*read)
            return;
        if (line.blank())
            continue;
        const Where where{kLine, line.number};
        if (line.nul || line.invalidUtf8) {
            run.countInput();
            run.refuse(where, line.nul ? kNul : kNotUtf8);
        } else if (!run.verb(line.text, where, line.cut)) {
            return;
        }
    }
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
        WriteError(kProgram + (kUnknownOption + options.badOption) + "\n\n" + CliUsage());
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
