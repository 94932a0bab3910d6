// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ChapterExercises.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

namespace {

// The gap marker. The text of a Gap item must hold as many of these as the item has answer lines,
// which FaultOf checks through GapCount.
const QString kGap = QStringLiteral("___");

// Matches the kind keyword exactly, case included. Any other word gives nullopt, which the parser
// records as the item's fault.
std::optional<ExerciseKind> KindNamed(const QString& name) {
    static const struct {
        const char* name;
        ExerciseKind kind;
    } kKinds[] = {{"gap", ExerciseKind::Gap},
                  {"choice", ExerciseKind::Choice},
                  {"correct", ExerciseKind::Correct},
                  {"translate", ExerciseKind::Translate},
                  {"order", ExerciseKind::Order}};
    for (const auto& k : kKinds)
        if (name == QLatin1String(k.name)) return k.kind;
    return std::nullopt;
}

// Accepts one or two space-separated codes of 1 to 4 digits each. "12 3" gives page "12" with
// position 3, and "12" gives page "12" with no position. "12 3 4" or "12a" gives nullopt. The page
// stays text, so "0042" keeps its zeros.
std::optional<RulePlace> PlaceFrom(const QString& value) {
    const QStringList parts = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.size() > 2) return std::nullopt;
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,4}$"));
    if (!digits.match(parts[0]).hasMatch()) return std::nullopt;
    RulePlace place{parts[0], std::nullopt};
    if (parts.size() == 2) {
        if (!digits.match(parts[1]).hasMatch()) return std::nullopt;
        place.position = parts[1].toInt();
    }
    return place;
}

// Splits only on a bar with a space on each side. "was | were" gives {"was", "were"}, but
// "learnt|learned" stays one alternative. Blank pieces are dropped and the rest are trimmed.
QStringList Alternatives(const QString& value) {
    QStringList out;
    for (const QString& a : value.split(QStringLiteral(" | ")))
        if (!a.trimmed().isEmpty()) out << a.trimmed();
    return out;
}

// Holds an item while its lines are read. `line` is where its "item" line stood and is used in the
// error. `fault` keeps the last fault a line recorded, so a later one overwrites an earlier one.
// `hasKind` separates an explicit kind from the Gap default.
struct ItemUnderWay {
    ChapterItem item;
    int line = 0;
    bool hasKind = false;
    QString fault;
};

// Why the item cannot be asked, or empty.
QString FaultOf(const ItemUnderWay& w) {
    const ChapterItem& it = w.item;
    // A fault recorded while reading wins over the structural checks, so an item is named with
    // only one message.
    if (!w.fault.isEmpty()) return w.fault;
    if (!w.hasKind) return QStringLiteral("položka nemá druh (kind)");
    if (it.text.isEmpty()) return QStringLiteral("položka nemá text");
    if (it.answers.isEmpty()) return QStringLiteral("položka nemá odpověď");
    if (it.why.isEmpty()) return QStringLiteral("položka nemá vysvětlení (why)");
    const int gaps = GapCount(it.text);
    switch (it.kind) {
    case ExerciseKind::Gap:
        if (gaps == 0) return QStringLiteral("doplňovačka nemá mezeru ___");
        // Each gap needs its own answer line. "I ___ to ___." needs two answer lines.
        if (gaps != it.answers.size())
            return QStringLiteral("počet mezer (%1) neodpovídá počtu odpovědí (%2)").arg(gaps).arg(it.answers.size());
        break;
    case ExerciseKind::Choice:
        if (it.options.size() < 2 || it.options.size() > 4) return QStringLiteral("výběr potřebuje dvě až čtyři možnosti");
        if (it.answers.size() != 1) return QStringLiteral("výběr má mít jeden řádek odpovědi");
        // Every alternative of the single answer line must equal one of the options exactly.
        for (const QString& a : it.answers.first())
            if (!it.options.contains(a)) return QStringLiteral("odpověď „%1“ není mezi možnostmi").arg(a);
        break;
    case ExerciseKind::Order:
        // Order falls through, so it also gets the one-answer-line check.
        if (!it.text.contains(QStringLiteral(" / "))) return QStringLiteral("slova k seřazení se oddělují „ / “");
        [[fallthrough]];
    case ExerciseKind::Correct:
    case ExerciseKind::Translate:
        if (it.answers.size() != 1) return QStringLiteral("položka má mít jeden řádek odpovědi");
        break;
    }
    // This is checked after the switch, so it applies to every kind except Choice.
    if (it.kind != ExerciseKind::Choice && !it.options.isEmpty())
        return QStringLiteral("možnosti (options) patří jen k výběru");
    return {};
}

} // namespace

int GapCount(const QString& text) {
    return int(text.count(kGap));
}

