// brevanta-conjugate: conjugates English verbs given as arguments or one per
// line on standard input, as the conjugation page would show them.
#include "ConjugateCli.h"
#include "TolvexApi.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdio>

namespace {

void Write(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
}

QByteArray ReadAll(std::FILE* in) {
    QByteArray all;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0)
        all.append(buffer, static_cast<qsizetype>(n));
    return all;
}

// Conjugates one verb and writes its line or block; output is gathered and
// written in large pieces.
class Output {
public:
    explicit Output(bool tsv) : tsv_(tsv) {
        pending_.reserve(kFlushAt + 4096);
        if (tsv_)
            pending_ = TsvHeader() + QLatin1Char('\n');
    }
    ~Output() { Flush(); }

    void Verb(const QString& verb) {
        const Conjugation c = Conjugate(verb);
        if (tsv_) {
            AppendTsvLine(pending_, verb, c);
        } else {
            if (!first_)
                pending_ += QLatin1Char('\n');
            pending_ += ReadableBlock(verb, c);
        }
        first_ = false;
        // Small pieces keep the buffers below the allocator's mmap threshold,
        // so they are reused instead of mapped and faulted in again.
        if (pending_.size() > kFlushAt)
            Flush();
    }

private:
    static constexpr qsizetype kFlushAt = 16 * 1024;

    void Flush() {
        Write(pending_);
        pending_.truncate(0);
    }

    bool tsv_;
    bool first_ = true;
    QString pending_;
};

} // namespace

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CliOptions options = ParseCliArguments(arguments);
    if (!options.badOption.isEmpty()) {
        std::fprintf(stderr, "brevanta-conjugate: neznámá volba %s\n\n%s",
                     options.badOption.toUtf8().constData(), CliUsage().toUtf8().constData());
        return 2;
    }
    if (options.help) {
        Write(CliUsage());
        return 0;
    }
    if (options.version) {
        Write(QStringLiteral("brevanta-conjugate (Brevanta) " BREVANTA_VERSION "\n"));
        return 0;
    }
    const QString error = BindTolvex(ExecutableDir());
    if (!error.isEmpty()) {
        std::fprintf(stderr, "brevanta-conjugate: %s\n", error.toUtf8().constData());
        return 1;
    }
    if (options.irregular) {
        Write(IrregularTable(options.tsv));
        return 0;
    }
    Output output(options.tsv);
    if (!options.verbs.isEmpty()) {
        for (const QString& verb : options.verbs)
            output.Verb(verb);
        return 0;
    }
    // From standard input: one verb a line; blanks around it and empty lines
    // are skipped, a Windows line end is taken as a line end.
    const QByteArray input = ReadAll(stdin);
    qsizetype start = 0;
    while (start < input.size()) {
        qsizetype end = input.indexOf('\n', start);
        if (end < 0)
            end = input.size();
        const QString line = QString::fromUtf8(input.constData() + start, end - start).trimmed();
        if (!line.isEmpty())
            output.Verb(line);
        start = end + 1;
    }
    return 0;
}
