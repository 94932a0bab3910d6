// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The FreeDict data marks senses with short domain codes in brackets ("[hud]",
// "[eko]"); the page shows readable Czech labels instead.

#include <string>
#include <string_view>

namespace dict {

// The readable label of a code without its brackets ("hud" -> "hudba");
// the code itself when the table does not know it.
std::string DomainLabel(std::string_view code);

} // namespace dict
