// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "core/NotesFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Returns a placeholder instead of empty bytes when the open fails, so a missing file can never
// pass for an empty encoding.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Opening a QFile WriteOnly truncates it, so each call leaves exactly the given bytes on disk.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Two lines end in a space before the break and the last has no break, which the CRLF count and
// the endsWith check below depend on.
const QString kInitial = QStringLiteral("Text napsaný zde bude automaticky uložen \n"
                                        "při ukončení programu a při dalším spuštění \n"
                                        "automaticky zobrazen.");

} // namespace

TEST(NotesEncoding, WindowsTextUsesCodePage1250AndCrLf) {
    // "ý" is 0xFD, "ž" 0x9E, "ř" 0xF8, "í" 0xED in Windows-1250.
    EXPECT_EQ(EncodeNotes(QStringLiteral("ý\nž")), QByteArray("\xFD\r\n\x9E"));
    // Each of the two "\n" in kInitial becomes "\r\n", and no break is added at the end because
    // the text ends without one.
    const QByteArray initial = EncodeNotes(kInitial);
    EXPECT_TRUE(initial.startsWith("Text napsan\xFD zde bude automaticky ulo\x9E" "en \r\np\xF8i"));
    EXPECT_EQ(initial.count("\r\n"), 2);
    EXPECT_FALSE(initial.endsWith("\r\n"));
    EXPECT_TRUE(initial.contains(" \r\np\xF8i ukon\xE8" "en\xED"));
}

TEST(NotesEncoding, RoundTripsWhatTheMemoHolds) {
    // The empty string, a trailing break and characters outside code page 1250 (Cyrillic, emoji,
    // snowman) are all included; any of them must come back as the same QString.
    const QString cases[] = {
        QString(),
        kInitial,
        QStringLiteral("last line empty\n"),
        QStringLiteral("\n\nblank lines\n\n"),
        QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy."),
        QStringLiteral("Кириллица and emoji 😀 survive"),
        QStringLiteral("mixed ř and € and ☃"),
        // A zero-width no-break space at the start is text, not a second mark.
        QStringLiteral("\uFEFF\uFEFFstarts with two U+FEFF"),
        QStringLiteral("\uFEFF"),
    };
    // ASSERT rather than EXPECT: a text that fails to decode would otherwise be dereferenced as an
    // empty optional.
    for (const QString& text : cases) {
        const std::optional<QString> back = DecodeNotes(EncodeNotes(text));
        ASSERT_TRUE(back) << text.toStdString();
        EXPECT_EQ(*back, text) << text.toStdString();
    }
}

// Czech letters, the euro sign and the Czech quotes all fit the code page, so no mark is written;
// one emoji is enough to switch the whole text to UTF-8, and "\n" still becomes CRLF.
TEST(NotesEncoding, OnlyTextsOutsideCodePage1250UseUtf8WithBom) {
    EXPECT_FALSE(EncodeNotes(QStringLiteral("ř € „uvozovky“")).startsWith("\xEF\xBB\xBF"));
    const QByteArray utf8 = EncodeNotes(QStringLiteral("ř\n😀"));
    EXPECT_EQ(utf8, QByteArray("\xEF\xBB\xBF") + QStringLiteral("ř\r\n😀").toUtf8());
}

TEST(NotesEncoding, EveryKindOfLineBreakReadsAsOne) {
    // "\n\r" is two breaks, a lone LF then a lone CR, not one pair; a file with the UTF-8 mark
    // gets the same treatment.
    const std::pair<QByteArray, QString> cases[] = {
        {"a\r\nb", QStringLiteral("a\nb")},   {"a\rb", QStringLiteral("a\nb")},
        {"a\nb", QStringLiteral("a\nb")},     {"a\r\n\r\nb", QStringLiteral("a\n\nb")},
        {"a\n\rb", QStringLiteral("a\n\nb")}, {"a\r\n", QStringLiteral("a\n")},
        {"\xEF\xBB\xBF" "a\rb\n", QStringLiteral("a\nb\n")},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DecodeNotes(bytes), text) << bytes.toStdString();
}

// A NUL byte fails decoding; after the mark, an invalid UTF-8 sequence also fails instead of
// falling back to the code page.
TEST(NotesEncoding, RejectsBytesThatAreNoNotesText) {
    EXPECT_FALSE(DecodeNotes(QByteArray("abc\0def", 7)));
    EXPECT_FALSE(DecodeNotes(QByteArray("\xEF\xBB\xBF" "bad \xC3\x28 utf8")));
}

// Every byte but NUL and the line breaks is a character of the code page
// (the five unused ones too) and comes back as the same byte.
TEST(NotesEncoding, EveryWindows1250ByteRoundTrips) {
    // Builds the 253 bytes from 1 to 255 without CR and LF, then "\r\nlast", so the CRLF must
    // survive the round trip as well.
    QByteArray bytes;
    for (int b = 1; b < 256; ++b)
        if (b != '\r' && b != '\n')
            bytes.append(static_cast<char>(b));
    bytes.append("\r\nlast");
    const std::optional<QString> text = DecodeNotes(bytes);
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains(QChar(0x00A0))); // no-break space, byte 0xA0
    EXPECT_EQ(EncodeNotes(*text), bytes);
}

