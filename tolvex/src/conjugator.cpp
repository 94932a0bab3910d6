#include "conjugator.h"

#include "lookup.h"
#include "spelling.h"
#include "tense_rules.h"

namespace tolvex {

namespace {

// The lower-case forms of one verb word, before prefix, particles and capitals.
struct LowerForms {
    FormText past, participle, ing, present;
    std::string base;
};

bool Has(const SpecialVerb* special, int field) {
    return special && special->fields[field].set;
}

FormText FromSpecial(const SpecialVerb* special, int field) {
    const SpecialEntry& e = special->fields[field];
    return {e.form, e.alternative};
}

LowerForms FormsOf(std::string_view word, const IrregularVerb* irregular,
                   const SpecialVerb* special) {
    LowerForms f;
    f.base = std::string(word);
    if (special && special->modal) {
        // A modal verb has no forms but those its lines give.
        for (auto [field, target] : {std::pair{kFieldPast, &f.past},
                                     {kFieldParticiple, &f.participle},
                                     {kFieldIng, &f.ing},
                                     {kFieldPresent, &f.present}})
            if (Has(special, field))
                *target = FromSpecial(special, field);
        return f;
    }
    if (irregular) {
        f.past = {irregular->past.form, irregular->past.alternative};
        f.participle = {irregular->participle.form, irregular->participle.alternative};
        f.ing = {irregular->cells[3], ""};
        f.present = {f.base, ThirdPerson(word)};
    } else {
        RegularForms r = Inflect(word);
        f.past = {r.past, r.pastAlternative};
        f.participle = f.past;
        f.ing = {std::move(r.ing), std::move(r.ingAlternative)};
        f.present = {f.base, std::move(r.third)};
    }
    if (Has(special, kFieldPast))
        f.past = FromSpecial(special, kFieldPast);
    if (Has(special, kFieldParticiple))
        f.participle = FromSpecial(special, kFieldParticiple);
    if (Has(special, kFieldIng))
        f.ing = FromSpecial(special, kFieldIng);
    if (Has(special, kFieldPresent))
        f.present = FromSpecial(special, kFieldPresent);
    return f;
}

// Finds prefix(es) + irregular base verb, such as under + stand or
// mis + under + stand; returns the length of the prefix part, or 0.
std::size_t DerivedPrefixLength(std::string_view word, std::size_t at, int depth) {
    if (depth > 3)
        return 0;
    for (std::size_t i = 0; i < kPrefixes.count; ++i) {
        const std::string_view prefix = kPrefixes.words[i];
        const std::size_t stemAt = at + prefix.size();
        if (word.size() < stemAt + 2 || word.substr(at, prefix.size()) != prefix)
            continue;
        if (FindIrregular(word.substr(stemAt)))
            return stemAt;
        if (const std::size_t deeper = DerivedPrefixLength(word, stemAt, depth + 1))
            return deeper;
    }
    return 0;
}

class Finisher {
public:
    Finisher(std::string_view prefix, std::string_view particles, Casing casing)
        : prefix_(prefix), particles_(particles), casing_(casing) {}

    // An empty form stays empty: there is nothing to put the prefix before.
    std::string Text(std::string_view lower) const {
        if (lower.empty())
            return {};
        std::string s;
        s.reserve(prefix_.size() + lower.size() + particles_.size());
        s.append(prefix_);
        std::string cased(lower);
        ApplyCasing(cased, casing_);
        s.append(cased);
        s.append(particles_);
        return s;
    }

    FormText Pair(const FormText& f) const { return {Text(f.form), Text(f.alternative)}; }

    std::string Auxiliary(std::string_view aux) const {
        std::string s(aux);
        if (casing_ == Casing::Upper)
            ApplyCasing(s, Casing::Upper);
        return s;
    }

private:
    std::string_view prefix_;
    std::string_view particles_;
    Casing casing_;
};

void Build(std::string_view typed, Verb& v) {
    v = Verb{};
    const TypedVerb t = SplitTyped(typed);
    if (t.word.empty())
        return;
    const std::string lower = AsciiLower(t.word);
    std::size_t prefixLength = 0;
    const SpecialVerb* special = FindSpecial(lower);
    const IrregularVerb* irregular = FindIrregular(lower);
    if (special && special->modal) {
        v.verbClass = 1;
    } else if (irregular) {
        v.verbClass = 1;
    } else if (!Contains(kNotDerived, lower)) {
        prefixLength = DerivedPrefixLength(lower, 0, 0);
        if (prefixLength > 0) {
            v.verbClass = 2;
            irregular = FindIrregular(std::string_view(lower).substr(prefixLength));
            special = FindSpecial(std::string_view(lower).substr(prefixLength));
        }
    }
    const std::string_view stemWord = t.word.substr(prefixLength);
    v.prefix = std::string(t.word.substr(0, prefixLength));
    v.stem = std::string(stemWord);
    v.stem.append(t.particles);

    const LowerForms f = FormsOf(std::string_view(lower).substr(prefixLength), irregular, special);
    const Finisher finish(v.prefix, t.particles, CasingOf(stemWord));
    v.past = finish.Pair(f.past);
    v.participle = finish.Pair(f.participle);
    v.ing = finish.Pair(f.ing);
    v.present = finish.Pair(f.present);

    for (int i = 0; i < 19; ++i) {
        TenseText& out = v.tenses[i];
        const int field = kFieldFirstTense + i;
        if (Has(special, field)) {
            const SpecialEntry& e = special->fields[field];
            out = {finish.Auxiliary(e.auxiliary), finish.Text(e.form), finish.Text(e.alternative)};
            continue;
        }
        if (special && special->modal)
            continue;
        const TenseRule& rule = kTenseRules[i];
        FormText form;
        switch (rule.kind) {
        case FormKind::Base:
            form = {finish.Text(f.base), {}};
            break;
        case FormKind::Present:
            form = v.present;
            break;
        case FormKind::Past:
            form = v.past;
            break;
        case FormKind::Ing:
            form = v.ing;
            break;
        case FormKind::Participle:
            form = v.participle;
            break;
        }
        out = {finish.Auxiliary(rule.auxiliary), std::move(form.form), std::move(form.alternative)};
    }
}

struct Cache {
    bool valid = false;
    std::string typed;
    Verb verb;
};

} // namespace

const Verb& Analyse(std::string_view typed) {
    static Cache cache;
    if (!cache.valid || cache.typed != typed) {
        cache.valid = false;
        cache.typed.assign(typed);
        Build(cache.typed, cache.verb);
        cache.valid = true;
    }
    return cache.verb;
}

const char* IrregularCell(int row, int column) {
    if (row < 1 || static_cast<std::size_t>(row) > kIrregularVerbCount || column < 0 || column > 4)
        return "";
    return kIrregularVerbs[row - 1].cells[column];
}

} // namespace tolvex
