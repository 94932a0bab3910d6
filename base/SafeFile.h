// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// File operations for a folder other users may share: nothing is written
// through a symbolic link that is not the user's own, nothing is created over
// an existing name, a read never blocks on a FIFO or a device, and a
// replacement is either complete or not made at all.

#include "Result.h"

#include <QByteArray>
#include <QString>

namespace SafeFile {

enum class Kind {
    Absent,  // nothing at the path (a dangling link is not "nothing": Other)
    Regular, // a regular file, read
    Other,   // something that is not read: see why
};

struct Inspection {
    Kind kind = Kind::Absent;
    // Absent and Regular: where a replacement is written (the target of a
    // followed link, else the path itself).
    QString writePath;
    QByteArray bytes; // Regular: the whole file
    QString why;      // Other: what it is, in Czech
};

// Reads the file at path. A symbolic link is followed only when the link and
// its target belong to the user and the target exists; only a regular file
// of at most maxSize bytes is read, and its size is checked before reading.
Inspection Inspect(const QString& path, qint64 maxSize);

// Writes bytes to a new file beside path, flushes it to the disk, then renames
// it over path. Any failed step removes the new file and leaves path as it was.
Result<Done, QString> ReplaceAtomically(const QString& path, const QByteArray& bytes);

// Creates a new regular file holding bytes at the first free name of base,
// base-2, base-3, ...; never opens an existing name or follows a link. A
// failed write removes the file. Returns the name used.
Result<QString, QString> CreateNew(const QString& base, const QByteArray& bytes);

// Moves whatever stands at path (a file, a link itself, a FIFO, ...) to the
// first free name of base, base.1, base.2, ...; never replaces anything.
// Returns the name used.
Result<QString, QString> MoveAside(const QString& path, const QString& base);

} // namespace SafeFile
