// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The fifteen topics of the topic tree, in tree order (topic number = place
// counted from 1): ten grammar topics with pages of their own, then five
// commands.

#include <QString>
#include <span>

struct TopicInfo {
    const char16_t* caption;
    int icon;         // icon when not selected
    int selectedIcon; // icon when selected
};

constexpr int kGrammarTopicCount = 10;
constexpr int kTopicIndex = 11;
constexpr int kTopicWorkbook = 12;
constexpr int kTopicHelp = 13;
constexpr int kTopicAbout = 14;
constexpr int kTopicExit = 15;

std::span<const TopicInfo> Topics();

// The page code of a grammar topic: topic number * 10.
inline int TopicPageCode(int topic) {
    return topic * 10;
}
