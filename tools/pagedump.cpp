// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// pagedump: builds content sheets off screen with the real fonts and reports
// what stands on them.
//
//   pagedump [--dir FOLDER] [CODE...]         JSON of every page (or the given ones)
//   pagedump [--dir FOLDER] --png CODE FILE   the whole sheet at its full extent as a PNG
//   pagedump [--dir FOLDER] --check [CODE...] the content fit check; exit 1 on any finding
//
// Without --dir the page files built into the program are used; with it, the
// *.page files of FOLDER (no rebuild needed after editing a page).

#include "FitCheck.h"
#include "PageLibrary.h"
#include "Sheet.h"

#include "OffscreenApplication.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPixmap>
#include <QSet>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

int usage() {
    std::fputs("usage: pagedump [--dir FOLDER] [CODE...]\n"
               "       pagedump [--dir FOLDER] --png CODE FILE.png\n"
               "       pagedump [--dir FOLDER] --check [CODE...]\n",
               stderr);
    return 2;
}

void print(FILE* out, const QString& text) {
    std::fputs(text.toUtf8().constData(), out);
    std::fputc('\n', out);
}

QString jsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

QString rectJson(const QRect& r) {
    return QStringLiteral("[%1,%2,%3,%4]").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString elementJson(const QString& name, const QString& kind, const QString& look,
                    const QRect& rect, const QString& text) {
    return QStringLiteral("{\"name\":%1,\"kind\":%2,\"look\":%3,\"rect\":%4,\"text\":%5}")
        .arg(jsonString(name), jsonString(kind), jsonString(look), rectJson(rect),
             jsonString(text));
}

// One element a line, keys in a fixed order, so that a page reads and diffs well.
QString pageJson(const Sheet& sheet) {
    QStringList elements;
    QSet<QWidget*> listed;
    for (const SheetElementInfo& info : sheet.elements()) {
        elements.append(
            elementJson(info.name, kindName(info.kind), info.look, info.rect, info.text));
        listed.insert(info.widget);
    }
    // Anything else on the content widget was put there by other code.
    for (QObject* child : sheet.content()->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !listed.contains(widget))
            elements.append(elementJson(widget->objectName(), QStringLiteral("control"), QString(),
                                        widget->geometry(), QString()));
    }
    return QStringLiteral("{\"code\":%1,\"sheet\":%2,\"extent\":[%3,%4],\"elements\":[\n")
               .arg(jsonString(sheet.pageCode()), jsonString(sheet.objectName()))
               .arg(sheet.extent().width())
               .arg(sheet.extent().height()) +
           elements.join(QStringLiteral(",\n")) + QStringLiteral("]}");
}

QVector<const PageModel*> selectPages(const PageLibrary& library, const QStringList& codes,
                                      bool* ok) {
    QVector<const PageModel*> pages;
    *ok = true;
    if (codes.isEmpty()) {
        for (const PageModel& page : library.pages())
            pages.append(&page);
        return pages;
    }
    for (const QString& code : codes) {
        if (const PageModel* page = library.find(code)) {
            pages.append(page);
        } else {
            print(stderr, QStringLiteral("pagedump: no page %1").arg(code));
            *ok = false;
        }
    }
    return pages;
}

} // namespace

int main(int argc, char** argv) {
    OffscreenApplication app(argc, argv);

    QStringList args = QApplication::arguments().mid(1);
    QString folder;
    if (args.value(0) == QLatin1StringView("--dir")) {
        if (args.size() < 2)
            return usage();
        folder = args[1];
        args = args.mid(2);
    }
    const PageLibrary library =
        folder.isEmpty() ? PageLibrary::builtIn() : PageLibrary::loadFolder(folder);
    for (const PageError& error : library.errors())
        print(stderr, error.toString());
    const bool brokenFiles = !library.errors().isEmpty();

    if (args.value(0) == QLatin1StringView("--png")) {
        if (args.size() != 3)
            return usage();
        const PageModel* page = library.find(args[1]);
        if (!page) {
            print(stderr, QStringLiteral("pagedump: no page %1").arg(args[1]));
            return 1;
        }
        Sheet sheet(*page);
        const int frame = 2 * sheet.frameWidth();
        sheet.resize(sheet.extent() + QSize(frame, frame));
        sheet.show();
        QApplication::processEvents();
        if (!sheet.content()->grab().save(args[2], "PNG")) {
            print(stderr, QStringLiteral("pagedump: cannot write %1").arg(args[2]));
            return 1;
        }
        return 0;
    }

    bool ok = true;
    if (args.value(0) == QLatin1StringView("--check")) {
        const QVector<const PageModel*> pages = selectPages(library, args.mid(1), &ok);
        int count = 0;
        for (const PageModel* page : pages) {
            Sheet sheet(*page);
            for (const FitFinding& finding : checkSheetFit(sheet)) {
                print(stdout, finding.toString());
                if (!finding.allowed)
                    ++count;
            }
        }
        print(stdout, QStringLiteral("%1 finding(s) on %2 page(s)").arg(count).arg(pages.size()));
        return (count > 0 || brokenFiles || !ok) ? 1 : 0;
    }

    QStringList pages;
    for (const PageModel* page : selectPages(library, args, &ok)) {
        Sheet sheet(*page);
        pages.append(pageJson(sheet));
    }
    print(stdout, QStringLiteral("{\"pages\":[\n") + pages.join(QStringLiteral(",\n")) +
                      QStringLiteral("]}"));
    return (ok && !brokenFiles) ? 0 : 1;
}
