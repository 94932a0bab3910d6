// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PageParser.h"

#include "Looks.h"
#include "PageCatalogue.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QStringDecoder>
#include <QStringTokenizer>

namespace {

// Coordinates and sizes beyond this are typing errors, not pages.
constexpr int maxCoordinate = 100000;

// Accepts only plain decimal digits, so signs, blanks and hex are refused; at most 9 digits keeps
// toInt() below INT_MAX. On any failure *out is left untouched, so the caller's default, such as
// 0, remains.
bool parseNumber(QStringView text, int minimum, int maximum, int* out) {
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    const int value = text.toInt();
    if (value < minimum || value > maximum)
        return false;
    *out = value;
    return true;
}

// The blank-separated fields of a header line, as simplified().split(' ')
// would give them, without the two whole-line copies.
QStringList splitFields(QStringView line) {
    QStringList fields;
    qsizetype start = -1;
    // Runs one past the end and treats the end as a blank, so a field reaching the end of the line
    // is still appended; leading, trailing and repeated blanks give no empty fields, e.g. "  label
    // a 1" gives "label", "a", "1".
    for (qsizetype i = 0; i <= line.size(); ++i) {
        const bool blank = i == line.size() || line[i].isSpace();
        if (!blank && start < 0)
            start = i;
        else if (blank && start >= 0) {
            fields.append(line.sliced(start, i - start).toString());
            start = -1;
        }
    }
    return fields;
}

// Collects every error of a file rather than stopping at the first; its members are never reset,
// so each instance serves a single run().
class Parser {
public:
    explicit Parser(const QString& fileName) : file_(fileName) { page_.fileName = fileName; }

    ParseResult run(const QByteArray& bytes);

private:
    void error(int line, const QString& element, const QString& message) {
        errors_.append(PageError{file_, line, element, message});
    }
    // An unnamed element is called by its kind and its 1-based position, taken from the element
    // count, so this is right only while it is the last element appended; e.g. an unnamed memo as
    // third element is "memo #3".
    QString label(const PageElement& e) const {
        if (!e.name.isEmpty())
            return e.name;
        return kindName(e.kind) + QStringLiteral(" #") + QString::number(page_.elements.size());
    }
    void parseHeader(int line, const QStringList& fields);
    void parseElement(int line, const QStringList& fields);
    bool parseOption(PageElement& e, QStringView key, QStringView value, const QString& who,
                     int line);
    void finishElement();

