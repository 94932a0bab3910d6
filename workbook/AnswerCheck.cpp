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

// Levenshtein alignment of `typed` against `target`: per typed character
// whether it is wrong (substituted or extra), and how many target letters
// are missing.
struct Alignment {
    int distance = 0;
    QList<bool> wrong;
    int missing = 0;
};

Alignment Align(const QString& typed, const QString& target) {
    const int n = int(typed.size()), m = int(target.size());
    std::vector<int> d(size_t(n + 1) * size_t(m + 1));
    auto at = [&](int i, int j) -> int& { return d[size_t(i) * size_t(m + 1) + size_t(j)]; };
    for (int i = 0; i <= n; ++i) at(i, 0) = i;
    for (int j = 0; j <= m; ++j) at(0, j) = j;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= m; ++j)
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1,
                                 at(i - 1, j - 1) + (typed[i - 1] == target[j - 1] ? 0 : 1)});
    Alignment a;
    a.distance = at(n, m);
    a.wrong = QList<bool>(n, false);
    int i = n, j = m;
    while (i > 0 || j > 0) {
        if (i > 0 && j > 0 && at(i, j) == at(i - 1, j - 1) + (typed[i - 1] == target[j - 1] ? 0 : 1)) {
            a.wrong[i - 1] = typed[i - 1] != target[j - 1];
            --i, --j;
        } else if (i > 0 && at(i, j) == at(i - 1, j) + 1) {
            a.wrong[i - 1] = true;
            --i;
        } else {
            ++a.missing;
            --j;
        }
    }
    return a;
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

AnswerVerdict CheckAnswer(const QString& answer, const QStringList& accepted) {
    AnswerVerdict v;
    v.right = AnswerMatches(answer, accepted);
    // Marks are made on the text as typed (less outer blanks), compared
    // without case, so that the marks line up with what the learner sees.
    const QString typed = answer.trimmed();
    const QString folded = NormalizeAnswer(typed).size() == typed.size() ? NormalizeAnswer(typed)
                                                                          : typed.toLower();
    int best = -1;
    for (const QString& form : accepted) {
        Alignment a = Align(folded, NormalizeAnswer(form));
        if (best < 0 || a.distance < best) {
            best = a.distance;
            v.closest = form;
            v.wrongLetters = a.wrong;
            v.missingLetters = a.missing;
        }
    }
    if (v.right) {
        v.wrongLetters = QList<bool>(typed.size(), false);
        v.missingLetters = 0;
    }
    return v;
}
