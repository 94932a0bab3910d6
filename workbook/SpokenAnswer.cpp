// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SpokenAnswer.h"

#include "WorkbookChapters.h"

#include "CarrierPhrases.h"

namespace {

// The verb library's code of the past simple, whose one-word answers are
// past forms ("read" said as in "I have read", not as "to read").
constexpr int kPastSimpleCode = 110;

// A blank's accepted answers as the verb table writes alternatives.
std::string Alternatives(const WorkbookItem& item, int blank) {
    if (blank >= item.blanks.size())
        return {};
    return item.blanks[blank].accepted.join(QLatin1Char('/')).toStdString();
}

} // namespace

SpeechPlan SpokenAnswer(const WorkbookItem& item) {
    switch (item.exercise) {
    case Exercise::IrregularForms:
        return PlanVerbForms({item.verb.toStdString(), Alternatives(item, 0), Alternatives(item, 1)});
    case Exercise::FromCzech:
        return PlanVerbForms({item.verb.toStdString(), Alternatives(item, 1), Alternatives(item, 2)});
    case Exercise::Tenses: {
        // The first accepted form stands for the others (learnt for learned).
        if (item.blanks.isEmpty() || item.blanks.first().accepted.isEmpty())
            return {};
        const std::string answer = NormalizeSpaces(item.blanks.first().accepted.first().toStdString());
        if (answer.find(' ') != std::string::npos)
            return PlanSentence(answer);
        if (answer.empty())
            return {};
        const FormSlot slot = item.tenseCode == kPastSimpleCode ? FormSlot::Past : FormSlot::Infinitive;
        return {SpeechStep{SpeechStep::Kind::Say, SpokenText(answer, slot), 0}};
    }
    case Exercise::Chapter: {
        // The English sentence as it is right (a Czech prompt is never spoken).
        if (!item.chapterItem)
            return {};
        const std::string sentence = NormalizeSpaces(RightSentence(*item.chapterItem).toStdString());
        return sentence.empty() ? SpeechPlan{} : PlanSentence(sentence);
    }
    }
    return {};
}
