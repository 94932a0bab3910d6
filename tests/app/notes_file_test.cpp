#include "core/NotesFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

const QString kInitial = QStringLiteral("Text napsaný zde bude automaticky uložen \n"
                                        "při ukončení programu a při dalším spuštění \n"
                                        "automaticky zobrazen.");

} // namespace

TEST(NotesEncoding, WindowsTextUsesCodePage1250AndCrLf) {
    // "ý" is 0xFD, "ž" 0x9E, "ř" 0xF8, "í" 0xED in Windows-1250.
    EXPECT_EQ(EncodeNotes(QStringLiteral("ý\nž")), QByteArray("\xFD\r\n\x9E"));
    const QByteArray initial = EncodeNotes(kInitial);
    EXPECT_TRUE(initial.startsWith("Text napsan\xFD zde bude automaticky ulo\x9E" "en \r\np\xF8i"));
    EXPECT_EQ(initial.count("\r\n"), 2);
    EXPECT_FALSE(initial.endsWith("\r\n"));
    EXPECT_TRUE(initial.contains(" \r\np\xF8i ukon\xE8" "en\xED"));
}

TEST(NotesEncoding, RoundTripsWhatTheMemoHolds) {
    const QString cases[] = {
        QString(),
        kInitial,
        QStringLiteral("last line empty\n"),
        QStringLiteral("\n\nblank lines\n\n"),
        QStringLiteral("Příliš žluťoučký kůň úpěl ďábelské ódy."),
        QStringLiteral("Кириллица and emoji 😀 survive"),
        QStringLiteral("mixed ř and € and ☃"),
    };
    for (const QString& text : cases) {
        const std::optional<QString> back = DecodeNotes(EncodeNotes(text));
        ASSERT_TRUE(back) << text.toStdString();
        EXPECT_EQ(*back, text) << text.toStdString();
    }
}

TEST(NotesEncoding, OnlyTextsOutsideCodePage1250UseUtf8WithBom) {
    EXPECT_FALSE(EncodeNotes(QStringLiteral("ř € „uvozovky“")).startsWith("\xEF\xBB\xBF"));
    const QByteArray utf8 = EncodeNotes(QStringLiteral("ř\n😀"));
    EXPECT_EQ(utf8, QByteArray("\xEF\xBB\xBF") + QStringLiteral("ř\r\n😀").toUtf8());
}

TEST(NotesEncoding, EveryKindOfLineBreakReadsAsOne) {
    const std::pair<QByteArray, QString> cases[] = {
        {"a\r\nb", QStringLiteral("a\nb")},   {"a\rb", QStringLiteral("a\nb")},
        {"a\nb", QStringLiteral("a\nb")},     {"a\r\n\r\nb", QStringLiteral("a\n\nb")},
        {"a\n\rb", QStringLiteral("a\n\nb")}, {"a\r\n", QStringLiteral("a\n")},
        {"\xEF\xBB\xBF" "a\rb\n", QStringLiteral("a\nb\n")},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DecodeNotes(bytes), text) << bytes.toStdString();
}

TEST(NotesEncoding, RejectsBytesThatAreNoNotesText) {
    EXPECT_FALSE(DecodeNotes(QByteArray("abc\0def", 7)));
    EXPECT_FALSE(DecodeNotes(QByteArray("\xEF\xBB\xBF" "bad \xC3\x28 utf8")));
}

class NotesStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path() const { return dir.filePath(QStringLiteral("Usertext.txt")); }
};

TEST_F(NotesStoreTest, MissingFileLoadsNothingAndFirstSaveCreatesIt) {
    NotesStore store(path());
    EXPECT_FALSE(store.load());
    QString error;
    ASSERT_TRUE(store.save(kInitial, &error)) << error.toStdString();
    EXPECT_EQ(readAll(path()), EncodeNotes(kInitial));
    EXPECT_TRUE(store.lastBackupPath().isEmpty());
    EXPECT_EQ(store.load(), kInitial);
}

TEST_F(NotesStoreTest, SaveReplacesTheWholeFile) {
    writeAll(path(), QByteArray(1000, 'x'));
    NotesStore store(path());
    ASSERT_TRUE(store.load());
    ASSERT_TRUE(store.save(QStringLiteral("short"), nullptr));
    EXPECT_EQ(readAll(path()), QByteArray("short"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("Usertext.txt")});
}

// A notes file that exists but could not be shown must survive the next close.
TEST_F(NotesStoreTest, UnreadableFileIsKeptAsBackupBeforeReplacing) {
    const QByteArray cases[] = {
        QByteArray("binary\0data", 11),
        QByteArray("\xEF\xBB\xBF\xFF\xFE"),
    };
    for (const QByteArray& old : cases) {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        writeAll(path(), old);
        NotesStore store(path());
        EXPECT_FALSE(store.load());
        ASSERT_TRUE(store.save(QStringLiteral("new notes"), nullptr));
        EXPECT_EQ(readAll(path()), QByteArray("new notes"));
        ASSERT_FALSE(store.lastBackupPath().isEmpty());
        EXPECT_EQ(readAll(store.lastBackupPath()), old);
        // The next close replaces normally: the file is ours now.
        ASSERT_TRUE(store.save(QStringLiteral("newer"), nullptr));
        EXPECT_TRUE(store.lastBackupPath().isEmpty());
    }
}

TEST_F(NotesStoreTest, BackupNeverOverwritesAnEarlierBackup) {
    writeAll(path() + QStringLiteral(".bak"), "earlier backup");
    writeAll(path(), QByteArray("\0", 1));
    NotesStore store(path());
    EXPECT_FALSE(store.load());
    ASSERT_TRUE(store.save(QStringLiteral("x"), nullptr));
    EXPECT_EQ(readAll(path() + QStringLiteral(".bak")), QByteArray("earlier backup"));
    EXPECT_EQ(store.lastBackupPath(), path() + QStringLiteral(".bak.1"));
}

TEST_F(NotesStoreTest, TooLargeFileIsNotLoaded) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(kMaxNotesFileSize + 1));
    f.close();
    NotesStore store(path());
    EXPECT_FALSE(store.load());
}

TEST_F(NotesStoreTest, FileThatCannotBeCreatedReportsItsName) {
    NotesStore store(dir.filePath(QStringLiteral("no/such/folder/Usertext.txt")));
    QString error;
    EXPECT_FALSE(store.save(QStringLiteral("text"), &error));
    EXPECT_EQ(error, QStringLiteral("Cannot create file ") +
                         dir.filePath(QStringLiteral("no/such/folder/Usertext.txt")));
}
