// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Reading page files: what a good file gives, and how each kind of mistake is
// reported (file, line, element, what is wrong).

#include "PageLibrary.h"
#include "PageParser.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cctype>
#include <ostream>
#include <string>

namespace {

// The file name goes through Latin-1 and the text is passed as raw bytes, so a case can feed bytes
// that are not valid UTF-8.
ParseResult parse(const char* text, const char* file = "fixture.page") {
    return parsePage(QString::fromLatin1(file), QByteArray(text));
}

TEST(PageParser, ReadsEveryKindWithItsFields) {
    // CRLF endings, a comment line and a blank line must be accepted between the header and the
    // elements.
    const ParseResult r = parse("# Page 10: nouns\r\n"
                                "page 10 ScrollBox1 714 943\r\n"
                                "\n"
                                "picture Image1 section 5 6\n"
                                "label Label10 heading 55 16\n"
                                "| ROD \n"
                                "panel - definition 5 46 326 27 rows=2 align=center color=#102030\n"
                                "|   MUŽSKÝ\n"
                                "|\n"
                                "memo Memo17 plainnote 5 45 601 61 bold=1 size=12 textcolor=blue\n"
                                "| První řádek.\n"
                                "| Druhý.\n"
                                "link TpxPanel1 200 88 80 13 tag=42\n"
                                "| Přítomný čas.\n");
    ASSERT_TRUE(r.errors.isEmpty()) << r.errors.value(0).toString().toStdString();
    const PageModel& page = *r.page;
    EXPECT_EQ(page.code, "10");
    EXPECT_EQ(page.sheet, "ScrollBox1");
    EXPECT_EQ(QSize(page.width, page.height), QSize(714, 943));
    EXPECT_TRUE(page.border);
    ASSERT_EQ(page.elements.size(), 5);

    const PageElement& picture = page.elements[0];
    EXPECT_EQ(picture.kind, ElementKind::Picture);
    EXPECT_EQ(picture.look, "section");
    // A picture gets a 32 x 32 size even though its line gives only a position.
    EXPECT_EQ(QRect(picture.left, picture.top, picture.width, picture.height), QRect(5, 6, 32, 32));

    const PageElement& label = page.elements[1];
    // Only the "| " prefix is removed, so blanks after it and at the end survive.
    EXPECT_EQ(label.texts, QStringList{"ROD "}) << "the trailing blank is part of the caption";

    const PageElement& panel = page.elements[2];
    EXPECT_TRUE(panel.name.isEmpty());
    EXPECT_EQ(panel.rows, 2);
    EXPECT_EQ(panel.align, TextAlign::Center);
    EXPECT_EQ(panel.color, ColorSpec::fixed(0x10, 0x20, 0x30));
    // A bare "|" gives an empty row.
    EXPECT_EQ(panel.texts, (QStringList{"  MUŽSKÝ", ""})) << "leading blanks indent a row";

    const PageElement& memo = page.elements[3];
    EXPECT_EQ(memo.bold, 1);
    EXPECT_EQ(memo.size, 12);
    EXPECT_EQ(memo.textColor, ColorSpec::fixed(0, 0, 255));
    EXPECT_EQ(memo.texts.size(), 2);
    EXPECT_EQ(memo.line, 10);

    const PageElement& link = page.elements[4];
    EXPECT_EQ(link.kind, ElementKind::Link);
    EXPECT_EQ(link.tag, 42);
    EXPECT_EQ(link.texts, QStringList{"Přítomný čas."});
}

TEST(PageParser, BorderlessSheetOption) {
    // The file is named 100.page because the file name must match the page code.
    const ParseResult r = parse("page 100 ScrollBox10 181 1102 border=none\n", "100.page");
    ASSERT_TRUE(r.page);
    EXPECT_FALSE(r.page->border);
}

struct BadCase {
    const char* what;
    const char* text;
    int line;            // expected line of the first error
    const char* element; // expected element ("" for none)
    const char* message; // a part of the expected message
};

// gtest prints the parameter with this, so a failed case shows its description instead of raw
// bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.what;
}

// "unknown label look" -> "UnknownLabelLook": each case named after what it
// shows, so a failure in ctest's output says which one broke.
std::string caseName(const ::testing::TestParamInfo<BadCase>& info) {
    // Alphanumeric characters are kept, and each run of others is dropped but capitalises the next
    // one. "not UTF-8" becomes "NotUTF8".
    std::string name;
    bool upper = true;
    for (const char* p = info.param.what; *p; ++p) {
        const unsigned char ch = static_cast<unsigned char>(*p);
        if (std::isalnum(ch)) {
            name += upper ? char(std::toupper(ch)) : char(ch);
            upper = false;
        } else {
            upper = true;
        }
    }
    return name;
}

class PageParserErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(PageParserErrors, NamesFileLineAndElement) {
    const BadCase& c = GetParam();
    const ParseResult r = parse(c.text);
    // A file with any error gives no page at all, only errors.
    EXPECT_FALSE(r.page) << c.what;
    ASSERT_FALSE(r.errors.isEmpty()) << c.what;
    const PageError& e = r.errors.first();
    EXPECT_EQ(e.file, "fixture.page") << c.what;
    EXPECT_EQ(e.line, c.line) << c.what << ": " << e.toString().toStdString();
    EXPECT_EQ(e.element, QString::fromUtf8(c.element))
        << c.what << ": " << e.toString().toStdString();
    EXPECT_TRUE(e.message.contains(QString::fromUtf8(c.message)))
        << c.what << ": " << e.toString().toStdString();
    const QString shown = e.toString();
    // The shown error begins with the file name, followed by ":line" only when the line is not 0.
    EXPECT_TRUE(shown.startsWith(QStringLiteral("fixture.page") +
                                 (c.line ? ":" + QString::number(c.line) : QString())))
        << shown.toStdString();
}

#define HEADER "page 10 ScrollBox1 714 943\n"

const BadCase badCases[] = {
    {"empty text", "", 0, "", "missing page header"},
    {"comments only", "# nothing\n\n", 0, "", "missing page header"},
    {"not UTF-8", "page 10 ScrollBox1 1 1\nlabel L heading 1 1\n| \xC8\xE1st\n", 0, "",
     "not valid UTF-8"},
    {"element before header", "label L1 heading 5 5\n| X\n", 1, "", "missing page header"},
    {"short header", "page 10 ScrollBox1 714\n", 1, "", "malformed page header"},
    {"header number", "page 10 ScrollBox1 714 9x3\n", 1, "", "bad number"},
    {"wrong sheet", "page 10 ScrollBox2 714 943\n", 1, "", "page 10 is on sheet ScrollBox1"},
    {"unknown page", "page 11 ScrollBox11 714 943\n", 1, "", "unknown page code"},
    {"unknown header option", "page 10 ScrollBox1 714 943 frame=none\n", 1, "",
     "unknown page option"},
    {"unknown kind", HEADER "frame F1 5 5 10 10\n", 2, "F1", "unknown element kind"},
    {"unknown label look", HEADER "label L1 huge 5 5\n| X\n", 2, "L1",
     "unknown label look \"huge\""},
    {"unknown panel look", HEADER "panel P1 fancy 5 5 10 14 rows=1\n", 2, "P1",
     "unknown panel look"},
    {"unknown memo look", HEADER "memo M1 shaded 5 5 10 14\n", 2, "M1", "unknown memo look"},
    {"unknown picture", HEADER "picture I1 dragon 5 5\n", 2, "I1", "unknown picture \"dragon\""},
    {"unknown option", HEADER "panel P1 shaded 5 5 10 14 rows=1 frame=2\n", 2, "P1",
     "unknown option \"frame\""},
    {"option of another kind", HEADER "memo M1 note 5 5 10 14 rows=1\n", 2, "M1",
     "unknown option \"rows\""},
    {"bad number", HEADER "panel P1 shaded 5 x 10 14 rows=1\n", 2, "P1",
     "bad number \"x\" for top"},
    {"negative place", HEADER "label L1 heading -5 5\n| X\n", 2, "L1", "bad number \"-5\""},
    {"zero width", HEADER "memo M1 note 5 5 0 14\n", 2, "M1", "for width"},
    {"missing fields", HEADER "panel P1 shaded 5 5 10\n", 2, "P1", "malformed panel header"},
    {"rows out of range", HEADER "panel P1 shaded 5 5 10 14 rows=0\n", 2, "P1", "1 to 255"},
    {"rows missing", HEADER "panel P1 shaded 5 5 10 14\n", 2, "P1", "needs rows="},
    {"bad colour", HEADER "panel P1 shaded 5 5 10 14 rows=1 color=pink\n", 2, "P1",
     "bad value \"pink\" for color"},
    {"bad flag", HEADER "label L1 heading 5 5 bold=yes\n| X\n", 2, "L1", "0 or 1"},
    {"option twice", HEADER "panel P1 shaded 5 5 10 14 rows=1 rows=2\n", 2, "P1", "given twice"},
    {"chart without colour", HEADER "panel P1 chart 5 5 10 14 rows=1\n", 2, "P1", "needs color="},
    {"too many rows", HEADER "panel P1 shaded 5 5 10 27 rows=2\n| a\n| b\n| c\n", 2, "P1",
     "too many rows: 3 text lines for rows=2"},
    {"label without caption", HEADER "label L1 heading 5 5\nlabel L2 heading 5 30\n| X\n", 2, "L1",
     "label without caption"},
    {"label with two lines", HEADER "label L1 heading 5 5\n| X\n| Y\n", 2, "L1",
     "one caption line"},
    {"link without caption", HEADER "link K1 5 5 10 10 tag=4\n", 2, "K1", "one caption line"},
    {"link without tag", HEADER "link K1 5 5 10 10\n| a\n", 2, "K1", "needs tag="},
    {"picture with text", HEADER "picture I1 section 5 5\n| x\n", 2, "I1", "no text lines"},
    {"duplicate name", HEADER "label L1 heading 5 5\n| X\nlabel L1 small 5 30\n| Y\n", 4, "L1",
     "duplicate name"},
    {"unnamed element by index", HEADER "label - heading 5 5\n| X\npanel - bogus 5 5 9 9 rows=1\n",
     4, "panel #2", "unknown panel look"},
    {"text before any element", HEADER "| stray\n", 2, "", "text line before any element"},
    {"text line without blank", HEADER "label L1 heading 5 5\n|X\n", 3, "L1", "\"| \""},
};