    QString file_;
    PageModel page_;
    // Set by the first content line whether or not it is a valid header, so every later line is
    // read as an element.
    bool haveHeader_ = false;
    bool haveElement_ = false;
    bool elementBroken_ = false; // its header had errors: don't pile up text-count errors
    // Names seen so far in this file, for the duplicate check.
    QSet<QString> names_;
    QVector<PageError> errors_;
};

ParseResult Parser::run(const QByteArray& bytes) {
    // The whole file is decoded up front; any invalid byte rejects it before a single line is
    // looked at.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString text = decoder(bytes);
    if (decoder.hasError()) {
        error(0, QString(), QStringLiteral("not valid UTF-8"));
        return {std::nullopt, errors_};
    }
    // Lines are looked at in place; only the texts kept and the element
    // headers become strings of their own.
    int lineNo = 0;
    for (QStringView line : QStringTokenizer(text, u'\n')) {
        // Counted before any line is skipped, so comments and blank lines keep the numbers in step
        // with the file as an editor shows it.
        ++lineNo;
        // Files with CRLF endings parse the same as LF ones.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Comments and text lines are recognised only at the very start of a line; an indented "#"
        // or "|" is read as an element header.
        if (line.startsWith(QLatin1Char('#')) || line.trimmed().isEmpty())
            continue;
        if (line.startsWith(QLatin1Char('|'))) {
            // A bare "|" is an empty text line; otherwise everything after the bar and its one
            // blank is kept, so "|  x" keeps " x".
            if (line.size() > 1 && line[1] != QLatin1Char(' ')) {
                error(lineNo, haveElement_ ? label(page_.elements.last()) : QString(),
                      QStringLiteral("a text line starts with \"| \" (bar and one blank)"));
                continue;
            }
            if (!haveElement_) {
                error(lineNo, QString(), QStringLiteral("text line before any element"));
                continue;
            }
            page_.elements.last().texts.append(line.size() > 1 ? line.mid(2).toString()
                                                               : QString());
            continue;
        }
        const QStringList fields = splitFields(line);
        if (!haveHeader_) {
            parseHeader(lineNo, fields);
            continue;
        }
        // Text lines follow their element's header, so an element's texts are complete only when
        // the next header arrives; finishing it here, and once more after the loop, is what checks
        // their count.
        finishElement();
        parseElement(lineNo, fields);
    }
    // The last element's texts, which no later header closes.
    finishElement();
    // Also reported for a file holding only comments and blank lines.
    if (!haveHeader_)
        error(0, QString(),
              QStringLiteral("missing page header (\"page <code> <sheet> <width> <height>\")"));
    // A page comes back only when the whole file parsed without a single error; otherwise all its
    // errors come back together.
    if (!errors_.isEmpty())
        return {std::nullopt, errors_};
    return {page_, {}};
}

void Parser::parseHeader(int line, const QStringList& fields) {
    // Set before any check, so a bad first line is reported once and not again as an unknown
    // element kind.
    haveHeader_ = true;
    if (fields.value(0) != QLatin1StringView("page")) {
        error(line, QString(),
              QStringLiteral("missing page header: the first line must be \"page <code> <sheet> "
                             "<width> <height>\", not \"%1\"")
                  .arg(fields.join(QLatin1Char(' '))));
        return;
    }
    // The fields are page, code, sheet, width, height and an optional border option.
    if (fields.size() < 5 || fields.size() > 6) {
        error(line, QString(),
              QStringLiteral("malformed page header: expected \"page <code> <sheet> <width> "
                             "<height> [border=none]\""));
        return;
    }
    page_.code = fields[1];
    page_.sheet = fields[2];
    // An empty answer means an unknown code; a known code with another sheet is a mismatch. Both
    // are reported and parsing goes on.
    const QString expectedSheet = SheetNameForCode(page_.code);
    if (expectedSheet.isEmpty())
        error(line, QString(), QStringLiteral("unknown page code \"%1\"").arg(page_.code));
    else if (expectedSheet != page_.sheet)
        error(line, QString(),
              QStringLiteral("page %1 is on sheet %2, not %3")
                  .arg(page_.code, expectedSheet, page_.sheet));
    const QFileInfo info(file_);
    // Files named by a page code must hold that page; test fixtures carry other names.
    int fileCode = 0;
    // Applies only when the base name is all digits; "fixture.page" is skipped, while "010.page"
    // holding page 10 is an error, as the names are compared as text.
    if (parseNumber(info.completeBaseName(), 0, maxCoordinate, &fileCode) &&
        info.completeBaseName() != page_.code)
        error(line, QString(),
              QStringLiteral("the file of page %1 must be named %1.page").arg(page_.code));
    // Both must be 1 to maxCoordinate; if width fails, height is not parsed and stays 0, and one
    // message covers both.
    if (!parseNumber(fields[3], 1, maxCoordinate, &page_.width) ||
        !parseNumber(fields[4], 1, maxCoordinate, &page_.height))
        error(line, QString(),
              QStringLiteral("bad number in the page header's extent \"%1 %2\"")
                  .arg(fields[3], fields[4]));
    // border=single restates the default.
    if (fields.size() == 6) {
        if (fields[5] == QLatin1StringView("border=none"))
            page_.border = false;
        else if (fields[5] == QLatin1StringView("border=single"))
            page_.border = true;
        else
            error(line, QString(),
                  QStringLiteral("unknown page option \"%1\" (border=none or border=single)")
                      .arg(fields[5]));
    }
}

void Parser::parseElement(int line, const QStringList& fields) {
    PageElement e;
    e.line = line;
    const QString& kind = fields[0];
    // Label and picture have a look, left and top; panel and memo a look and four numbers; a link
    // has no look, only the four numbers.
    int positional = 0; // fields after kind and name
    if (kind == QLatin1StringView("label")) {
        e.kind = ElementKind::Label;
        positional = 3;
    } else if (kind == QLatin1StringView("picture")) {
        e.kind = ElementKind::Picture;
        positional = 3;
    } else if (kind == QLatin1StringView("panel")) {
        e.kind = ElementKind::Panel;
        positional = 5;
    } else if (kind == QLatin1StringView("memo")) {
        e.kind = ElementKind::Memo;
        positional = 5;
    } else if (kind == QLatin1StringView("link")) {
        e.kind = ElementKind::Link;
        positional = 4;
    } else {
        // The second field, if any, names the element in the message.
        error(line, fields.value(1),
              QStringLiteral("unknown element kind \"%1\" (label, picture, panel, memo, link)")
                  .arg(kind));
        // Keep a placeholder so that its text lines are not blamed on the element before.
        page_.elements.append(e);
        // Marked broken so that finishElement() does not also complain about the placeholder's
        // texts.
        haveElement_ = true;
        elementBroken_ = true;
        return;
    }
    e.name = fields.value(1);
    if (e.name == QLatin1StringView("-"))
        e.name.clear();
    // Appended before validation so that the text lines after it attach here even when the header
    // is bad; el refers into the vector, which nothing appends to before this function returns.
    page_.elements.append(e);
    haveElement_ = true;
    elementBroken_ = false;
    PageElement& el = page_.elements.last();
    const QString who = label(el);
    // Compared with the count at the end to tell whether this header added any error.
    const int before = errors_.size();

    // Kind and name take fields 0 and 1; e.g. "memo m1 plain 0 0" has 5 fields, fewer than 2 + 5,
    // and reports 3 found.
    if (fields.size() < 2 + positional) {
        error(line, who,
              QStringLiteral("malformed %1 header: expected %2 fields after the name, found %3")
                  .arg(kind)
                  .arg(positional)
                  .arg(qMax(0, int(fields.size()) - 2)));
        // Stops here, as reading the positional fields would index past the end.
        elementBroken_ = true;
        return;
    }
    if (!el.name.isEmpty()) {
        // A repeated name is reported at each later occurrence; the first one raises no error.
        if (names_.contains(el.name))
            error(line, who, QStringLiteral("duplicate name"));
        names_.insert(el.name);
    }
    int next = 2;
    if (el.kind != ElementKind::Link) {
        el.look = fields[next++];
        switch (el.kind) {
        case ElementKind::Label:
            // Each look is checked with its kind's lookup; a miss is reported but the look is
            // kept.
            if (!findLabelLook(el.look))
                error(line, who, QStringLiteral("unknown label look \"%1\"").arg(el.look));
            break;
        case ElementKind::Picture:
            if (!findPicture(el.look))
                error(line, who, QStringLiteral("unknown picture \"%1\"").arg(el.look));
            break;
        case ElementKind::Panel:
            if (!findPanelLook(el.look))
                error(line, who, QStringLiteral("unknown panel look \"%1\"").arg(el.look));
            break;
        case ElementKind::Memo:
            if (!findMemoLook(el.look))
                error(line, who, QStringLiteral("unknown memo look \"%1\"").arg(el.look));
            break;
        case ElementKind::Link:
            break;
        }
    } else {
        el.look = QStringLiteral("link");
    }
    // Panels, memos and links give left, top, width and height; labels and pictures give only left
    // and top, a picture's size being set below.
    const bool sized = el.kind == ElementKind::Panel || el.kind == ElementKind::Memo ||
                       el.kind == ElementKind::Link;
    const char* numberNames[] = {"left", "top", "width", "height"};
    int* numbers[] = {&el.left, &el.top, &el.width, &el.height};
    for (int i = 0; i < (sized ? 4 : 2); ++i) {
        const QString& field = fields[next++];
        // Positions may be 0 but sizes must be at least 1.
        if (!parseNumber(field, i < 2 ? 0 : 1, maxCoordinate, numbers[i]))
            error(line, who,
                  QStringLiteral("bad number \"%1\" for %2")
                      .arg(field, QLatin1StringView(numberNames[i])));
    }
    // Options may come in any order but each key only once; a key is recorded even when its value
    // is bad, so a bad rows= is not also reported as missing.
    QSet<QString> seen;
    for (; next < fields.size(); ++next) {
        const QString& option = fields[next];
        const qsizetype eq = option.indexOf(QLatin1Char('='));
        // No "=" at all, or "=" as the first character, so there is no key.
        if (eq <= 0) {
            error(line, who,
                  QStringLiteral("unexpected field \"%1\" (options are key=value)").arg(option));
            continue;
        }
        const QStringView key = QStringView(option).left(eq);
        const QStringView value = QStringView(option).mid(eq + 1);
        if (seen.contains(key.toString())) {
            error(line, who, QStringLiteral("option \"%1\" given twice").arg(key));
            continue;
        }
        seen.insert(key.toString());
        parseOption(el, key, value, who, line);
    }
    if (el.kind == ElementKind::Panel && !seen.contains(QStringLiteral("rows")))
        error(line, who, QStringLiteral("a panel needs rows=<n>"));
    if (el.kind == ElementKind::Link && !seen.contains(QStringLiteral("tag")))
        error(line, who, QStringLiteral("a link needs tag=<code>"));
    // Checked after all options, so color= may stand anywhere on the line.
    if (el.kind == ElementKind::Panel && el.look == QLatin1StringView("chart") && !el.color.isSet())
        error(line, who, QStringLiteral("a chart panel needs color=<colour>"));
    // A known picture's size replaces what the parse left, as picture headers give none.
    if (el.kind == ElementKind::Picture) {
        if (const PictureInfo* info = findPicture(el.look)) {
            el.width = info->width;
            el.height = info->height;
        }
    }
    // Any error from this header, a duplicate name or a bad option included, keeps finishElement()
    // from checking the text count.
    elementBroken_ = errors_.size() != before;
}

bool Parser::parseOption(PageElement& e, QStringView key, QStringView value, const QString& who,
                         int line) {
    // An option is taken only by the kinds tested with its key; anything else, a known key on the
    // wrong kind included, ends in the unknown-option error at the bottom.
    const bool panel = e.kind == ElementKind::Panel;
    const bool memo = e.kind == ElementKind::Memo;
    const bool label = e.kind == ElementKind::Label;
    const bool styled = panel || memo || label;
    // Reports the value with the expected form and returns false, so each branch can end with
    // return bad(...).
    auto bad = [&](const char* what) {
        error(line, who,
              QStringLiteral("bad value \"%1\" for %2 (%3)")
                  .arg(value, key, QLatin1StringView(what)));
        return false;
    };
    auto color = [&](ColorSpec* out) {
        if (!parseColor(value, out))
            return bad("a colour name or #rrggbb");
        return true;
    };
    auto flag = [&](int* out) {
        // Only the exact strings "0" and "1"; the -1 default of bold and transparent stays
        // otherwise.
        if (value == u"0" || value == u"1") {
            *out = value == u"1" ? 1 : 0;
            return true;
        }
        return bad("0 or 1");
    };
    if (key == u"rows" && panel) {
        if (!parseNumber(value, 1, 255, &e.rows))
            return bad("1 to 255");
        return true;
    }
    if (key == u"align" && panel) {
        if (value == u"left")
            e.align = TextAlign::Left;
        else if (value == u"center")
            e.align = TextAlign::Center;
        else if (value == u"right")
            e.align = TextAlign::Right;
        else
            return bad("left, center or right");
        return true;
    }
    if (key == u"color" && styled)
        return color(&e.color);
    if (key == u"topcolor" && panel)
        return color(&e.topColor);
    if (key == u"textcolor" && styled)
        return color(&e.textColor);
    if (key == u"bold" && styled)
        return flag(&e.bold);
    if (key == u"size" && styled) {
        if (!parseNumber(value, 4, 72, &e.size))
            return bad("a pixel size from 4 to 72");
        return true;
    }
    if (key == u"transparent" && label)
        return flag(&e.transparent);
    if (key == u"tag" && e.kind == ElementKind::Link) {
        // 0 to 99999, so at most five digits.
        if (!parseNumber(value, 0, 99999, &e.tag))
            return bad("a position code");
        return true;
    }
    error(line, who, QStringLiteral("unknown option \"%1\" for a %2").arg(key, kindName(e.kind)));
    return false;
}

void Parser::finishElement() {
    // Nothing to check before the first element, or for one whose header already had errors.
    if (!haveElement_ || elementBroken_)
        return;
    const PageElement& e = page_.elements.last();
    const QString who = label(e);
    const int count = e.texts.size();
    switch (e.kind) {
    case ElementKind::Label:
        if (count == 0)
            error(e.line, who, QStringLiteral("label without caption (needs one \"| \" line)"));
        else if (count > 1)
            error(e.line, who,
                  QStringLiteral("a label takes one caption line, found %1").arg(count));
        break;
    case ElementKind::Link:
        if (count != 1)
            error(e.line, who,
                  QStringLiteral("a link takes one caption line, found %1").arg(count));
        break;
    case ElementKind::Picture:
        if (count > 0)
            error(e.line, who, QStringLiteral("a picture takes no text lines"));
        break;
    case ElementKind::Panel:
        // A panel may have fewer text lines than rows but not more, e.g. rows=3 with four lines is
        // an error; a memo takes any number.
        if (count > e.rows)
            error(
                e.line, who,
                QStringLiteral("too many rows: %1 text lines for rows=%2").arg(count).arg(e.rows));
        break;
    case ElementKind::Memo:
        break;
    }
}

} // namespace

ParseResult parsePage(const QString& fileName, const QByteArray& bytes) {
    // A fresh Parser per call, so nothing carries over from one file to the next.
    return Parser(fileName).run(bytes);
}
