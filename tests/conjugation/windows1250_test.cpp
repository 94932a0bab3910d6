// Our Windows-1250 table against Qt's own codec, and the conversion rules.
#include "Windows1250.h"

#include <QStringDecoder>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Windows1250, DecodesLikeTheSystemCodec) {
    QStringDecoder system("windows-1250");
    ASSERT_TRUE(system.isValid());
    const char unassigned[] = {'\x81', '\x83', '\x88', '\x90', '\x98'};
    for (int b = 0; b < 256; ++b) {
        const char byte = static_cast<char>(b);
        if (std::find(std::begin(unassigned), std::end(unassigned), byte) != std::end(unassigned))
            continue;
        const QString ours = Windows1250::decode(QByteArrayView(&byte, 1));
        const QString theirs = system.decode(QByteArrayView(&byte, 1));
        EXPECT_EQ(ours, theirs) << "byte " << b;
    }
}

TEST(Windows1250, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = Windows1250::decode(all);
    EXPECT_EQ(text.size(), 256);
    EXPECT_TRUE(Windows1250::canEncode(text));
    EXPECT_EQ(Windows1250::encode(text), all);
}

TEST(Windows1250, CzechLettersAndUnmappableCharacters) {
    const QString czech = QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy");
    EXPECT_TRUE(Windows1250::canEncode(czech));
    EXPECT_EQ(Windows1250::decode(Windows1250::encode(czech)), czech);
    EXPECT_EQ(Windows1250::encode(QStringLiteral("č€")), QByteArray("\xe8\x80"));

    const QString foreign =
        QStringLiteral("a\u0436b") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("c");
    EXPECT_FALSE(Windows1250::canEncode(foreign));
    EXPECT_EQ(Windows1250::encode(foreign), QByteArray("a?b?c"));
}

TEST(Windows1250, EncodeIntoStopsAtTheCapacity) {
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(Windows1250::encodeInto(QStringLiteral("žába12345"), buffer, 5), 5);
    EXPECT_EQ(QByteArray(buffer, 6), QByteArray("\x9e\xe1"
                                                "ba1x"));
    EXPECT_EQ(Windows1250::encodeInto(QString(), buffer, 5), 0);
}

// Answers are decoded into strings the caller passes, whatever their state:
// shared, empty, or with their text moved on inside their memory (as after
// removing from the front). The result replaces the text exactly, and nothing
// is written outside the string's memory (the sanitizer build checks that).
TEST(Windows1250, DecodeTextIntoAnyString) {
    const std::string longText(200, 'q');
    const char* const texts[] = {"went",           "",      "\xe8\xedst",
                                 longText.c_str(), nullptr, "have/has been taking"};
    for (const char* text : texts) {
        const QString expected = text ? Windows1250::decode(QByteArrayView(text)) : QString();
        const QString label = QString::fromLatin1(text ? text : "(null)").left(20);

        QString fresh;
        Windows1250::decodeTextInto(text, fresh);
        EXPECT_EQ(fresh, expected) << label.toStdString();

        QString moved(60, QLatin1Char('x'));
        moved.remove(0, 58); // the text now starts near the end of its memory
        Windows1250::decodeTextInto(text, moved);
        EXPECT_EQ(moved, expected) << label.toStdString();

        QString shared = QStringLiteral("old text");
        const QString copy = shared;
        Windows1250::decodeTextInto(text, shared);
        EXPECT_EQ(shared, expected) << label.toStdString();
        EXPECT_EQ(copy, QStringLiteral("old text"));

        QString longer(100, QLatin1Char('y'));
        Windows1250::decodeTextInto(text, longer);
        EXPECT_EQ(longer, expected) << label.toStdString();
    }
}

} // namespace
