// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "ProgressFile.h"

#include "SafeFile.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <limits>

namespace {

// An invalid date gives an empty string. A valid one gives the yyyy-MM-dd form that ItemFromJson
// reads back.
QString DateText(QDate d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

const QString kUnusable = QStringLiteral("soubor není ve formátu pracovního sešitu");

// A count: a whole number from 0 up; one above the largest int is read as
// the largest (counts stop there). -1 for anything else.
int CountFromJson(const QJsonValue& value) {
    // A number given as a string, such as "3", is rejected here.
    if (!value.isDouble())
        return -1;
    const double d = value.toDouble();
    // The negated comparison rejects negatives and NaN. The floor test rejects fractions such as
    // 2.5.
    if (!(d >= 0) || d != std::floor(d))
        return -1;
    // Every value at or above the largest int clamps to it. 2147483648 becomes 2147483647.
    return d >= double(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max() : int(d);
}

std::optional<ItemProgress> ItemFromJson(const QJsonValue& value, int version) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    ItemProgress item;
    // A missing box or a box that is no whole number reads as 0, which the range check below
    // rejects.
    item.box = o.value(QLatin1String("box")).toInt(0);
    item.due = QDate::fromString(o.value(QLatin1String("due")).toString(), Qt::ISODate);
    // A missing or invalid count reads as -1, which fails the checks below.
    item.answered = CountFromJson(o.value(QLatin1String("answered")));
    item.missed = CountFromJson(o.value(QLatin1String("missed")));
    const QJsonValue lastMissed = o.value(QLatin1String("lastMissed"));
    // An empty or absent lastMissed means the item was never missed. A malformed one discards the
    // whole item.
    if (!lastMissed.isUndefined() && !lastMissed.toString().isEmpty()) {
        item.lastMissed = QDate::fromString(lastMissed.toString(), Qt::ISODate);
        if (!item.lastMissed.isValid()) return std::nullopt;
    }
    // Version 1 knew no typos: its items have none.
    const QJsonValue typos = o.value(QLatin1String("typos"));
    // A version-1 file's typos key is ignored.
    if (version >= 2 && !typos.isUndefined()) item.typos = CountFromJson(typos);
    // Box 1..5, answered at least 1 (new items are never stored), missed no more than answered,
    // and typos no more than missed. For example, answered 3 and missed 4 drops the item.
    if (item.box < kFirstBox || item.box > kLastBox || !item.due.isValid() || item.answered < 1
        || item.missed < 0 || item.missed > item.answered || item.typos < 0 || item.typos > item.missed)
        return std::nullopt;
    return item;
}

void AppendJsonString(QByteArray& out, const QString& text) {
    out += '"';
    for (char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += "0123456789abcdef"[u >> 4];
            out += "0123456789abcdef"[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

} // namespace

// Written by hand rather than through QJsonObject: after every answer the
// whole file is written, and building a document of 10,000 items costs
// several times more than the text itself.
QByteArray ProgressToJson(const WorkbookProgress& progress) {
    QByteArray out;
    // The estimate allows about 96 bytes per item and 14 per practice day: a quoted ISO date plus
    // a comma takes 13.
    out.reserve(qsizetype(progress.items.size()) * 96 + 64 + qsizetype(progress.practiceDays.size()) * 14);
    out += "{\"version\":";
    out += QByteArray::number(kProgressFileVersion);
    out += ",\"items\":{";
    bool first = true;
    for (auto it = progress.items.cbegin(); it != progress.items.cend(); ++it) {
        // New items are skipped. ItemFromJson would reject them anyway, because answered is below
        // 1.
        if (it->isNew()) continue;
        if (!first) out += ',';
        first = false;
        AppendJsonString(out, it.key());
        out += ":{\"box\":";
        out += QByteArray::number(it->box);
        out += ",\"due\":\"";
        // An ISO date is plain ASCII, so toLatin1 loses nothing.
        out += DateText(it->due).toLatin1();
        out += "\",\"answered\":";
        out += QByteArray::number(it->answered);
        out += ",\"missed\":";
        out += QByteArray::number(it->missed);
        // Optional fields are written only when set. On reading, an absent field keeps its
        // default.
        if (it->lastMissed.isValid()) {
            out += ",\"lastMissed\":\"";
            out += DateText(it->lastMissed).toLatin1();
            out += '"';
        }
        if (it->typos > 0) {
            out += ",\"typos\":";
            out += QByteArray::number(it->typos);
        }
        out += '}';
    }
    out += "},\"practiceDays\":[";
    for (qsizetype i = 0; i < progress.practiceDays.size(); ++i) {
        if (i) out += ',';
        out += '"';
        out += DateText(progress.practiceDays[i]).toLatin1();
        out += '"';
    }
    out += "]}";
    return out;
}

Result<WorkbookProgress, QString> ProgressFromJson(const QByteArray& bytes, int* dropped) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // A syntax error or a root that is no object both give the general message.
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return Failure{kUnusable};
    const QJsonObject root = doc.object();
    // A missing version reads as 0 and is unusable. A newer version gets its own message, and the
    // callers move such a file aside instead of writing over it.
    const int version = root.value(QLatin1String("version")).toInt(0);
    if (version > kProgressFileVersion)
        return Failure{QStringLiteral("soubor pochází z novější verze programu")};
    if (version < 1 || !root.value(QLatin1String("items")).isObject()) return Failure{kUnusable};
    WorkbookProgress progress;
    int bad = 0;
    const QJsonObject items = root.value(QLatin1String("items")).toObject();
    // A bad item is counted and left out. It does not fail the whole file.
    for (auto it = items.begin(); it != items.end(); ++it) {
        if (const std::optional<ItemProgress> item = ItemFromJson(it.value(), version))
            progress.items.insert(it.key(), *item);
        else
            ++bad;
    }
    // A missing practiceDays gives no days. A day is kept only when it is later than the last kept
    // one, so [3, 5, 4, 5] keeps [3, 5]. Repeats and days out of order are dropped without being
    // counted as bad.
    for (const QJsonValue& d : root.value(QLatin1String("practiceDays")).toArray()) {
        const QDate day = QDate::fromString(d.toString(), Qt::ISODate);
        if (!day.isValid()) ++bad;
        else if (progress.practiceDays.isEmpty() || progress.practiceDays.last() < day) progress.practiceDays << day;
    }
    if (dropped) *dropped = bad;
    return progress;
}

LoadedProgress LoadProgress(const QString& path) {
    LoadedProgress loaded;
    const SafeFile::Inspection found = SafeFile::Inspect(path, kMaxProgressFileSize);
    // A missing file gives empty progress and no notice.
    if (found.kind == SafeFile::Kind::Absent) return loaded;
    // For a file that is not regular, the inspection's reason is what the notice reports.
    QString reason = found.why;
    if (found.kind == SafeFile::Kind::Regular) {
        int dropped = 0;
        Result<WorkbookProgress, QString> parsed = ProgressFromJson(found.bytes, &dropped);
        if (parsed) {
            loaded.progress = std::move(*parsed);
            if (dropped > 0) {
                // The file as it was is kept beside, then written without the
                // damaged entries (so the next start finds nothing to copy).
                const Result<QString, QString> copy = SafeFile::CreateNew(path + QStringLiteral(".bak"), found.bytes);
                // Should the write fail, the file stays as it was and the
                // next start keeps another copy: nothing is lost.
                if (copy)
                    (void)SafeFile::ReplaceAtomically(found.writePath, ProgressToJson(loaded.progress));
                loaded.notice = QStringLiteral("Uložený postup v pracovním sešitu obsahoval poškozené položky "
                                               "(vynechaných: %1), ostatní jsou načteny. %2")
                                    .arg(dropped)
                                    .arg(copy ? QStringLiteral("Původní soubor je zachován jako %1.").arg(*copy)
                                              : copy.error());
            }
            return loaded;
        }
        // A parse failure's reason replaces the inspection's.
        reason = parsed.error();
    }
    // The unusable file is moved aside so the next save starts afresh. The notice gives either the
    // copy's path or why the move failed.
    const Result<QString, QString> aside = SafeFile::MoveAside(path, path + QStringLiteral(".bak"));
    loaded.notice = aside ? QStringLiteral("Uložený postup v pracovním sešitu nešlo načíst (%1), proto "
                                           "začínáte znovu. Původní soubor je zachován jako %2.")
                                .arg(reason, *aside)
                          : QStringLiteral("Uložený postup v pracovním sešitu nešlo načíst (%1), proto "
                                           "začínáte znovu. %2")
                                .arg(reason, aside.error());
    return loaded;
}

Result<Done, QString> SaveProgress(const QString& path, const WorkbookProgress& progress, ProgressSave mode,
                                   WorkbookProgress* saved) {
    // The user's data folder does not exist before the first save.
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(folder)) return Failure{QStringLiteral("Nelze vytvořit složku %1.").arg(folder)};
    // What another window saved since is read again and merged, and a link
    // the user made to their own file is written through (the link stays).
    const SafeFile::Inspection now = SafeFile::Inspect(path, kMaxProgressFileSize);
    WorkbookProgress result = progress;
    // When the path is not a regular file, the write goes to the path itself instead of the
    // inspection's writePath.
    QString target = now.kind == SafeFile::Kind::Other ? path : now.writePath;
    bool unreadable = now.kind == SafeFile::Kind::Other;
    // Only a regular file is read, and only in Merge mode. In any other mode, `progress` is
    // written as it is.
    if (now.kind == SafeFile::Kind::Regular && mode == ProgressSave::Merge) {
        const Result<WorkbookProgress, QString> theirs = ProgressFromJson(now.bytes);
        // If the file on disk cannot be parsed, it is marked unreadable so it is moved aside
        // below.
        if (theirs) result = MergeProgress(progress, *theirs);
        else unreadable = true;
    }
    // What cannot be read (damaged, newer, not a file) is kept beside, never written over.
    if (unreadable && mode == ProgressSave::Merge) {
        const Result<QString, QString> aside = SafeFile::MoveAside(path, path + QStringLiteral(".bak"));
        // A failed move stops the save, so nothing is written over the unreadable file.
        if (!aside) return Failure{aside.error()};
        // The old file has been moved away, so the write goes to the path itself.
        target = path;
    }
    const Result<Done, QString> written = SafeFile::ReplaceAtomically(target, ProgressToJson(result));
    // `saved` receives the merged result only when the write succeeded, so the caller can adopt
    // what is now on disk.
    if (written && saved) *saved = std::move(result);
    return written;
}