// Bytes EF BB BF are "ď»ż" in Windows-1250 and a byte-order mark in UTF-8.
TEST(NotesEncoding, TextStartingLikeAByteOrderMarkReadsBackExactly) {
    const QString cases[] = {
        QStringLiteral("ď»ż"),
        QStringLiteral("ď»żpoznámka\ndruhá"),
        QStringLiteral("ď»ż\xA0"),
    };
    // Decoding must keep the leading characters rather than take their bytes for a mark and drop
    // them.
    for (const QString& text : cases) {
        const QByteArray bytes = EncodeNotes(text);
        EXPECT_EQ(DecodeNotes(bytes), text) << bytes.toHex().toStdString();
    }
    // Only the very start matters: elsewhere those bytes stay Windows-1250.
    EXPECT_EQ(EncodeNotes(QStringLiteral("xď»ż")), QByteArray("x\xEF\xBB\xBF"));
}

// QTemporaryDir gives each test a fresh folder and deletes it afterwards.
class NotesStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Usertext.txt")); }
};

TEST_F(NotesStoreTest, MissingFileLoadsNothingAndFirstSaveCreatesIt) {
    NotesStore store(path());
    EXPECT_FALSE(store.load());
    const Result<NotesSaved, QString> saved = store.save(kInitial);
    ASSERT_TRUE(saved) << saved.error().toStdString();
    EXPECT_EQ(readAll(path()), EncodeNotes(kInitial));
    EXPECT_TRUE(saved->backup.isEmpty());
    EXPECT_TRUE(saved->keptCopy.isEmpty());
    EXPECT_EQ(saved->text, kInitial);
    EXPECT_EQ(*store.load(), kInitial);
}

TEST_F(NotesStoreTest, SaveReplacesTheWholeFileAndLeavesNothingElse) {
    // 1000 bytes replaced by five: a leftover tail would show up in readAll.
    writeAll(path(), QByteArray(1000, 'x'));
    ::chmod(QFile::encodeName(path()).constData(), 0640);
    NotesStore store(path());
    ASSERT_TRUE(store.load());
    ASSERT_TRUE(store.save(QStringLiteral("short")));
    EXPECT_EQ(readAll(path()), QByteArray("short"));
    // Hidden is included so that a dot-named temporary file left beside the notes would also be
    // caught.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("Usertext.txt")});
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &st), 0);
    // The mode set on the old file must carry over to the file that replaces it.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A notes file that exists but could not be shown must survive the next close.
TEST_F(NotesStoreTest, UnreadableFileIsKeptAsBackupBeforeReplacing) {
    // One case holds a NUL; the other has the UTF-8 mark followed by invalid UTF-8. Both fail
    // load().
    const QByteArray cases[] = {
        QByteArray("binary\0data", 11),
        QByteArray("\xEF\xBB\xBF\xFF\xFE"),
    };
    for (const QByteArray& old : cases) {
        // Each case starts from an empty folder, so a ".bak" left by the previous case cannot push
        // the name to ".bak.1".
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        writeAll(path(), old);
        NotesStore store(path());
        EXPECT_FALSE(store.load());
        const auto saved = store.save(QStringLiteral("new notes"));
        ASSERT_TRUE(saved);
        EXPECT_EQ(readAll(path()), QByteArray("new notes"));
        ASSERT_EQ(saved->backup, path() + QStringLiteral(".bak"));
        EXPECT_EQ(readAll(saved->backup), old);
        // The next close replaces normally: the file is ours now.
        const auto again = store.save(QStringLiteral("newer"));
        ASSERT_TRUE(again);
        // The second save sees the file this store wrote itself, so it makes no backup.
        EXPECT_TRUE(again->backup.isEmpty());
    }
}

TEST_F(NotesStoreTest, BackupNeverOverwritesAnEarlierBackup) {
    writeAll(path() + QStringLiteral(".bak"), "earlier backup");
    // A single NUL byte is enough to make load() fail, which is what triggers the backup.
    writeAll(path(), QByteArray("\0", 1));
    NotesStore store(path());
    EXPECT_FALSE(store.load());
    const auto saved = store.save(QStringLiteral("x"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(readAll(path() + QStringLiteral(".bak")), QByteArray("earlier backup"));
    EXPECT_EQ(saved->backup, path() + QStringLiteral(".bak.1"));
}

TEST_F(NotesStoreTest, TooLargeFileIsNotLoadedButKept) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // resize fills with zero bytes, giving a file one byte over the limit with no need to write
    // it.
    ASSERT_TRUE(f.resize(kMaxNotesFileSize + 1));
    f.close();
    NotesStore store(path());
    EXPECT_FALSE(store.load());
    const auto saved = store.save(QStringLiteral("x"));
    ASSERT_TRUE(saved);
    // The backup keeps the whole oversized file; nothing is cut to the limit.
    EXPECT_EQ(QFileInfo(saved->backup).size(), kMaxNotesFileSize + 1);
}

TEST_F(NotesStoreTest, FileThatCannotBeCreatedReportsItsName) {
    // The parent folders do not exist and save() does not create them, so the create step fails.
    NotesStore store(dir.filePath(QStringLiteral("no/such/folder/Usertext.txt")));
    const auto saved = store.save(QStringLiteral("text"));
    ASSERT_FALSE(saved);
    // The message is "Cannot create file " followed by the path exactly as passed to the store.
    EXPECT_EQ(saved.error(), QStringLiteral("Cannot create file ") +
                                 dir.filePath(QStringLiteral("no/such/folder/Usertext.txt")));
}
