// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "AnswerCheck.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

QString NormalizeAnswer(const QString& text) {
    QString s = text.simplified().toLower();
    for (QChar& c : s) {
        switch (c.unicode()) {
        case 0x2019: case 0x2018: case 0x02BC: case 0x00B4: case 0x0060: c = QLatin1Char('\''); break;
        default: break;
        }
    }
    return s;
}

namespace {

QStringList NormalizedAll(const QStringList& forms) {
    QStringList out;
    for (const QString& f : forms) out << NormalizeAnswer(f);
    return out;
}

// One step of an alignment of a typed sequence against a target one.
enum class Step { Keep, Replace, Extra, Missing };

struct Alignment {
    int cost = 0;
    QList<Step> steps; // from the start
};

// Least-cost alignment (Levenshtein) of `n` typed units against `m` target
// units. Leaving out or adding a unit costs `gap`; `replace(i, j)` is the
// cost of typed unit i standing for target unit j (0 when they agree).
template <typename ReplaceCost>
Alignment Align(int n, int m, int gap, ReplaceCost replace) {
    std::vector<int> d(size_t(n + 1) * size_t(m + 1));
    auto at = [&](int i, int j) -> int& { return d[size_t(i) * size_t(m + 1) + size_t(j)]; };
    for (int i = 0; i <= n; ++i) at(i, 0) = i * gap;
    for (int j = 0; j <= m; ++j) at(0, j) = j * gap;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j)
            at(i, j) = std::min({at(i - 1, j) + gap, at(i, j - 1) + gap, at(i - 1, j - 1) + replace(i - 1, j - 1)});
    Alignment a;
    a.cost = at(n, m);
    int i = n, j = m;
    // Of equally good alignments the one that leaves out the target's last
    // units is taken: "be" is "been" without "en", not "b?e?".
    while (i > 0 || j > 0) {
        if (j > 0 && at(i, j) == at(i, j - 1) + gap) {
            a.steps.prepend(Step::Missing);
            --j;
        } else if (i > 0 && j > 0 && at(i, j) == at(i - 1, j - 1) + replace(i - 1, j - 1)) {
            a.steps.prepend(replace(i - 1, j - 1) == 0 ? Step::Keep : Step::Replace);
            --i, --j;
        } else {
            a.steps.prepend(Step::Extra);
            --i;
        }
    }
    return a;
}

int LetterDistance(const QString& typed, const QString& target) {
    return Align(int(typed.size()), int(target.size()), 1,
                 [&](int i, int j) { return typed[i] == target[j] ? 0 : 1; })
        .cost;
}

void Add(QList<MarkedPiece>& pieces, MarkedPiece::Kind kind, const QString& text) {
    if (text.isEmpty()) return;
    if (!pieces.isEmpty() && pieces.last().kind == kind) pieces.last().text += text;
    else pieces << MarkedPiece{kind, text};
}

// A mistyped word against its right form, letter by letter. `shown` is the
// word as typed, `typed` the same folded for comparing.
void MarkLetters(QList<MarkedPiece>& pieces, const QString& shown, const QString& typed, const QString& target) {
    const Alignment a = Align(int(typed.size()), int(target.size()), 1,
                              [&](int i, int j) { return typed[i] == target[j] ? 0 : 1; });
    int i = 0, j = 0;
    for (Step step : a.steps) {
        switch (step) {
        case Step::Keep: Add(pieces, MarkedPiece::Same, shown.mid(i++, 1)); ++j; break;
        case Step::Replace: Add(pieces, MarkedPiece::Wrong, shown.mid(i++, 1)); ++j; break;
        case Step::Extra: Add(pieces, MarkedPiece::Wrong, shown.mid(i++, 1)); break;
        case Step::Missing: Add(pieces, MarkedPiece::Missing, target.mid(j++, 1)); break;
        }
    }
}

struct WordMarking {
    int cost = 0;
    QList<MarkedPiece> pieces;
};

