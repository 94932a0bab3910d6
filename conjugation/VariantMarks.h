// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The marks the conjugation page puts after an old or literary variant of a
// form ("blessed/blest (kniž.)"), read from a data file: plain C++, UTF-8.
#pragma once

#include <map>
#include <string>
#include <string_view>

class VariantMarks {
public:
    // Lines "form mark"; empty lines and lines starting with "#" are skipped,
    // a line without a mark too.
    static VariantMarks parse(std::string_view text);

    // The shown text with " (mark)" after each listed form that stands as an
    // alternative, after a "/": a variant comes after the modern form.
    std::string apply(std::string_view shown) const;

    bool empty() const { return m_marks.empty(); }

private:
    std::map<std::string, std::string, std::less<>> m_marks;
};
