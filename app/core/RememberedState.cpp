// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "RememberedState.h"

#include "PageZoom.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>

namespace {

// The version every read checks; a file whose "version" key is missing reads as 0 and is refused,
// as is one written with any other number.
constexpr int kFormatVersion = 1;
// The bound for every size, position, width and scroll value read back; a stored value beyond it
// is dropped and its field keeps the default.
constexpr int kLargestCoordinate = 100000;

// QRect::isValid needs a positive width and height, so a missing key (which reads as an empty
// rect) or a negative size is refused. Every side and corner must also lie within
// kLargestCoordinate.
bool plausible(const QRect& r) {
    return r.isValid() && r.width() <= kLargestCoordinate && r.height() <= kLargestCoordinate &&
           std::abs(r.x()) <= kLargestCoordinate && std::abs(r.y()) <= kLargestCoordinate;
}

// Absent, or a regular file (a link to one counts as one). QSettings opens
// the file and its lock file by name: a FIFO there would block it.
bool absentOrRegular(const QString& path) {
    // stat follows links, so a link to a regular file passes, while a FIFO, device or folder gives
    // S_ISREG false.
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) == 0)
        return S_ISREG(st.st_mode);
    // A failed stat counts as absent only for ENOENT with lstat failing too. A dangling link
    // (lstat succeeds) is refused, and so is any other stat error, such as no permission.
    struct stat link;
    return errno == ENOENT && ::lstat(QFile::encodeName(path).constData(), &link) != 0;
}

} // namespace

// Built from Qt's generic configuration folder plus a fixed subfolder and file name; the folder is
// made by WriteRememberedState, not here.
QString RememberedStatePath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/brevanta/brevanta.ini");
}

std::optional<RememberedState> ReadRememberedState(const QString& path) {
    // QFileInfo::isFile is false for a missing path and for a folder, so either gives nullopt
    // before QSettings sees it.
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    // QSettings says nothing of a file it could not open; ask first.
    QFile probe(path);
    // Only checks that the file can be read; the handle is closed again at once, and QSettings
    // opens the file itself.
    if (!probe.open(QIODevice::ReadOnly))
        return std::nullopt;
    probe.close();
    const QSettings file(path, QSettings::IniFormat);
    // Any parse error, or a version other than kFormatVersion, drops the whole file rather than
    // reading some of its keys.
    if (file.status() != QSettings::NoError ||
        file.value(QStringLiteral("version")).toInt() != kFormatVersion)
        return std::nullopt;

    RememberedState state;
    bool ok = false;
    const QRect geometry = file.value(QStringLiteral("window/geometry")).toRect();
    if (plausible(geometry))
        state.geometry = geometry;
    // An absent key defaults to true, the same as the struct's default, so a file without it
    // starts maximised.
    state.maximised = file.value(QStringLiteral("window/maximised"), true).toBool();
    const int width = file.value(QStringLiteral("window/contentsWidth")).toInt(&ok);
    // toInt's ok is false for a missing or non-numeric value. Zero is refused too, so
    // contentsWidth stays 0, which means the splitter is left as built.
    if (ok && width > 0 && width <= kLargestCoordinate)
        state.contentsWidth = width;
    state.contentsVisible = file.value(QStringLiteral("window/contentsVisible"), true).toBool();
    const QString page = file.value(QStringLiteral("place/page")).toString();
    // The page is kept only when its text parses as a whole number; a value such as "abc" is
    // dropped and the field keeps its default.
    page.toInt(&ok);
    if (ok)
        state.page = page;
    // Both scroll keys share one check, writing through a pointer to their field. Example: a
    // stored vertical of -3 fails value >= 0, so vertical stays 0.
    for (auto [key, field] : {std::pair{"place/horizontal", &state.horizontal},
                              std::pair{"place/vertical", &state.vertical}}) {
        const int value = file.value(QLatin1String(key)).toInt(&ok);
        if (ok && value >= 0 && value <= kLargestCoordinate)
            *field = value;
    }
    // The zoom value is handed to ZoomFromSetting as it is, without the range check used above.
    state.zoom = ZoomFromSetting(file.value(QStringLiteral("pages/zoom")));
    return state;
}

Result<Done, QString> WriteRememberedState(const QString& path, const RememberedState& state) {
    // Built once because two failure paths return the same message.
    const QString failed =
        QStringLiteral("Nastavení okna se nepodařilo uložit do souboru %1.").arg(path);
    // Every check runs before QSettings is made, because QSettings opens the file and path +
    // ".lock" by name; mkpath also creates missing parent folders.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !absentOrRegular(path) ||
        !absentOrRegular(path + QStringLiteral(".lock")))
        return Failure{failed};
    QSettings file(path, QSettings::IniFormat);
    // Dropping everything that was read leaves only the keys written below, so keys from an older
    // layout do not survive.
    file.clear();
    file.setValue(QStringLiteral("version"), kFormatVersion);
    file.setValue(QStringLiteral("window/geometry"), state.geometry);
    file.setValue(QStringLiteral("window/maximised"), state.maximised);
    file.setValue(QStringLiteral("window/contentsWidth"), state.contentsWidth);
    file.setValue(QStringLiteral("window/contentsVisible"), state.contentsVisible);
    file.setValue(QStringLiteral("place/page"), state.page);
    file.setValue(QStringLiteral("place/horizontal"), state.horizontal);
    file.setValue(QStringLiteral("place/vertical"), state.vertical);
    file.setValue(QStringLiteral("pages/zoom"), state.zoom);
    // QSettings writes a new file beside the old one and renames it over, so
    // a run killed mid-write leaves the old file whole.
    file.sync();
    // The status is read after sync, the step that writes the file, so a failed write is reported
    // as Failure.
    if (file.status() != QSettings::NoError)
        return Failure{failed};
    return Done{};
}

// Example: wanted (1800,100,800,600) with screens A (0,0,1920,1040) and B (1920,0,1280,1000). The
// overlap with A is 120x600 = 72000 and the overlap with B is 680x600 = 408000, so B is chosen.
// The size stays 800x600, left is clamped to [1920, 2400] giving 1920, and top is clamped to [0,
// 400] giving 100.
QRect FitToScreens(const QRect& wanted, const QList<QRect>& available) {
    if (!wanted.isValid() || available.isEmpty())
        return wanted;
    QRect screen = available.first();
    // The comparison is strict and starts from zero, so on equal overlaps the earlier screen wins,
    // and with no overlap the first screen stays.
    qint64 most = 0;
    for (const QRect& candidate : available) {
        const QRect common = candidate.intersected(wanted);
        // qint64 keeps width times height from overflowing int for large rectangles.
        const qint64 area = qint64(common.width()) * common.height();
        if (!common.isEmpty() && area > most) {
            most = area;
            screen = candidate;
        }
    }
    QRect fitted(wanted.topLeft(),
                 QSize(std::min(wanted.width(), screen.width()), std::min(wanted.height(), screen.height())));
    // right() - width + 1 is the largest left that keeps the rectangle on the screen. Because the
    // width was already capped at the screen's width, that bound is never below screen.left(), as
    // std::clamp requires.
    fitted.moveLeft(std::clamp(fitted.left(), screen.left(), screen.right() - fitted.width() + 1));
    fitted.moveTop(std::clamp(fitted.top(), screen.top(), screen.bottom() - fitted.height() + 1));
    return fitted;
}
