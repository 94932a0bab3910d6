#include "Conjugation.h"

#include "TolvexWrappers.h"

#include <algorithm>

namespace {

const char16_t* const kClassTexts[] = {u"Pravidelné", u"Nepravidelné", u"Nepravidelné odvozené"};

// The words the page adds around the library's forms.
constexpr QStringView kHaving = u"having ";
constexpr QStringView kWill = u"will ";
constexpr QStringView kHaveHas = u"have/has ";
constexpr QStringView kSlash = u"/";
constexpr QStringView kBlank = u" ";

} // namespace

QString ClassText(int verbClass) {
    if (verbClass < 0 || verbClass > 2)
        return {};
    // Made once and shared by every conjugation.
    static const QString texts[] = {QString::fromUtf16(kClassTexts[0]),
                                    QString::fromUtf16(kClassTexts[1]),
                                    QString::fromUtf16(kClassTexts[2])};
    return texts[verbClass];
}

namespace {

bool IsRealAlternative(const QString& form, const QString& alternative) {
    return !alternative.isEmpty() && alternative != form;
}

// Writes pieces into a string made at its final size, so that every field
// costs one allocation.
class Writer {
public:
    explicit Writer(qsizetype size) : text_(size, Qt::Uninitialized), at_(text_.data()) {}
    void Put(QStringView piece) { at_ = std::copy(piece.begin(), piece.end(), at_); }
    QString Take() { return std::move(text_); }

private:
    QString text_;
    QChar* at_;
};

QString Concat(std::initializer_list<QStringView> pieces) {
    qsizetype size = 0;
    for (QStringView p : pieces)
        size += p.size();
    Writer out(size);
    for (QStringView p : pieces)
        out.Put(p);
    return out.Take();
}

qsizetype JoinedSize(const QString& prefix, const QString& form, const QString& alternative) {
    return IsRealAlternative(form, alternative)
               ? 2 * prefix.size() + form.size() + kSlash.size() + alternative.size()
               : prefix.size() + form.size();
}

// The joining rule itself: Prefix + Form, then "/" + Prefix + Alternative for
// a real alternative.
void PutJoined(Writer& out, const QString& prefix, const QString& form,
               const QString& alternative) {
    out.Put(prefix);
    out.Put(form);
    if (!IsRealAlternative(form, alternative))
        return;
    out.Put(kSlash);
    out.Put(prefix);
    out.Put(alternative);
}

} // namespace

QString JoinForms(const QString& prefix, const QString& form, const QString& alternative) {
    if (prefix.isEmpty() && !IsRealAlternative(form, alternative))
        return form;
    Writer out(JoinedSize(prefix, form, alternative));
    PutJoined(out, prefix, form, alternative);
    return out.Take();
}

QString TenseFieldText(int code, const QString& auxiliary, const QString& prefix,
                       const QString& form, const QString& alternative) {
    const bool withAuxiliary = code != 110 && code != 130;
    const qsizetype joined = JoinedSize(prefix, form, alternative);
    Writer out(withAuxiliary ? auxiliary.size() + kBlank.size() + joined : joined);
    if (withAuxiliary) {
        out.Put(auxiliary);
        out.Put(kBlank);
    }
    PutJoined(out, prefix, form, alternative);
    return out.Take();
}

Conjugation Conjugate(const QString& typedVerb) {
    // Answers that only pass through on their way into a field are read into
    // the same strings every time, sparing an allocation per answer; like the
    // wrappers beneath it, this is for one thread only.
    static struct {
        QString form, alternative, first, second, auxiliary, tenseForm, tenseAlternative;
    } scratch;
    auto& [form, alternative, first, second, auxiliary, tenseForm, tenseAlternative] = scratch;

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
    QString past, participle, presentParticiple;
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
    Tolvex::GetPresentForms(verb, first, second);

    auto& e = c.edits;
    e[4] = prefix.isEmpty() ? presentParticiple : Concat({prefix, presentParticiple});
    e[3] = participle;
    e[6] = Concat({kHaving, participle});
    e[2] = past;
    e[5] = Concat({prefix, first, kSlash, prefix, second});
    e[7] = Concat({kWill, prefix, verb});
    e[8] = Concat({kHaveHas, participle});
    e[9] = prefix.isEmpty() ? verb : Concat({prefix, verb});

    // The tense table: a regular verb has no prefix to put in front.
    const QString tablePrefix = irregular ? prefix : QString();
    for (const TenseField& field : kTenseFields) {
        if (irregular)
            Tolvex::GetIrregularTense(verb, field.code, auxiliary, tenseForm, tenseAlternative);
        else
            Tolvex::GetRegularTense(verb, field.code, auxiliary, tenseForm, tenseAlternative);
        e[field.edit] =
            TenseFieldText(field.code, auxiliary, tablePrefix, tenseForm, tenseAlternative);
    }
    return c;
}
