// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The workbook's progress file: one JSON document with a version number,
// replaced atomically after every answer.
//
//   {"version": 1,
//    "items": {"nepravidelna:go": {"box": 2, "due": "2026-12-18", "answered": 3,
//                                  "missed": 1, "lastMissed": "2026-12-16"}},
//    "practiceDays": ["2026-12-15", "2026-12-16"]}

#include "Result.h"
#include "WorkbookProgress.h"

#include <QByteArray>
#include <QString>

inline constexpr int kProgressFileVersion = 1;
// Far above any real progress (10,000 items take about 1 MB).
inline constexpr qint64 kMaxProgressFileSize = 64 * 1024 * 1024;

QByteArray ProgressToJson(const WorkbookProgress& progress);

// The progress in a file's bytes, or the reason (Czech) it cannot be used:
// not JSON, not our layout, or written by a newer version.
Result<WorkbookProgress, QString> ProgressFromJson(const QByteArray& bytes);

struct LoadedProgress {
    WorkbookProgress progress;
    // Set when a file existed but could not be used: it was moved aside and
    // the learner starts anew; the text (Czech) says so and where it went.
    QString notice;
};

// Never fails: a missing file is a fresh start; a damaged, unreadable, too
// large or newer file, or anything that is not a regular file of the user's,
// is kept beside under a new name (path + ".bak", then ".bak.1" ...) and a fresh start is returned with a notice.
LoadedProgress LoadProgress(const QString& path);

// Writes the whole progress to a new file beside `path` and renames it over
// `path` only when every byte reached the disk; the folder is created if
// needed. On failure the old file is unchanged and the message says why.
Result<Done, QString> SaveProgress(const QString& path, const WorkbookProgress& progress);
