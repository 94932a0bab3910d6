#pragma once
// File access for the files a learner owns: read only regular files, within a
// size limit, never blocking; replace atomically; move a bad file aside
// without following or replacing anything already there.

#include "Result.h"

#include <QByteArray>
#include <QString>

#include <optional>

enum class ReadProblem { Missing, NotReadable };

struct ReadOutcome {
    std::optional<QByteArray> bytes; // set when the file was read
    ReadProblem problem = ReadProblem::Missing;
    QString reason; // Czech, for NotReadable
};

ReadOutcome ReadRegularFile(const QString& path, qint64 maxSize);

// Write, flush to disk, then rename over `path`. The old file is untouched on
// any failure.
Result<Done, QString> ReplaceFileAtomically(const QString& path, const QByteArray& bytes);

// Renames `path` to the first free name of path + ".bak", ".bak.2", ...;
// never replaces an existing file or link. Returns the new name.
Result<QString, QString> MoveAside(const QString& path);
