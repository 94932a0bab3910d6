#include "TolvexApi.h"

#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include <memory>

// The installed library's folder seen from the installed programs' folder,
// e.g. "../lib/x86_64-linux-gnu/brevanta": the same in every install prefix.
#ifndef BREVANTA_PKGLIBDIR_FROM_BINDIR
#define BREVANTA_PKGLIBDIR_FROM_BINDIR "../lib/brevanta"
#endif

namespace {

constexpr auto kLibraryFile = "libtolvex.so.0";

template <typename Fn>
void Resolve(QLibrary& library, const char* name, Fn& target, QString& missing) {
    target = reinterpret_cast<Fn>(library.resolve(name));
    if (!target && missing.isEmpty())
        missing = QString::fromLatin1(name);
}

// Tries the library beside the program first, so that an installed tree or a
// build tree uses its own copy before any other on the system.
std::unique_ptr<QLibrary> Load(const QString& executableDir, QString& error) {
    const QDir dir(executableDir);
    const QStringList candidates = {
        dir.absoluteFilePath(QStringLiteral(BREVANTA_PKGLIBDIR_FROM_BINDIR "/") +
                             QLatin1String(kLibraryFile)),
        dir.absoluteFilePath(QStringLiteral("../lib/") + QLatin1String(kLibraryFile)),
    };
    auto library = std::make_unique<QLibrary>();
    for (const QString& path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        library->setFileName(QDir::cleanPath(path));
        if (library->load())
            return library;
        if (error.isEmpty())
            error = library->errorString();
    }
    library->setFileNameAndVersion(QStringLiteral("tolvex"), 0);
    if (library->load())
        return library;
    if (error.isEmpty())
        error = library->errorString();
    return nullptr;
}

} // namespace

TolvexApi& tolvexApi() {
    static TolvexApi api;
    return api;
}

QString ExecutableDir() {
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    return QFileInfo(self.symLinkTarget()).absolutePath();
}

QString BindTolvex(const QString& executableDir) {
    QString error;
    std::unique_ptr<QLibrary> library = Load(executableDir, error);
    if (!library)
        return QStringLiteral("Knihovnu slovesných tvarů %1 se nepodařilo načíst.\n%2")
            .arg(QLatin1String(kLibraryFile), error);

    TolvexApi api;
    QString missing;
    Resolve(*library, "InitLibrary", api.InitLibrary, missing);
    Resolve(*library, "GetIrregularCount", api.GetIrregularCount, missing);
    Resolve(*library, "GetIrregularCell", api.GetIrregularCell, missing);
    Resolve(*library, "ClassifyVerb", api.ClassifyVerb, missing);
    Resolve(*library, "GetIrregularPast", api.GetIrregularPast, missing);
    Resolve(*library, "GetIrregularPastParticiple", api.GetIrregularPastParticiple, missing);
    Resolve(*library, "GetIrregularPresentParticiple", api.GetIrregularPresentParticiple, missing);
    Resolve(*library, "GetIrregularTense", api.GetIrregularTense, missing);
    Resolve(*library, "GetRegularPast", api.GetRegularPast, missing);
    Resolve(*library, "GetRegularPastParticiple", api.GetRegularPastParticiple, missing);
    Resolve(*library, "GetRegularPresentParticiple", api.GetRegularPresentParticiple, missing);
    Resolve(*library, "GetPresentForms", api.GetPresentForms, missing);
    Resolve(*library, "GetRegularTense", api.GetRegularTense, missing);
    if (!missing.isEmpty())
        return QStringLiteral("V knihovně slovesných tvarů %1 chybí operace %2.")
            .arg(QLatin1String(kLibraryFile), missing);

    // The library stays loaded for the rest of the run: the table points into
    // it. (Destroying a QLibrary object never unloads its library.)
    static std::unique_ptr<QLibrary> bound;
    bound = std::move(library);
    tolvexApi() = api;
    return {};
}