// The typed words against the words of one accepted form. A word costs 100
// to leave out or add; a mistyped word costs its share of wrong letters, so
// that "be" is read as a mistyped "been" and "have" as left out in "will be
// taking" against "will have been taking".
WordMarking MarkWords(const QStringList& shownWords, const QStringList& typedWords, const QString& form) {
    const QStringList target = form.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    constexpr int kWord = 100;
    const auto replace = [&](int i, int j) {
        const QString& a = typedWords[i];
        const QString& b = target[j];
        if (a == b) return 0;
        const int longer = int(std::max(a.size(), b.size()));
        return std::max(1, kWord * LetterDistance(a, b) / longer);
    };
    const Alignment a = Align(int(typedWords.size()), int(target.size()), kWord, replace);
    WordMarking out;
    out.cost = a.cost;
    int i = 0, j = 0;
    for (Step step : a.steps) {
        // Blanks between typed words are the typed text; a word left out
        // brings its own blank.
        if (step != Step::Missing && i > 0) Add(out.pieces, MarkedPiece::Same, QStringLiteral(" "));
        if (step == Step::Missing) {
            const QString word = target[j++];
            const bool typedFollows = i < int(typedWords.size());
            Add(out.pieces, MarkedPiece::Missing,
                !out.pieces.isEmpty() ? QLatin1Char(' ') + word : typedFollows ? word + QLatin1Char(' ') : word);
            continue;
        }
        switch (step) {
        case Step::Keep: Add(out.pieces, MarkedPiece::Same, shownWords[i++]); ++j; break;
        case Step::Replace: MarkLetters(out.pieces, shownWords[i], typedWords[i], target[j]); ++i, ++j; break;
        case Step::Extra: Add(out.pieces, MarkedPiece::Wrong, shownWords[i++]); break;
        case Step::Missing: break;
        }
    }
    return out;
}

} // namespace

bool AnswerMatches(const QString& answer, const QStringList& accepted) {
    const QString typed = NormalizeAnswer(answer);
    if (typed.isEmpty()) return false;
    const QStringList forms = NormalizedAll(accepted);
    if (forms.contains(typed)) return true;
    static const QRegularExpression separators(QStringLiteral("\\s*[/,]\\s*"));
    const QStringList parts = typed.split(separators);
    if (parts.size() < 2) return false;
    return std::all_of(parts.begin(), parts.end(),
                       [&](const QString& p) { return !p.isEmpty() && forms.contains(p); });
}

AnswerVerdict CheckAnswer(const QString& answer, const QStringList& accepted, const QStringList& alsoAccepted) {
    AnswerVerdict v;
    v.right = AnswerMatches(answer, accepted + alsoAccepted);
    // Marks are made on the words as typed (blanks folded), compared without
    // case, so that the marks line up with what the learner sees.
    const QStringList shownWords = answer.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    QStringList typedWords;
    for (const QString& w : shownWords) {
        const QString folded = NormalizeAnswer(w);
        typedWords << (folded.size() == w.size() ? folded : w.toLower());
    }
    int best = -1;
    const QStringList all = accepted + alsoAccepted;
    for (const QString& form : all) {
        WordMarking m = MarkWords(shownWords, typedWords, NormalizeAnswer(form));
        if (best < 0 || m.cost < best) {
            best = m.cost;
            v.closest = form;
            v.marks = std::move(m.pieces);
        }
    }
    if (v.right) v.marks = {MarkedPiece{MarkedPiece::Same, shownWords.join(QLatin1Char(' '))}};
    for (const MarkedPiece& piece : std::as_const(v.marks)) {
        if (piece.kind == MarkedPiece::Missing) {
            v.missingLetters += int(piece.text.size() - piece.text.count(QLatin1Char(' ')));
            continue;
        }
        for (QChar c : piece.text) v.wrongLetters << (piece.kind == MarkedPiece::Wrong && !c.isSpace());
    }
    return v;
}
