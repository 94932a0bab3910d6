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

// Writes the fields of a conjugation one after another into its one text
// and notes where each field lies. The text is made at an expected size and
// doubled in the rare case that is not enough.
class FieldWriter {
public:
    FieldWriter(Conjugation& c, qsizetype expectedSize) : c_(c) {
        c_.fields = QString(expectedSize, Qt::Uninitialized);
        at_ = c_.fields.data();
        end_ = at_ + expectedSize;
    }
    // Cuts the text to what was written.
    void Finish() { c_.fields.truncate(Used()); }

    void Begin(int edit) {
        edit_ = edit;
        start_ = Used();
    }
    void Put(QStringView piece) {
        if (piece.size() > end_ - at_)
            Grow(piece.size());
        at_ = std::copy(piece.begin(), piece.end(), at_);
    }
    void End() { c_.spans[edit_] = {start_, Used() - start_}; }

    void Field(int edit, std::initializer_list<QStringView> pieces) {
        Begin(edit);
        for (QStringView p : pieces)
            Put(p);
        End();
    }

private:
    qsizetype Used() const { return at_ - c_.fields.constData(); }

    void Grow(qsizetype needed) {
        const qsizetype used = Used();
        const qsizetype size = std::max(2 * c_.fields.size(), used + needed);
        c_.fields.resize(size);
        at_ = c_.fields.data() + used;
        end_ = c_.fields.data() + size;
    }

    Conjugation& c_;
    QChar* at_ = nullptr;
    QChar* end_ = nullptr;
    int edit_ = 0;
    qsizetype start_ = 0;
};

// The joining rule itself: Prefix + Form, then "/" + Prefix + Alternative for
// a real alternative.
template <typename Out>
void PutJoined(Out& out, const QString& prefix, const QString& form, const QString& alternative) {
    out.Put(prefix);
    out.Put(form);
    if (!IsRealAlternative(form, alternative))
        return;
    out.Put(kSlash);
    out.Put(prefix);
    out.Put(alternative);
}

bool HasAuxiliary(int code) {
    return code != 110 && code != 130;
}

template <typename Out>
void PutTenseField(Out& out, int code, const QString& auxiliary, const QString& prefix,
                   const QString& form, const QString& alternative) {
    if (HasAuxiliary(code)) {
        out.Put(auxiliary);
        out.Put(kBlank);
    }
    PutJoined(out, prefix, form, alternative);
}

// Pieces appended to a string.
struct Appender {
    QString& text;
    void Put(QStringView piece) { text.append(piece); }
};

// JoinForms into a string that keeps its memory from one conjugation to the next.
void JoinInto(QString& out, const QString& prefix, const QString& form,
              const QString& alternative) {
    out.resize(0);
    Appender a{out};
    PutJoined(a, prefix, form, alternative);
}

} // namespace

QString JoinForms(const QString& prefix, const QString& form, const QString& alternative) {
    QString out;
    JoinInto(out, prefix, form, alternative);
    return out;
}

QString TenseFieldText(int code, const QString& auxiliary, const QString& prefix,
                       const QString& form, const QString& alternative) {
    QString out;
    Appender a{out};
    PutTenseField(a, code, auxiliary, prefix, form, alternative);
    return out;
}

Conjugation Conjugate(const QString& typedVerb) {
    // The library's answers are read into the same strings every time, sparing
    // an allocation per answer; like the wrappers beneath it, this is for one
    // thread only.
    static struct {
        QString form, alternative, past, participle, presentParticiple, first, second, auxiliary,
            tenseForm, tenseAlternative;
    } scratch;
    auto& [form, alternative, past, participle, presentParticiple, first, second, auxiliary,
           tenseForm, tenseAlternative] = scratch;

    Conjugation c;
    QString verb = typedVerb;
    c.verbClass = Tolvex::ClassifyVerb(verb, c.prefix, c.stem);
    if (c.verbClass <= 0) {
        c.prefix.clear();
        c.stem = verb;
    }
    c.classTextSet = c.verbClass >= 0 && c.verbClass <= 2;
    if (c.classTextSet)
        c.classText = ClassText(c.verbClass);
    const QString& prefix = c.prefix;

    const bool irregular = c.verbClass > 0;
    if (irregular) {
        if (c.verbClass == 2)
            verb = c.stem;
        Tolvex::GetIrregularPast(verb, form, alternative);
        JoinInto(past, prefix, form, alternative);
        Tolvex::GetIrregularPastParticiple(verb, form, alternative);
        JoinInto(participle, prefix, form, alternative);
        Tolvex::GetIrregularPresentParticiple(verb, presentParticiple);
    } else {
        Tolvex::GetRegularPast(verb, past);
        Tolvex::GetRegularPastParticiple(verb, participle);
        Tolvex::GetRegularPresentParticiple(verb, presentParticiple);
    }
    Tolvex::GetPresentForms(verb, first, second);

    // Room for the usual fields: about two verbs' length and a few words each.
    FieldWriter out(c, (kLastResultEdit - 1) * (2 * (prefix.size() + verb.size()) + 16));
    out.Field(4, {prefix, presentParticiple});
    out.Field(3, {participle});
    out.Field(6, {kHaving, participle});
    out.Field(2, {past});
    out.Field(5, {prefix, first, kSlash, prefix, second});
    out.Field(7, {kWill, prefix, verb});
    out.Field(8, {kHaveHas, participle});
    out.Field(9, {prefix, verb});

    // The tense table: a regular verb has no prefix to put in front.
    const QString none;
    const QString& tablePrefix = irregular ? prefix : none;
    for (const TenseField& field : kTenseFields) {
        if (irregular)
            Tolvex::GetIrregularTense(verb, field.code, auxiliary, tenseForm, tenseAlternative);
        else
            Tolvex::GetRegularTense(verb, field.code, auxiliary, tenseForm, tenseAlternative);
        out.Begin(field.edit);
        PutTenseField(out, field.code, auxiliary, tablePrefix, tenseForm, tenseAlternative);
        out.End();
    }
    out.Finish();
    return c;
}
