#include "Conjugation.h"

#include "TolvexWrappers.h"

#include <QStringBuilder>

namespace {

const char16_t* const kClassTexts[] = {u"Pravidelné", u"Nepravidelné", u"Nepravidelné odvozené"};

// The words the page adds around the library's forms.
constexpr QLatin1String kHaving("having ");
constexpr QLatin1String kWill("will ");
constexpr QLatin1String kHaveHas("have/has ");
constexpr QLatin1String kSlash("/");
constexpr QLatin1String kBlank(" ");

} // namespace

QString ClassText(int verbClass) {
    if (verbClass < 0 || verbClass > 2)
        return {};
    return QString::fromUtf16(kClassTexts[verbClass]);
}

QString JoinForms(const QString& prefix, const QString& form, const QString& alternative) {
    if (alternative.isEmpty() || alternative == form)
        return prefix.isEmpty() ? form : QString(prefix % form);
    return prefix % form % kSlash % prefix % alternative;
}

QString TenseFieldText(int code, const QString& auxiliary, const QString& joined) {
    if (code == 110 || code == 130)
        return joined;
    return auxiliary % kBlank % joined;
}

Conjugation Conjugate(const QString& typedVerb) {
    Conjugation c;
    QString verb = typedVerb;
    QString prefix;
    QString stem;
    c.verbClass = Tolvex::ClassifyVerb(verb, prefix, stem);
    if (c.verbClass <= 0) {
        prefix.clear();
        stem = verb;
    }
    c.classTextSet = c.verbClass >= 0 && c.verbClass <= 2;
    if (c.classTextSet)
        c.classText = ClassText(c.verbClass);
    c.prefix = prefix;
    c.stem = stem;

    const bool irregular = c.verbClass > 0;
    QString past, participle, presentParticiple, form, alternative;
    if (irregular) {
        if (c.verbClass == 2)
            verb = stem;
        Tolvex::GetIrregularPast(verb, form, alternative);
        past = JoinForms(prefix, form, alternative);
        Tolvex::GetIrregularPastParticiple(verb, form, alternative);
        participle = JoinForms(prefix, form, alternative);
        Tolvex::GetIrregularPresentParticiple(verb, presentParticiple);
    } else {
        Tolvex::GetRegularPast(verb, past);
        Tolvex::GetRegularPastParticiple(verb, participle);
        Tolvex::GetRegularPresentParticiple(verb, presentParticiple);
    }
    QString first, second;
    Tolvex::GetPresentForms(verb, first, second);

    auto& e = c.edits;
    e[4] = prefix + presentParticiple;
    e[3] = participle;
    e[6] = kHaving + participle;
    e[2] = past;
    e[5] = prefix + first + kSlash + prefix + second;
    e[7] = kWill + prefix + verb;
    e[8] = kHaveHas + participle;
    e[9] = prefix + verb;

    // The tense table: a regular verb has no prefix to put in front.
    const QString tablePrefix = irregular ? prefix : QString();
    QString auxiliary;
    for (const TenseField& field : kTenseFields) {
        if (irregular)
            Tolvex::GetIrregularTense(verb, field.code, auxiliary, form, alternative);
        else
            Tolvex::GetRegularTense(verb, field.code, auxiliary, form, alternative);
        e[field.edit] =
            TenseFieldText(field.code, auxiliary, JoinForms(tablePrefix, form, alternative));
    }
    return c;
}
