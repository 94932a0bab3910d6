// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Topics.h"

#include "Icon.h"

namespace {
using namespace Icon;
// Topic number is the array position plus one, so kTopicIndex (11) is the eleventh entry. The
// first kGrammarTopicCount entries are the grammar topics. Each entry holds the icon used when not
// selected, then the one used when selected.
constexpr TopicInfo kTopics[] = {
    {u"Podstatná jména", ClosedBook, OpenBook}, {u"Přídavná jména", ClosedBook, OpenBook},
    {u"Zájmena", ClosedBook, OpenBook},         {u"Číslovky", ClosedBook, OpenBook},
    {u"Slovesa", ClosedBook, OpenBook},         {u"Příslovce", ClosedBook, OpenBook},
    {u"Předložky", ClosedBook, OpenBook},       {u"Spojky", ClosedBook, OpenBook},
    {u"Věty", ClosedBook, OpenBook},            {u"Různé", ClosedBook, OpenBook},
    {u"Rejstřík", WrittenPage, WrittenPage},    {u"Pracovní sešit", Notepad, Notepad},
    {u"Nápověda", HelpBook, OpenBook},          {u"O aplikaci", Reading, OpenBook},
    {u"Konec", Door, Door},
};
} // namespace

// The span views a namespace-scope constant array, so it stays valid for the whole run.
std::span<const TopicInfo> Topics() {
    return kTopics;
}
