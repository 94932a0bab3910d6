#include "ProgressFile.h"

#include "SafeFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

QString DateText(QDate d) { return d.isValid() ? d.toString(Qt::ISODate) : QString(); }

const QString kUnusable = QStringLiteral("soubor není ve formátu pracovního sešitu");

std::optional<ItemProgress> ItemFromJson(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    ItemProgress item;
    item.box = o.value(QLatin1String("box")).toInt(0);
    item.due = QDate::fromString(o.value(QLatin1String("due")).toString(), Qt::ISODate);
    item.answered = o.value(QLatin1String("answered")).toInt(-1);
    item.missed = o.value(QLatin1String("missed")).toInt(-1);
    const QJsonValue lastMissed = o.value(QLatin1String("lastMissed"));
    if (!lastMissed.isUndefined() && !lastMissed.toString().isEmpty()) {
        item.lastMissed = QDate::fromString(lastMissed.toString(), Qt::ISODate);
        if (!item.lastMissed.isValid()) return std::nullopt;
    }
    if (item.box < kFirstBox || item.box > kLastBox || !item.due.isValid() || item.answered < 1
        || item.missed < 0 || item.missed > item.answered)
        return std::nullopt;
    return item;
}

} // namespace

QByteArray ProgressToJson(const WorkbookProgress& progress) {
    QJsonObject items;
    for (auto it = progress.items.cbegin(); it != progress.items.cend(); ++it) {
        if (it->isNew()) continue;
        QJsonObject o{{QLatin1String("box"), it->box},
                      {QLatin1String("due"), DateText(it->due)},
                      {QLatin1String("answered"), it->answered},
                      {QLatin1String("missed"), it->missed}};
        if (it->lastMissed.isValid()) o.insert(QLatin1String("lastMissed"), DateText(it->lastMissed));
        items.insert(it.key(), o);
    }
    QJsonArray days;
    for (QDate d : progress.practiceDays) days.append(DateText(d));
    const QJsonObject root{{QLatin1String("version"), kProgressFileVersion},
                           {QLatin1String("items"), items},
                           {QLatin1String("practiceDays"), days}};
    return QJsonDocument(root).toJson(QJsonDocument::Compact);
}

Result<WorkbookProgress, QString> ProgressFromJson(const QByteArray& bytes) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject()) return Failure{kUnusable};
    const QJsonObject root = doc.object();
    const int version = root.value(QLatin1String("version")).toInt(0);
    if (version > kProgressFileVersion)
        return Failure{QStringLiteral("soubor pochází z novější verze programu")};
    if (version < 1 || !root.value(QLatin1String("items")).isObject()) return Failure{kUnusable};
    WorkbookProgress progress;
    const QJsonObject items = root.value(QLatin1String("items")).toObject();
    for (auto it = items.begin(); it != items.end(); ++it) {
        const std::optional<ItemProgress> item = ItemFromJson(it.value());
        if (!item) return Failure{kUnusable};
        progress.items.insert(it.key(), *item);
    }
    for (const QJsonValue& d : root.value(QLatin1String("practiceDays")).toArray()) {
        const QDate day = QDate::fromString(d.toString(), Qt::ISODate);
        if (!day.isValid()) return Failure{kUnusable};
        if (progress.practiceDays.isEmpty() || progress.practiceDays.last() < day) progress.practiceDays << day;
    }
    return progress;
}

LoadedProgress LoadProgress(const QString& path) {
    LoadedProgress loaded;
    const ReadOutcome read = ReadRegularFile(path, kMaxProgressFileSize);
    if (!read.bytes && read.problem == ReadProblem::Missing) return loaded;
    QString reason = read.reason;
    if (read.bytes) {
        Result<WorkbookProgress, QString> parsed = ProgressFromJson(*read.bytes);
        if (parsed) {
            loaded.progress = std::move(*parsed);
            return loaded;
        }
        reason = parsed.error();
    }
    const Result<QString, QString> aside = MoveAside(path);
    loaded.notice = aside ? QStringLiteral("Uložený postup v pracovním sešitu nešlo načíst (%1), proto "
                                           "začínáte znovu. Původní soubor je zachován jako %2.")
                                .arg(reason, *aside)
                          : QStringLiteral("Uložený postup v pracovním sešitu nešlo načíst (%1), proto "
                                           "začínáte znovu. %2")
                                .arg(reason, aside.error());
    return loaded;
}

Result<Done, QString> SaveProgress(const QString& path, const WorkbookProgress& progress) {
    return ReplaceFileAtomically(path, ProgressToJson(progress));
}
