// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Topics.h"

namespace {
constexpr TopicInfo kTopics[] = {
    {u"Podstatná jména", 0, 1}, {u"Přídavná jména", 0, 1}, {u"Zájmena", 0, 1},
    {u"Číslovky", 0, 1},        {u"Slovesa", 0, 1},        {u"Příslovce", 0, 1},
    {u"Předložky", 0, 1},       {u"Spojky", 0, 1},         {u"Věty", 0, 1},
    {u"Různé", 0, 1},           {u"Rejstřík", 11, 11},     {u"Pracovní sešit", 3, 3},
    {u"Nápověda", 8, 1},        {u"O aplikaci", 5, 1},     {u"Konec", 4, 4},
};
} // namespace

std::span<const TopicInfo> Topics() {
    return kTopics;
}
