// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ExerciseCheck.h"

#include "AnswerCheck.h"

#include <QFile>

#include <algorithm>
#include <vector>

namespace {

// More readings than this of one answer are not spelt out (no real answer
// has more than a few contractions).
constexpr qsizetype kMaxReadings = 64;
// An accepted answer shorter than this is never the target of a typo: "a"
// for "an" or "in" for "on" is the rule itself, not a slip of the finger.
constexpr qsizetype kShortestTypoTarget = 4;

QStringList Readings(const QString& comparable, bool contractions, const ContractionTable& table) {
    if (!contractions) return {comparable};
    QStringList readings{QString()};
    for (const QString& word : comparable.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const auto found = table.constFind(word);
        const QStringList forms = found == table.constEnd() ? QStringList{word} : *found;
        QStringList next;
        for (const QString& start : readings)
            for (const QString& form : forms) {
                if (next.size() >= kMaxReadings) break;
                next << (start.isEmpty() ? form : start + QLatin1Char(' ') + form);
            }
        readings = next;
    }
    return readings;
}

int Distance(const QString& a, const QString& b) {
    std::vector<int> previous(size_t(b.size() + 1)), row(size_t(b.size() + 1));
    for (qsizetype j = 0; j <= b.size(); ++j) previous[size_t(j)] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        row[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j)
            row[size_t(j)] = std::min({previous[size_t(j)] + 1, row[size_t(j - 1)] + 1,
                                       previous[size_t(j - 1)] + (a[i - 1] == b[j - 1] ? 0 : 1)});
        std::swap(previous, row);
    }
    return previous[size_t(b.size())];
}

// Whether an answer one letter away from the target misses a spelling rule
// rather than a key: a consonant doubled or not before an ending (stoped,
// visitted, bigest; but footbal is a slip), or
// an ending's letter added or left out (work for works, like for liked).
// Such an answer is wrong, not a typo: the letter is what the rule teaches.
bool RuleLetter(const QString& typed, const QString& target) {
    const QString& longer = typed.size() > target.size() ? typed : target;
    const QString& shorter = typed.size() > target.size() ? target : typed;
    if (longer.size() != shorter.size() + 1) return false;
    qsizetype at = 0;
    while (at < shorter.size() && longer[at] == shorter[at]) ++at;
    const QChar extra = longer[at];
    // The pair of letters that one answer has doubled, and what follows it.
    qsizetype pairEnd = -1;
    if (at > 0 && longer[at - 1] == extra) pairEnd = at + 1;
    else if (at + 1 < longer.size() && longer[at + 1] == extra) pairEnd = at + 2;
    static const QStringList kSuffixes = {QStringLiteral("ed"), QStringLiteral("ing"), QStringLiteral("er"),
                                          QStringLiteral("est"), QStringLiteral("en")};
    bool doubledBeforeSuffix = false;
    if (pairEnd > 0 && extra.isLetter()) {
        const QString rest = longer.mid(pairEnd);
        for (const QString& suffix : kSuffixes)
            if (rest.startsWith(suffix) && (rest.size() == suffix.size() || rest[suffix.size()] == QLatin1Char(' ')))
                doubledBeforeSuffix = true;
    }
    const bool wordEnd = at + 1 == longer.size() || longer[at + 1] == QLatin1Char(' ');
    static const QString kEndingLetters = QStringLiteral("sdenr");
    return doubledBeforeSuffix || (wordEnd && kEndingLetters.contains(extra));
}

GapCheck CheckGap(const QString& typed, const QStringList& accepted, bool contractions,
                  const ContractionTable& table) {
    GapCheck check;
    check.right = accepted.value(0);
    const QString answer = ComparableAnswer(typed);
    if (answer.isEmpty()) return check;
    const QStringList typedReadings = Readings(answer, contractions, table);
    for (const QString& a : accepted) {
        const QStringList acceptedReadings = Readings(ComparableAnswer(a), contractions, table);
        for (const QString& r : typedReadings)
            if (acceptedReadings.contains(r)) {
                check.verdict = GapVerdict::Right;
                check.right = a;
                return check;
            }
    }
    check.verdict = GapVerdict::Wrong;
    for (const QString& a : accepted) {
        const QString target = ComparableAnswer(a);
        if (target.size() < kShortestTypoTarget) continue;
        for (const QString& r : typedReadings)
            for (const QString& t : Readings(target, contractions, table))
                if (Distance(r, t) == 1 && !RuleLetter(r, t)) {
                    check.verdict = GapVerdict::Typo;
                    check.right = a;
                    return check;
                }
    }
    return check;
}

} // namespace

ContractionTable ParseContractions(const QString& text) {
    ContractionTable table;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        if (fields.size() != 2) continue;
        QStringList full;
        for (const QString& f : fields[1].split(QLatin1Char('|')))
            if (!f.trimmed().isEmpty()) full << NormalizeAnswer(f);
        if (!full.isEmpty()) table.insert(NormalizeAnswer(fields[0]), full);
    }
    return table;
}

const ContractionTable& BuiltInContractions() {
    static const ContractionTable table = [] {
        QFile file(QStringLiteral(":/workbook/contractions.txt"));
        if (!file.open(QIODevice::ReadOnly)) return ContractionTable{};
        return ParseContractions(QString::fromUtf8(file.readAll()));
    }();
    return table;
}

QString ComparableAnswer(const QString& text) {
    QString s = NormalizeAnswer(QString(text).remove(QLatin1Char(',')));
    while (!s.isEmpty() && (s.endsWith(QLatin1Char('.')) || s.endsWith(QLatin1Char('?')) ||
                            s.endsWith(QLatin1Char('!')) || s.endsWith(QLatin1Char(' '))))
        s.chop(1);
    return s;
}

bool ItemCheck::allRight() const {
    return !gaps.isEmpty() &&
           std::all_of(gaps.begin(), gaps.end(), [](const GapCheck& g) { return g.verdict == GapVerdict::Right; });
}

bool ItemCheck::anyTypo() const {
    return std::any_of(gaps.begin(), gaps.end(), [](const GapCheck& g) { return g.verdict == GapVerdict::Typo; });
}

ItemCheck CheckChapterItem(const ChapterItem& item, const QStringList& typed, const ContractionTable& contractions) {
    ItemCheck check;
    for (qsizetype i = 0; i < item.answers.size(); ++i) {
        // A choice is picked, not typed: no typo is possible, only the option.
        GapCheck gap = CheckGap(typed.value(i), item.answers[i], item.contractions, contractions);
        if (item.kind == ExerciseKind::Choice && gap.verdict == GapVerdict::Typo) gap.verdict = GapVerdict::Wrong;
        check.gaps << gap;
    }
    return check;
}
