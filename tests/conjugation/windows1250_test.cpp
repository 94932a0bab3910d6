// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Our Windows-1250 table against Qt's own codec, and the conversion rules.
#include "Utf8.h"
#include "Windows1250.h"
#include "Windows1250Utf8.h"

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

// The verb library's border: UTF-8 to Windows-1250 and back, one byte a character.
TEST(Windows1250Utf8, EveryByteSurvivesARoundTripThroughUtf8) {
    char all[257];
    for (int b = 1; b < 256; ++b)
        all[b - 1] = static_cast<char>(b);
    all[255] = '\0';
    std::string utf8;
    Windows1250::appendAsUtf8(all, utf8);
    EXPECT_EQ(QString::fromStdString(utf8), Windows1250::decode(QByteArrayView(all, 255)));
    char back[300];
    ASSERT_EQ(Windows1250::encodeUtf8Into(utf8, back, 300), 255u);
    EXPECT_EQ(std::string(back, 255), std::string(all, 255));
}

TEST(Windows1250Utf8, EncodeStopsAtTheCharacterCountAndMarksWhatItLacks) {
    char buffer[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(Windows1250::encodeUtf8Into("žába12345", buffer, 5), 5u);
    EXPECT_EQ(std::string(buffer, 6), "\x9e\xe1"
                                      "ba1x");
    EXPECT_EQ(Windows1250::encodeUtf8Into("", buffer, 5), 0u);
    // Cyrillic, a character outside the basic plane, a broken and a cut sequence.
    EXPECT_EQ(Windows1250::encodeUtf8Into("a\xd0\xb6" "b\xF0\x9F\x98\x80" "c\xff" "d\xe2\x82", buffer, 8), 8u);
    EXPECT_EQ(std::string(buffer, 8), "a?b?c?d?");
}

TEST(Windows1250Utf8, DecodeAppendsAndReadsNullAsNothing) {
    std::string out = "x";
    Windows1250::appendAsUtf8(nullptr, out);
    EXPECT_EQ(out, "x");
    Windows1250::appendAsUtf8("\xe8\xedst\x80", out);
    EXPECT_EQ(out, "xčíst€");
}

// Plain ASCII is copied as it is after a check of eight bytes at a time: a
// letter beyond ASCII is converted wherever it stands in a text of any length.
TEST(Windows1250Utf8, DecodeFindsALetterBeyondAsciiAnywhere) {
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string text(length, 'a');
            text[at] = '\xe8';
            std::string out;
            Windows1250::appendAsUtf8(std::string_view(text), out);
            std::string expected(length - 1, 'a');
            expected.insert(at, "č");
            EXPECT_EQ(out, expected) << length << " " << at;
        }
    }
}

TEST(Utf8, ReadsCutsAndChecksCharacters) {
    EXPECT_TRUE(Utf8::isValid("žluťoučký kůň \xF0\x9F\x98\x80"));
    for (const char* bad : {"\xff", "\xc0\x80", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80",
                            "a\xe2\x82", "\x80"})
        EXPECT_FALSE(Utf8::isValid(bad)) << bad;
    bool cut = false;
    EXPECT_EQ(Utf8::firstChars("čáp", 2, &cut), "čá");
    EXPECT_TRUE(cut);
    EXPECT_EQ(Utf8::firstChars("čáp", 3, &cut), "čáp");
    EXPECT_FALSE(cut);
    // The validator fed byte by byte agrees with the whole-text check.
    for (const std::string text : {"žluťoučký", "a\xe2\x82", "\xed\xa0\x80", "ok \xF0\x9F\x98\x80"}) {
        Utf8::Validator v;
        for (const char c : text)
            v.feed(static_cast<unsigned char>(c));
        EXPECT_EQ(v.complete(), Utf8::isValid(text)) << text;
    }
}

} // namespace
