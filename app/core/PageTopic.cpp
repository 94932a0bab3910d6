// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PageTopic.h"

#include "Topics.h"

#include <QtGlobal>

int TopicOfPage(const QString& pageCode) {
    bool ok = false;
    const int number = pageCode.toInt(&ok);
    if (!ok || number < 0)
        return 0;
    if (number == 1)
        return kTopicIndex;
    if (number == 0)
        return kTopicAbout;
    if (number == 2)
        return 0; // the dictionary is reached by its button and F2, not by a topic
    if (number == 3)
        return kTopicWorkbook;
    return qBound(1, number / 10, kGrammarTopicCount);
}