INSTANTIATE_TEST_SUITE_P(Cases, PageParserErrors, ::testing::ValuesIn(badCases), caseName);

// The page code is 10, so the error demands the file name 10.page.
TEST(PageParser, FileNameMustBeThePageCode) {
    const ParseResult r = parse(HEADER, "20.page");
    ASSERT_FALSE(r.errors.isEmpty());
    EXPECT_TRUE(r.errors[0].message.contains("10.page")) << r.errors[0].toString().toStdString();
}

TEST(PageParser, ReportsEveryBrokenElementNotJustTheFirst) {
    const ParseResult r = parse(HEADER "label L1 huge 5 5\n| X\n"
                                       "panel P1 shaded 5 5 10 14 rows=1\n| a\n| b\n");
    ASSERT_EQ(r.errors.size(), 2);
    EXPECT_EQ(r.errors[0].element, "L1");
    EXPECT_EQ(r.errors[1].element, "P1");
    EXPECT_EQ(r.errors[1].line, 4);
}

// An ASSERT in this void helper only returns from the helper, and the calling test continues.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The folder holds two good files, one with a bad look, one empty and one that reuses the name
// Label10 from page 10.
TEST(PageLibrary, LoadsSoundFilesAndNamesTheBrokenOnes) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeFile(dir.filePath("20.page"),
              "page 20 ScrollBox2 341 322\nlabel Label20 heading 5 5\n| A\n");
    writeFile(dir.filePath("10.page"),
              "page 10 ScrollBox1 714 943\nlabel Label10 heading 5 5\n| B\n");
    writeFile(dir.filePath("30.page"), "page 30 ScrollBox3 1 1\npanel P3 nope 1 1 1 1 rows=1\n");
    writeFile(dir.filePath("40.page"), "");
    writeFile(dir.filePath("50.page"), "page 50 ScrollBox5 1 1\nlabel Label10 small 5 5\n| C\n");

    const PageLibrary library = PageLibrary::loadFolder(dir.path());
    QStringList codes;
    for (const PageModel& page : library.pages())
        codes.append(page.code);
    // Broken files are left out, and the loaded pages come back in code order, not in the order
    // they were written.
    EXPECT_EQ(codes, (QStringList{"10", "20", "50"})) << "broken pages left out, in code order";
    ASSERT_NE(library.find("20"), nullptr);
    EXPECT_EQ(library.find("20")->elements.first().texts, QStringList{"A"});
    EXPECT_EQ(library.find("30"), nullptr);

    QStringList errors;
    for (const PageError& e : library.errors())
        errors.append(e.toString());
    ASSERT_EQ(errors.size(), 3) << errors.join('\n').toStdString();
    // Errors come in file order, each formatted as file, line when known, element, then message.
    EXPECT_EQ(errors[0], "30.page:2: P3: unknown panel look \"nope\"");
    EXPECT_EQ(errors[1], "40.page: empty page file");
    EXPECT_EQ(errors[2], "50.page:2: Label10: duplicate name, already on page 10");
}

TEST(PageLibrary, MissingFileIsAnError) {
    // Only the file's base name is shown, and an unreadable file has no line.
    const ParseResult r = loadPageFile(QStringLiteral("/nonexistent/10.page"));
    ASSERT_EQ(r.errors.size(), 1);
    EXPECT_EQ(r.errors[0].toString(), "10.page: cannot be read");
}

} // namespace
