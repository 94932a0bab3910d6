// The composition of a conjugation: what the conjugation page (and the
// command-line conjugator) shows for a typed verb, from the verb library's
// answers. Plain functions, no widgets.
#pragma once

#include <QString>

#include <array>

// Edit numbers of the conjugation page: Edit2 .. Edit28 are the 27 result
// fields (Edit1 is the input).
inline constexpr int kFirstResultEdit = 2;
inline constexpr int kLastResultEdit = 28;

struct TenseField {
    int code; // tense code of the verb library
    int edit; // Edit number of the field
};

// In ascending tense code, the order in which the library is asked.
inline constexpr std::array<TenseField, 19> kTenseFields = {{
    {110, 17}, {111, 18}, {112, 19}, {113, 20}, {120, 21}, {121, 22}, {122, 23},
    {130, 10}, {131, 11}, {132, 12}, {133, 16}, {140, 13}, {141, 14}, {142, 15},
    {150, 24}, {151, 25}, {152, 26}, {160, 27}, {161, 28},
}};

// The order in which the page sets its fields: participles, basic tenses and
// infinitives, then the tense table.
inline constexpr std::array<int, 27> kFieldOrder = {
    4,  3,  6,  2,  5,  7,  8,  9,  17, 18, 19, 20, 21, 22,
    23, 10, 11, 12, 16, 13, 14, 15, 24, 25, 26, 27, 28,
};

struct Conjugation {
    int verbClass = 0;
    bool classTextSet = false; // false for a class outside 0..2: the label keeps its text
    QString classText;
    QString prefix;
    QString stem;

    // The text of result field EditN (2..28).
    QStringView edit(int number) const {
        return QStringView(fields).mid(spans[number].at, spans[number].size);
    }
    QString editText(int number) const { return edit(number).toString(); }

    // All 27 result texts, one after another in the order they are composed,
    // so that a conjugation costs one allocation for its fields rather than
    // one per field; spans say where each field lies.
    struct Span {
        qsizetype at = 0;
        qsizetype size = 0;
    };
    QString fields;
    std::array<Span, kLastResultEdit + 1> spans{}; // index = Edit number, 2..28 used
};

// The text of a verb class, empty for a class outside 0..2.
QString ClassText(int verbClass);

// Prefix + Form, and "/" + Prefix + Alternative when there is a real
// alternative (not empty, not equal to the form).
QString JoinForms(const QString& prefix, const QString& form, const QString& alternative);

// Classifies the verb as typed (no trimming, no change of case) and composes
// every result field, asking the library through the wrappers in the order
// the page does.
Conjugation Conjugate(const QString& typedVerb);

// The text of a tense field for a tense code: the joined form
// (JoinForms(prefix, form, alternative)) alone for 110 and 130, otherwise
// auxiliary, blank, joined form, the blank also when the auxiliary is empty.
QString TenseFieldText(int code, const QString& auxiliary, const QString& prefix,
                       const QString& form, const QString& alternative);
