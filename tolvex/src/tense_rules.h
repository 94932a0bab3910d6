// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// How each tense code is built: its auxiliary and which form of the verb
// follows it.
#pragma once

namespace tolvex {

enum class FormKind {
    Base,       // take
    Present,    // take / takes
    Past,       // took
    Ing,        // taking
    Participle, // taken
};

struct TenseRule {
    int code;
    const char* auxiliary;
    FormKind kind;
};

inline constexpr TenseRule kTenseRules[19] = {
    {110, "", FormKind::Past},
    {111, "was/were", FormKind::Ing},
    {112, "was/were", FormKind::Participle},
    {113, "was/were being", FormKind::Participle},
    {120, "had", FormKind::Participle},
    {121, "had been", FormKind::Ing},
    {122, "had been", FormKind::Participle},
    {130, "", FormKind::Present},
    {131, "am/is/are", FormKind::Ing},
    {132, "am/is/are", FormKind::Participle},
    {133, "am/is/are being", FormKind::Participle},
    {140, "have/has", FormKind::Participle},
    {141, "have/has been", FormKind::Ing},
    {142, "have/has been", FormKind::Participle},
    {150, "will", FormKind::Base},
    {151, "will be", FormKind::Ing},
    {152, "will be", FormKind::Participle},
    {160, "will have", FormKind::Participle},
    {161, "will have been", FormKind::Ing},
};

} // namespace tolvex
