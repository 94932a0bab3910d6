// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ConjugateCli.h"

#include "TolvexWrappers.h"
#include "Utf8.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace {

// The TSV header's leading column names; TsvHeader follows them with one "t<code>" column per
// tense code and ends with kTsvBase, and AppendTsvLine fills its cells in the same order, so the
// three must change together.
constexpr std::array<const char*, 13> kTsvFront = {
    "verb",   "class",           "class_text",         "prefix",  "stem",
    "past",   "past_participle", "present_participle", "present", "perfect_participle",
    "future", "past_infinitive", "present_infinitive",
};
constexpr const char* kTsvBase = "base";

// verb, class, class_text, prefix, stem, then the named forms past ..
// present_infinitive.
static_assert(kTsvFront.size() == 5 + kForms.size());

// One line of the readable block: with no field it is a heading, printed as its label alone; with
// a field it is an indented "label: value" row.
struct Line {
    const char* label;
    std::optional<ConjugationField> field; // nullopt: a heading line
};

constexpr Line Heading(const char* label) {
    return {label, std::nullopt};
}
// Both Row overloads turn a form member or a tense into a ConjugationField, so kReadable can mix
// forms and tenses in one table indexed through Conjugation's operator[].
constexpr Line Row(const char* label, std::string Conjugation::*form) {
    return {label, FormField(form)};
}
constexpr Line Row(const char* label, Tense tense) {
    return {label, TenseField(tense)};
}

// The readable block: the page's group boxes and row labels, in the page's order.
constexpr Line kReadable[] = {
    Heading("Základní časy"),
    Row("Minulý čas", &Conjugation::past),
    Row("Přítomný čas", &Conjugation::present),
    Row("Budoucí čas", &Conjugation::future),
    Heading("Příčestí"),
    Row("Přítomné", &Conjugation::presentParticiple),
    Row("Minulé", &Conjugation::pastParticiple),
    Row("Perfektní", &Conjugation::perfectParticiple),
    Heading("Infinitiv"),
    Row("Minulý", &Conjugation::pastInfinitive),
    Row("Přítomný", &Conjugation::presentInfinitive),
    Heading("Minulý"),
    Row("Prostý", Tense::PastSimple),
    Row("Průběhový", Tense::PastContinuous),
    Row("Prostý - trpný", Tense::PastSimplePassive),
    Row("Průběhový - trpný", Tense::PastContinuousPassive),
    Heading("Předminulý"),
    Row("Prostý", Tense::PastPerfect),
    Row("Průběhový", Tense::PastPerfectContinuous),
    Row("Prostý - trpný", Tense::PastPerfectPassive),
    Heading("Přítomný"),
    Row("Prostý", Tense::PresentSimple),
    Row("Průběhový", Tense::PresentContinuous),
    Row("Prostý - trpný", Tense::PresentSimplePassive),
    Row("Průběhový - trpný", Tense::PresentContinuousPassive),
    Heading("Předpřítomný"),
    Row("Prostý", Tense::PresentPerfect),
    Row("Průběhový", Tense::PresentPerfectContinuous),
    Row("Prostý - trpný", Tense::PresentPerfectPassive),
    Heading("Budoucí"),
    Row("Prostý", Tense::FutureSimple),
    Row("Průběhový", Tense::FutureContinuous),
    Row("Prostý - trpný", Tense::FutureSimplePassive),
    Heading("Předbudoucí"),
    Row("Prostý", Tense::FuturePerfect),
    Row("Průběhový", Tense::FuturePerfectContinuous),
};

constexpr const char* kVerbLine = "Sloveso: ";
constexpr const char* kNoteLine = "Poznámka: ";
constexpr const char* kClassLine = "Třída: ";
constexpr const char* kPrefixLine = "Předpona: ";
constexpr const char* kStemLine = "Kmen: ";

constexpr std::array<const char*, 5> kIrregularHeader = {
    "INFINITIV", "MINULÝ ČAS", "MINULÉ PŘÍČESTÍ", "PŘÍTOMNÉ PŘÍČESTÍ", "ČESKÝ VÝZNAM"};
constexpr std::array<const char*, 5> kIrregularTsvHeader = {
    "infinitive", "past", "past_participle", "present_participle", "czech"};

constexpr const char* kUsage =
    "Použití: brevanta-conjugate [--tsv] [sloveso ...]\n"
    "         brevanta-conjugate --irregular [--tsv]\n"
    "Vyčasuje anglická slovesa zadaná jako argumenty, nebo po jednom na řádek\n"
    "ze standardního vstupu, stejně jako stránka Časování sloves. Tvar slovesa\n"
    "(went, stopped) vyčasuje jako jeho základní tvar (go, stop).\n"
    "  --tsv        jeden řádek na sloveso, sloupce oddělené tabulátorem, s hlavičkou\n"
    "  --irregular  vypíše tabulku nepravidelných sloves\n"
    "  --help       vypíše tuto nápovědu\n"
    "  --version    vypíše verzi programu\n"
    "Text, který nemůže být anglickým slovesem, ohlásí na standardní chybový výstup.\n"
    "Návratový kód: 0 v pořádku, 1 chyba čtení nebo zápisu, chybějící knihovna\n"
    "nebo žádné vyčasovatelné sloveso, 2 neznámá volba.\n";

// A tab or line break inside a library text would break the TSV columns.
bool IsBreak(char c) {
    return c == '\t' || c == '\n' || c == '\r';
}

// Turns every tab, CR or LF into a blank so a library text stays in its column; "a\tb" becomes "a
// b".
std::string Cell(std::string s) {
    std::replace_if(s.begin(), s.end(), IsBreak, ' ');
    return s;
}

