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

PageLibrary PageLibrary::loadFolder(const QString& folder) {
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
        ParseResult result = loadPageFile(dir.filePath(file));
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
        PageLibrary loaded = loadFolder(QStringLiteral(":/pages"));
        for (const PageError& error : loaded.errors())
            qWarning().noquote() << "page file skipped:" << error.toString();
        return loaded;
    }();
    return library;
}

const PageModel* PageLibrary::builtInPage(const QString& code) {
    // std::map: the models stay where they are as more pages are added.
    static std::map<QString, std::optional<PageModel>> parsed;
    auto it = parsed.find(code);
    if (it == parsed.end()) {
        ParseResult result = loadPageFile(QStringLiteral(":/pages/%1.page").arg(code));
        for (const PageError& error : result.errors)
            qWarning().noquote() << "page file skipped:" << error.toString();
        it = parsed.emplace(code, std::move(result.page)).first;
    }
    return it->second ? &*it->second : nullptr;
}

const PageModel* PageLibrary::find(const QString& code) const {
    for (const PageModel& page : pages_)
        if (page.code == code)
            return &page;
    return nullptr;
}
