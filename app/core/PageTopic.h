// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Which topic of the tree a page belongs to, so that a page reached by any
// way (search, index, link, button, history) shows the same tree selection,
// title and chapters as a click on that topic.

#include <QString>

// The topic number (1 ... 15) of a page code of the catalogue; 0 for a code
// that is no number and for the dictionary ("2"), which no topic holds. A grammar topic owns its page (topic * 10) and the
// pages after it up to the next topic's (the verb pages 51 ... 57 belong to
// "Slovesa"); the mistakes page (110) is a chapter of "Různé"; the index
// ("1"), the workbook ("3") and the About page ("0") belong to their
// command topics.
int TopicOfPage(const QString& pageCode);
