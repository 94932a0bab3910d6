#include "ConjugateCli.h"

#include "TolvexWrappers.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<const char*, 13> kTsvFront = {
    "verb",   "class",           "class_text",         "prefix",  "stem",
    "past",   "past_participle", "present_participle", "present", "perfect_participle",
    "future", "past_infinitive", "present_infinitive",
};

// Edit numbers of the basic columns past .. present_infinitive.
constexpr std::array<int, 8> kBasicEdits = {2, 3, 4, 5, 6, 7, 8, 9};

struct Line {
    const char16_t* label;
    int edit; // 0: a heading line
};

// The readable block: the page's group boxes and row labels, in the page's order.
const Line kReadable[] = {
    {u"Základní časy", 0},
    {u"Minulý čas", 2},
    {u"Přítomný čas", 5},
    {u"Budoucí čas", 7},
    {u"Příčestí", 0},
    {u"Přítomné", 4},
    {u"Minulé", 3},
    {u"Perfektní", 6},
    {u"Infinitiv", 0},
    {u"Minulý", 8},
    {u"Přítomný", 9},
    {u"Minulý", 0},
    {u"Prostý", 17},
    {u"Průběhový", 18},
    {u"Prostý - trpný", 19},
    {u"Průběhový - trpný", 20},
    {u"Předminulý", 0},
    {u"Prostý", 21},
    {u"Průběhový", 22},
    {u"Prostý - trpný", 23},
    {u"Přítomný", 0},
    {u"Prostý", 10},
    {u"Průběhový", 11},
    {u"Prostý - trpný", 12},
    {u"Průběhový - trpný", 16},
    {u"Předpřítomný", 0},
    {u"Prostý", 13},
    {u"Průběhový", 14},
    {u"Prostý - trpný", 15},
    {u"Budoucí", 0},
    {u"Prostý", 24},
    {u"Průběhový", 25},
    {u"Prostý - trpný", 26},
    {u"Předbudoucí", 0},
    {u"Prostý", 27},
    {u"Průběhový", 28},
};

const char16_t* const kIrregularHeader[] = {u"INFINITIV", u"MINULÝ ČAS", u"MINULÉ PŘÍČESTÍ",
                                            u"PŘÍTOMNÉ PŘÍČESTÍ", u"ČESKÝ VÝZNAM"};
constexpr std::array<const char*, 5> kIrregularTsvHeader = {"infinitive", "past", "past_participle",
                                                            "present_participle", "czech"};

// A tab or line break inside a value would break the TSV columns.
bool IsBreak(QChar c) {
    return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

bool HasBreaks(QStringView s) {
    return std::any_of(s.begin(), s.end(), IsBreak);
}

QString Cell(const QString& s) {
    if (!HasBreaks(s))
        return s;
    QString t = s;
    std::replace_if(t.begin(), t.end(), IsBreak, QLatin1Char(' '));
    return t;
}

} // namespace

CliOptions ParseCliArguments(const QStringList& arguments) {
    CliOptions o;
    bool optionsEnded = false;
    for (const QString& a : arguments) {
        if (optionsEnded || a.size() < 2 || !a.startsWith(QLatin1Char('-'))) {
            o.verbs.append(a);
        } else if (a == QLatin1String("--")) {
            optionsEnded = true;
        } else if (a == QLatin1String("--tsv")) {
            o.tsv = true;
        } else if (a == QLatin1String("--irregular")) {
            o.irregular = true;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            o.help = true;
        } else if (a == QLatin1String("--version")) {
            o.version = true;
        } else if (o.badOption.isEmpty()) {
            o.badOption = a;
        }
    }
    return o;
}

QString CliUsage() {
    return QStringLiteral(
        "Použití: brevanta-conjugate [--tsv] [sloveso ...]\n"
        "         brevanta-conjugate --irregular [--tsv]\n"
        "Vyčasuje anglická slovesa zadaná jako argumenty, nebo po jednom na řádek\n"
        "ze standardního vstupu, stejně jako stránka Časování sloves.\n"
        "  --tsv        jeden řádek na sloveso, sloupce oddělené tabulátorem, s hlavičkou\n"
        "  --irregular  vypíše tabulku nepravidelných sloves\n"
        "  --help       vypíše tuto nápovědu\n"
        "  --version    vypíše verzi programu\n");
}