// Counts the steps Utf8::next takes through s, not bytes, so the padding in IrregularTable lines
// up columns holding Czech letters.
std::size_t Width(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t at = 0; at < s.size(); ++n)
        Utf8::next(s, at);
    return n;
}

void AppendLine(std::string& out, const char* label, std::string_view value) {
    out += label;
    out += value;
    out += '\n';
}

} // namespace

// An argument counts as a verb when it follows "--", is shorter than two characters (a lone "-")
// or does not start with '-'; "--tsv" after "--" is therefore a verb. Of several unknown options
// only the first is kept in badOption, and known options given twice just set their flag again.
CliOptions ParseCliArguments(const std::vector<std::string>& arguments) {
    CliOptions o;
    bool optionsEnded = false;
    for (const std::string& a : arguments) {
        if (optionsEnded || a.size() < 2 || a[0] != '-') {
            o.verbs.push_back(a);
        } else if (a == "--") {
            optionsEnded = true;
        } else if (a == "--tsv") {
            o.tsv = true;
        } else if (a == "--irregular") {
            o.irregular = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (o.badOption.empty()) {
            o.badOption = a;
        }
    }
    return o;
}

std::string CliUsage() {
    return kUsage;
}

// Each name is followed by a tab except the last, kTsvBase, and no line end is added; a tense code
// of 7 gives the column "t7".
std::string TsvHeader() {
    std::string header;
    for (const char* name : kTsvFront) {
        header += name;
        header += '\t';
    }
    for (const int code : kTenseCodes) {
        header += 't';
        header += std::to_string(code);
        header += '\t';
    }
    header += kTsvBase;
    return header;
}

void AppendTsvLine(std::string& out, const Conjugation& c) {
    // The composition adds only letters, blanks and "/" to the typed verb,
    // which holds no tab or line break (VerbInput refuses them).
    const std::string verbClass = std::to_string(c.verbClass);
    // Holds the five front cells, the kForms texts, every tense and the base, one cell per header
    // column.
    std::array<std::string_view, kTsvFront.size() + kTenseCount + 1> cells;
    std::size_t n = 0;
    for (const std::string_view front : {std::string_view(c.typed), std::string_view(verbClass),
                                         std::string_view(c.classText), std::string_view(c.prefix),
                                         std::string_view(c.stem)})
        cells[n++] = front;
    for (std::string Conjugation::*const form : kForms)
        cells[n++] = c.*form;
    for (const std::string& tense : c.tenses)
        cells[n++] = tense;
    cells[n++] = c.base;
    // Measured first and copied in one go: thousands of lines, 33 cells each.
    std::size_t size = 0;
    // Each cell is counted with one extra byte for the tab that follows it, so two cells "go" and
    // "1" need 5 bytes.
    for (const std::string_view cell : cells)
        size += cell.size() + 1; // and its tab, or the line end after the last
    // The old size is kept before the resize because the new bytes are written from there through
    // a raw pointer into the resized buffer.
    const std::size_t at = out.size();
    out.resize(at + size);
    char* to = out.data() + at;
    for (const std::string_view cell : cells) {
        std::memcpy(to, cell.data(), cell.size());
        to += cell.size();
        *to++ = '\t';
    }
    // The tab written after the last cell becomes the line end, giving "go\t1\n" for the two cells
    // above; cells is never empty, so to[-1] stays inside the line.
    to[-1] = '\n';
}

// The note line appears only when the conjugation has a note; heading lines end right after their
// label, and rows are indented by two blanks under them.
void AppendReadableBlock(std::string& out, const Conjugation& c) {
    AppendLine(out, kVerbLine, c.typed);
    if (!c.note.empty())
        AppendLine(out, kNoteLine, c.note);
    AppendLine(out, kClassLine, c.classText);
    AppendLine(out, kPrefixLine, c.prefix);
    AppendLine(out, kStemLine, c.stem);
    for (const Line& l : kReadable) {
        if (!l.field) {
            AppendLine(out, l.label, {});
            continue;
        }
        out += "  ";
        out += l.label;
        out += ": ";
        out += c[*l.field];
        out += '\n';
    }
}

std::string IrregularTable(bool tsv) {
    Tolvex::InitLibrary();
    // A negative count from the library is taken as zero, which leaves a table of the header
    // alone.
    const int count = std::max(Tolvex::GetIrregularCount(), 0);
    std::vector<std::array<std::string, 5>> rows;
    // One slot more than count, for the header row that goes first.
    rows.reserve(static_cast<std::size_t>(count) + 1);
    std::array<std::string, 5> header;
    for (int c = 0; c < 5; ++c)
        header[c] = tsv ? kIrregularTsvHeader[c] : kIrregularHeader[c];
    rows.push_back(header);
    // Library rows are numbered from 1 to count inclusive, and columns from 0 to 4.
    for (int r = 1; r <= count; ++r) {
        std::array<std::string, 5> row;
        for (int c = 0; c < 5; ++c)
            row[c] = Cell(Tolvex::GetIrregularCell(r, c));
        rows.push_back(std::move(row));
    }
    // Widths are taken over the header as well, so a header longer than every cell sets its
    // column's width.
    std::array<std::size_t, 5> width{};
    for (const auto& row : rows)
        for (int c = 0; c < 5; ++c)
            width[c] = std::max(width[c], Width(row[c]));
    std::string out;
    for (const auto& row : rows) {
        for (int c = 0; c < 5; ++c) {
            out += row[c];
            // The fifth column gets no padding or tab after it, so no line ends in blanks.
            if (c == 4)
                break;
            if (tsv)
                out += '\t';
            else
                out.append(width[c] + 2 - Width(row[c]), ' ');
        }
        out += '\n';
    }
    return out;
}