// Header lines (chapter, place) count only before the first "item" line. Each "item" line closes
// the item before it.
ParsedExercises ParseChapterExercises(const QString& text) {
    ParsedExercises out;
    QSet<QString> ids;
    std::optional<ItemUnderWay> current;
    bool chapterPlaceSeen = false;
    static const QRegularExpression idPattern(QStringLiteral("^[A-Za-z0-9-]+$"));

    auto error = [&](int line, const QString& message) { out.errors << ExerciseFileError{line, message}; };
    // Header lines are read only before the first item, so the chapter's place is final by now.
    // PlaceFrom never yields an empty page, so an empty page means the item had no place line.
    auto finish = [&]() {
        if (!current) return;
        if (current->item.place.page.isEmpty()) current->item.place = out.exercises.place;
        const QString fault = FaultOf(*current);
        if (fault.isEmpty()) out.exercises.items << current->item;
        else error(current->line, QStringLiteral("%1: %2").arg(current->item.id, fault));
        // The reset keeps the call after the loop from adding the same item twice.
        current.reset();
    };

    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        QString line = lines[i];
        // Chopping the '\r' lets files with CRLF line ends parse the same as LF ones.
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#'))) continue;
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        const QString key = space < 0 ? line : line.left(space);
        // The key is everything before the first space, and the value is the rest, trimmed. A line
        // with no space has an empty value.
        const QString value = space < 0 ? QString() : line.mid(space + 1).trimmed();

        if (key == QLatin1String("item")) {
            finish();
            current.emplace();
            current->line = lineNumber;
            current->item.id = value;
            // The id is inserted even when it is faulted, so the first use of an id is kept and
            // every later one is dropped.
            if (!idPattern.match(value).hasMatch()) current->fault = QStringLiteral("neplatné označení položky");
            else if (ids.contains(value)) current->fault = QStringLiteral("označení položky už bylo použito");
            ids.insert(value);
            continue;
        }
        if (!current) {
            // "chapter" with an empty value falls through to the unknown-header error.
            if (key == QLatin1String("chapter") && !value.isEmpty()) {
                out.exercises.chapter = value;
            } else if (key == QLatin1String("place")) {
                if (auto place = PlaceFrom(value)) {
                    out.exercises.place = *place;
                    // The flag is set only for a valid place. An invalid one is reported here and
                    // also triggers the missing-place error at the end.
                    chapterPlaceSeen = true;
                } else {
                    error(lineNumber, QStringLiteral("neplatné místo pravidla: %1").arg(value));
                }
            } else {
                error(lineNumber, QStringLiteral("neznámý řádek záhlaví: %1").arg(key));
            }
            continue;
        }
        ChapterItem& item = current->item;
        if (key == QLatin1String("kind")) {
            if (auto kind = KindNamed(value)) {
                item.kind = *kind;
                current->hasKind = true;
            } else {
                // hasKind stays false, but this fault is reported first.
                current->fault = QStringLiteral("neznámý druh položky: %1").arg(value);
            }
        } else if (key == QLatin1String("text")) {
            item.text = value;
        } else if (key == QLatin1String("options")) {
            item.options = Alternatives(value);
        } else if (key == QLatin1String("answer")) {
            const QStringList alternatives = Alternatives(value);
            if (alternatives.isEmpty()) current->fault = QStringLiteral("prázdná odpověď");
            else item.answers << alternatives;
        } else if (key == QLatin1String("why")) {
            item.why = value;
        } else if (key == QLatin1String("place")) {
            if (auto place = PlaceFrom(value)) item.place = *place;
            else current->fault = QStringLiteral("neplatné místo pravidla: %1").arg(value);
        } else if (key == QLatin1String("contractions") && value == QLatin1String("off")) {
            item.contractions = false;
        } else {
            current->fault = QStringLiteral("neznámý řádek: %1").arg(key);
        }
    }
    // Closes the last item, which no later "item" line ends.
    finish();
    if (out.exercises.chapter.isEmpty()) error(0, QStringLiteral("soubor nemá název kapitoly (chapter)"));
    if (!chapterPlaceSeen) error(0, QStringLiteral("soubor nemá místo pravidla (place)"));
    return out;
}

QList<ChapterFile> BuiltInChapterExercises() {
    QList<ChapterFile> files;
    const QDir folder(QStringLiteral(":/workbook/exercises"));
    // The files are sorted by name. A file that cannot be opened is left out silently.
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) continue;
        // chopped(4) removes ".txt". A file's parse errors stay with it instead of dropping the
        // file.
        files << ChapterFile{name.chopped(4), ParseChapterExercises(QString::fromUtf8(file.readAll()))};
    }
    return files;
}