QString TsvHeader() {
    QStringList columns;
    for (const char* name : kTsvFront)
        columns.append(QLatin1String(name));
    for (const TenseField& f : kTenseFields)
        columns.append(QLatin1Char('t') + QString::number(f.code));
    return columns.join(QLatin1Char('\t'));
}

void AppendTsvLine(QString& out, const QString& verb, const Conjugation& c) {
    // A one-digit class, the usual case, needs no string of its own.
    static const QString kDigits[10] = {
        QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"),
        QStringLiteral("8"), QStringLiteral("9")};
    const QString verbClass =
        c.verbClass >= 0 && c.verbClass <= 9 ? kDigits[c.verbClass] : QString::number(c.verbClass);
    std::array<QStringView, 32> fields = {verb, verbClass, c.classText, c.prefix, c.stem};
    std::size_t n = 5;
    for (const int edit : kBasicEdits)
        fields[n++] = c.edit(edit);
    for (const TenseField& f : kTenseFields)
        fields[n++] = c.edit(f.edit);

    // The library adds only letters, blanks and "/" to what was typed, so a
    // verb without tabs and line breaks gives fields without them.
    if (HasBreaks(verb)) {
        for (std::size_t i = 0; i < fields.size(); ++i) {
            out += Cell(fields[i].toString());
            out += i + 1 < fields.size() ? QLatin1Char('\t') : QLatin1Char('\n');
        }
        return;
    }
    qsizetype size = qsizetype(fields.size()); // the tabs and the line end
    for (QStringView f : fields)
        size += f.size();
    // One growth of the output per line, then plain copies.
    const qsizetype at = out.size();
    out.resize(at + size);
    QChar* d = out.data() + at;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        d = std::copy(fields[i].begin(), fields[i].end(), d);
        *d++ = i + 1 < fields.size() ? QLatin1Char('\t') : QLatin1Char('\n');
    }
}

QString TsvLine(const QString& verb, const Conjugation& c) {
    QString line;
    AppendTsvLine(line, verb, c);
    line.chop(1);
    return line;
}

QString ReadableBlock(const QString& verb, const Conjugation& c) {
    QString out;
    out += QStringLiteral("Sloveso: ") + verb + QLatin1Char('\n');
    out += QStringLiteral("Třída: ") + c.classText + QLatin1Char('\n');
    out += QStringLiteral("Předpona: ") + c.prefix + QLatin1Char('\n');
    out += QStringLiteral("Kmen: ") + c.stem + QLatin1Char('\n');
    for (const Line& l : kReadable) {
        if (l.edit == 0)
            out += QString::fromUtf16(l.label) + QLatin1Char('\n');
        else
            out += QStringLiteral("  ") + QString::fromUtf16(l.label) + QStringLiteral(": ") +
                   c.editText(l.edit) + QLatin1Char('\n');
    }
    return out;
}

QString IrregularTable(bool tsv) {
    Tolvex::InitLibrary();
    const int count = Tolvex::GetIrregularCount();
    QList<std::array<QString, 5>> rows;
    std::array<QString, 5> header;
    for (int c = 0; c < 5; ++c)
        header[c] = tsv ? QString::fromLatin1(kIrregularTsvHeader[c])
                        : QString::fromUtf16(kIrregularHeader[c]);
    rows.append(header);
    for (int r = 1; r <= count; ++r) {
        std::array<QString, 5> row;
        for (int c = 0; c < 5; ++c)
            row[c] = Cell(Tolvex::GetIrregularCell(r, c));
        rows.append(row);
    }
    std::array<qsizetype, 5> width{};
    for (const auto& row : rows)
        for (int c = 0; c < 5; ++c)
            width[c] = std::max(width[c], row[c].size());
    QString out;
    for (const auto& row : rows) {
        for (int c = 0; c < 5; ++c) {
            if (c == 4)
                out += row[c];
            else if (tsv)
                out += row[c] + QLatin1Char('\t');
            else
                out += row[c].leftJustified(width[c] + 2);
        }
        out += QLatin1Char('\n');
    }
    return out;
}
