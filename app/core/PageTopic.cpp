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
    return qBound(1, number / 10, kGrammarTopicCount);
}
