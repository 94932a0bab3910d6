// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "conjugator.h"

#include "lookup.h"
#include "per_thread.h"
#include "spelling.h"
#include "tense_rules.h"

namespace tolvex {

namespace {

// The lower-case forms of one verb word, before prefix, particles and capitals.
struct LowerForms {
    std::string_view base;
    FormText past, participle, ing, present;
};

bool Has(const SpecialVerb* special, int field) {
    return special && special->fields[field].set;
}

void FromSpecial(FormText& target, const SpecialVerb* special, int field) {
    const SpecialEntry& e = special->fields[field];
    target.form.assign(e.form);
    target.alternative.assign(e.alternative);
}

void FormsOf(LowerForms& f, std::string_view word, const IrregularVerb* irregular,
             const SpecialVerb* special) {
    f.base = word;
    if (special && special->modal) {
        // A modal verb has no forms but those its lines give.
        f = LowerForms{word, {}, {}, {}, {}};
        for (auto [field, target] : {std::pair{kFieldPast, &f.past},
                                     {kFieldParticiple, &f.participle},
                                     {kFieldIng, &f.ing},
                                     {kFieldPresent, &f.present}})
            if (Has(special, field))
                FromSpecial(*target, special, field);
        return;
    }
    if (irregular) {
        f.past.form.assign(irregular->past.form);
        f.past.alternative.assign(irregular->past.alternative);
        f.participle.form.assign(irregular->participle.form);
        f.participle.alternative.assign(irregular->participle.alternative);
        f.ing.form.assign(irregular->cells[3]);
        f.ing.alternative.clear();
        f.present.form.assign(word);
        f.present.alternative = ThirdPerson(word);
    } else {
        RegularForms r = Inflect(word);
        f.past.form = r.past;
        f.past.alternative = r.pastAlternative;
        f.participle.form = std::move(r.past);
        f.participle.alternative = std::move(r.pastAlternative);
        f.ing.form = std::move(r.ing);
        f.ing.alternative = std::move(r.ingAlternative);
        f.present.form.assign(word);
        f.present.alternative = std::move(r.third);
    }
    if (Has(special, kFieldPast))
        FromSpecial(f.past, special, kFieldPast);
    if (Has(special, kFieldParticiple))
        FromSpecial(f.participle, special, kFieldParticiple);
    if (Has(special, kFieldIng))
        FromSpecial(f.ing, special, kFieldIng);
    if (Has(special, kFieldPresent))
        FromSpecial(f.present, special, kFieldPresent);
}

// Finds prefix(es) + irregular base verb, such as under + stand or
// mis + under + stand; returns the length of the prefix part, or 0.
std::size_t DerivedPrefixLength(std::string_view word, std::size_t at, int depth) {
    if (depth > 3)
        return 0;
    for (std::size_t i = 0; i < kPrefixes.count; ++i) {
        const std::string_view prefix = kPrefixes.word(i);
        const std::size_t stemAt = at + prefix.size();
        if (word.size() < stemAt + 2 || word.substr(at, prefix.size()) != prefix)
            continue;
        // A look-alike after a prefix is still one word: mis + behave, not
        // misbe + have.
        if (Contains(kNotDerived, word.substr(stemAt)))
            continue;
        if (FindIrregular(word.substr(stemAt)))
            return stemAt;
        if (const std::size_t deeper = DerivedPrefixLength(word, stemAt, depth + 1))
            return deeper;
    }
    return 0;
}

// Where the last part of a compound starts: after the last hyphen
// (deep-freeze), or before the longest known verb ending a closed compound of
// the data (kid|nap, broad|cast), leaving at least three letters before it.
std::size_t CompoundHeadLength(std::string_view word) {
    if (const std::size_t hyphen = word.rfind('-'); hyphen != std::string_view::npos)
        return hyphen + 1;
    if (!Contains(kClosedCompounds, word))
        return 0;
    for (std::size_t at = 3; at + 1 < word.size(); ++at) {
        const std::string_view tail = word.substr(at);
        if (Contains(kKnownVerbs, tail) || FindIrregular(tail))
            return at;
    }
    return 0;
}

// How a lower-case verb word divides: the part before the verb whose forms it
// takes (a prefix, the head of a compound or both), and that verb.
struct Parts {
    int verbClass = 0;
    std::size_t headLength = 0;
    const IrregularVerb* irregular = nullptr;
    const SpecialVerb* special = nullptr;
};

Parts PartsOf(std::string_view lower) {
    Parts p;
    if (lower.empty())
        return p;
    p.special = FindSpecial(lower);
    p.irregular = FindIrregular(lower);
    if ((p.special && p.special->modal) || p.irregular) {
        p.verbClass = 1;
        return p;
    }
    // A compound takes the forms of its last part, a prefix before it
    // included (hand-overfeed); a look-alike stays whole after a head too.
    const std::size_t head = CompoundHeadLength(lower);
    const std::string_view tail = lower.substr(head);
    std::size_t prefix = 0;
    if (head > 0 && FindIrregular(tail))
        prefix = head;
    else if (!Contains(kNotDerived, tail))
        if (const std::size_t derived = DerivedPrefixLength(tail, 0, 0))
            prefix = head + derived;
    if (prefix > 0) {
        const std::string_view stem = lower.substr(prefix);
        p.verbClass = 2;
        p.headLength = prefix;
        p.irregular = FindIrregular(stem);
        p.special = FindSpecial(stem);
        if (p.special && p.special->modal)
            p.special = nullptr;
        return p;
    }
    // A regular last part: the head only goes in front of its forms.
    p.headLength = head;
    if (head > 0)
        p.special = nullptr;
    return p;
}

// prefix + form in the verb's capitals + particles; an empty form stays empty:
// there is nothing to put the prefix before.
void Finish(std::string& out, const Verb& v, std::string_view lower) {
    if (v.prefix.empty() && v.casing == Casing::Lower && v.particles.empty()) {
        out.assign(lower); // most verbs: the form as it is
        return;
    }
    out.clear();
    if (lower.empty())
        return;
    out.append(v.prefix);
    const std::size_t at = out.size();
    out.append(lower);
    if (v.casing != Casing::Lower) {
        std::string_view rest(out);
        std::string cased(rest.substr(at));
        ApplyCasing(cased, v.casing);
        out.replace(at, cased.size(), cased);
    }
    out.append(v.particles);
}

void FinishPair(FormText& out, const Verb& v, const FormText& lower) {
    Finish(out.form, v, lower.form);
    Finish(out.alternative, v, lower.alternative);
}

struct Cache {
    bool valid = false;
    std::string typed;
    std::string lower;
    LowerForms forms;
    Verb verb;
};

void Build(Cache& c) {
    Verb& v = c.verb;
    const TypedVerb t = SplitTyped(c.typed);
    v.verbClass = 0;
    v.prefix.clear();
    v.stem.clear();
    v.particles = t.particles;
    v.casing = Casing::Lower;
    v.special = nullptr;

    c.lower = AsciiLower(t.word);
    const std::string_view lower = c.lower;
    const Parts parts = PartsOf(lower);
    const std::size_t prefixLength = parts.headLength;
    const SpecialVerb* special = parts.special;
    const IrregularVerb* irregular = parts.irregular;
    v.verbClass = parts.verbClass;
    // "ought to": the modal's own forms carry the "to".
    if (special && special->modal && AsciiLower(t.particles) == " to")
        v.particles = {};
    // Only a verb typed without particles can be known to take no object:
    // "look after" has a passive that "look" lacks.
    v.noPassive = !lower.empty() && v.particles.empty() && Contains(kIntransitive, lower);
    const std::string_view stemWord = t.word.substr(prefixLength);
    v.prefix.assign(t.word.substr(0, prefixLength));
    v.stem.assign(stemWord);
    v.stem.append(v.particles);
    v.casing = CasingOf(stemWord);
    v.special = special;

    LowerForms& f = c.forms;
    FormsOf(f, lower.substr(prefixLength), irregular, special);
    Finish(v.base.form, v, f.base);
    v.base.alternative.clear();
    FinishPair(v.past, v, f.past);
    FinishPair(v.participle, v, f.participle);
    FinishPair(v.ing, v, f.ing);
    FinishPair(v.present, v, f.present);
}

// One a thread: threads conjugating at the same time keep their own verb
// and texts.
Cache& TheCache() {
    return PerThread<Cache>();
}

const char* kEmpty = "";

// The last digit of a tense code: 2 simple passive, 3 continuous passive.
bool IsPassive(int code) {
    return code % 10 >= 2;
}

// Whether a C text equals the cached one. Every call of a conjugation asks
// about the same short verb, so this runs more often than anything else; a
// plain loop beats strncmp's set-up here. It stops at the first difference
// and at the typed text's terminator, so it never reads past either end.
bool SameText(const char* typed, const std::string& cached) {
    const char* c = cached.c_str();
    for (std::size_t i = 0, n = cached.size(); i < n; ++i)
        if (typed[i] != c[i] || typed[i] == '\0')
            return false;
    return typed[cached.size()] == '\0';
}

} // namespace

const Verb& Analyse(std::string_view typed) {
    Cache& cache = TheCache();
    if (!cache.valid || cache.typed != typed) {
        cache.valid = false;
        cache.typed.assign(typed);
        Build(cache);
        cache.valid = true;
    }
    return cache.verb;
}

const Verb& Analyse(const char* typed) {
    if (!typed)
        return Analyse(std::string_view());
    const Cache& cache = TheCache();
    if (cache.valid && SameText(typed, cache.typed))
        return cache.verb;
    return Analyse(std::string_view(typed));
}

TenseView TenseOf(const Verb& v, int index, TenseScratch& scratch) {
    const int field = kFieldFirstTense + index;
    if (Has(v.special, field) && !(v.noPassive && IsPassive(kTenseRules[index].code))) {
        const SpecialEntry& e = v.special->fields[field];
        scratch.auxiliary.assign(e.auxiliary);
        if (v.casing == Casing::Upper)
            ApplyCasing(scratch.auxiliary, Casing::Upper);
        Finish(scratch.form, v, e.form);
        Finish(scratch.alternative, v, e.alternative);
        return {scratch.auxiliary.c_str(), scratch.form.c_str(), scratch.alternative.c_str()};
    }
    if ((v.special && v.special->modal) || v.base.form.empty() ||
        (v.noPassive && IsPassive(kTenseRules[index].code)))
        return {kEmpty, kEmpty, kEmpty};
    const TenseRule& rule = kTenseRules[index];
    const char* auxiliary = rule.auxiliary;
    if (v.casing == Casing::Upper && *auxiliary) {
        scratch.auxiliary.assign(auxiliary);
        ApplyCasing(scratch.auxiliary, Casing::Upper);
        auxiliary = scratch.auxiliary.c_str();
    }
    const FormText* form = &v.base;
    switch (rule.kind) {
    case FormKind::Base:
        form = &v.base;
        break;
    case FormKind::Present:
        form = &v.present;
        break;
    case FormKind::Past:
        form = &v.past;
        break;
    case FormKind::Ing:
        form = &v.ing;
        break;
    case FormKind::Participle:
        form = &v.participle;
        break;
    }
    return {auxiliary, form->form.c_str(), form->alternative.c_str()};
}

const char* IrregularCell(int row, int column) {
    if (row < 1 || static_cast<std::size_t>(row) > kIrregularVerbCount || column < 0 || column > 4)
        return "";
    return kIrregularVerbs[row - 1].cells[column];
}

} // namespace tolvex
