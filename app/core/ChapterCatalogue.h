// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The fixed chapters of the ten grammar topics. The chapter list is refilled
// from here every time a grammar topic is selected.

#include <QString>

struct ChapterRecord {
    QString caption;
    QString positionCode; // four digits with leading zeros, as stored
    int imageIndex = 0;   // icon in the window's image list
    QString menuCode;     // "0", or verb page code * 10 + menu number
};

// Number of chapters of topic 1..10; 0 for any other topic number.
int ChapterCount(int topic);

// The chapter with the given 1-based ordinal of a topic. Returns false and
// leaves record untouched for a topic without chapters or an ordinal outside
// 1 .. ChapterCount(topic).
bool LookupChapter(int topic, int ordinal, ChapterRecord& record);
