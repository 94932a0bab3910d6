// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PageLibrary.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QtDebug>

#include <algorithm>
#include <map>
#include <optional>

ParseResult loadPageFile(const QString& path) {
    QFile file(path);
    const QString name = QFileInfo(path).fileName();
    if (!file.open(QIODevice::ReadOnly))
        return {std::nullopt, {PageError{name, 0, QString(), QStringLiteral("cannot be read")}}};
    const QByteArray bytes = file.readAll();
    if (bytes.trimmed().isEmpty())
        return {std::nullopt, {PageError{name, 0, QString(), QStringLiteral("empty page file")}}};
    return parsePage(name, bytes);
}

namespace {

// The built-in page files, each read and parsed once however many ask: the
// sheets one page at a time, the search index all of them.
const ParseResult& builtInFile(const QString& path) {
    // std::map: the results stay where they are as more files are added.
    static std::map<QString, ParseResult> parsed;
    auto it = parsed.find(path);
    if (it == parsed.end())
        it = parsed.emplace(path, loadPageFile(path)).first;
    return it->second;
}

} // namespace

PageLibrary PageLibrary::loadFolder(const QString& folder) {
    return loadFolder(folder, loadPageFile);
}

PageLibrary PageLibrary::loadFolder(const QString& folder,
                                    const std::function<ParseResult(const QString&)>& load) {
    PageLibrary library;
    const QDir dir(folder);
    // Filtered here rather than by a name filter, which would compile a
    // regular expression (and map the library for it) at every start.
    QStringList files = dir.entryList(QDir::Files);
    files.removeIf([](const QString& file) {
        return !file.endsWith(QLatin1String(".page"), Qt::CaseInsensitive);
    });
    std::sort(files.begin(), files.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).completeBaseName().toInt() < QFileInfo(b).completeBaseName().toInt();
    });
    QHash<QString, QString> owners; // element name -> page code: names are unique on the window
    for (const QString& file : files) {
        ParseResult result = load(dir.filePath(file));
        if (!result.page) {
            library.errors_ += result.errors;
            continue;
        }
        for (const PageElement& e : result.page->elements) {
            if (e.name.isEmpty())
                continue;
            const QString owner = owners.value(e.name);
            if (!owner.isEmpty())
                library.errors_.append(
                    PageError{file, e.line, e.name,
                              QStringLiteral("duplicate name, already on page %1").arg(owner)});
            else
                owners.insert(e.name, result.page->code);
        }
        library.pages_.append(std::move(*result.page));
    }
    return library;
}

const PageLibrary& PageLibrary::builtIn() {
    static const PageLibrary library = [] {
        PageLibrary loaded = loadFolder(QStringLiteral(":/pages"), builtInFile);
        for (const PageError& error : loaded.errors())
            qWarning().noquote() << "page file skipped:" << error.toString();
        return loaded;
    }();
    return library;
}

const PageModel* PageLibrary::builtInPage(const QString& code) {
    // A sheet asks once, so a broken page is reported once.
    const ParseResult& result = builtInFile(QStringLiteral(":/pages/%1.page").arg(code));
    for (const PageError& error : result.errors)
        qWarning().noquote() << "page file skipped:" << error.toString();
    return result.page ? &*result.page : nullptr;
}

const PageModel* PageLibrary::find(const QString& code) const {
    for (const PageModel& page : pages_)
        if (page.code == code)
            return &page;
    return nullptr;
}
