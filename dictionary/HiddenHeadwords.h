// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// English headwords of the data that are spelling damage, not words
// ("childrens", "mustnt", "get closernearer"): the word lists leave them
// out. The rules and the reviewed list are data/hidden_headwords.txt.

#include <string_view>

namespace dict {

bool IsHiddenHeadword(std::string_view englishHeadword);

} // namespace dict
