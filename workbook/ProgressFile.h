// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The workbook's progress file: one JSON document with a version number,
// replaced atomically after every answer. Several windows may share it: each
// save first merges what the others saved since (see MergeProgress).
//
//   {"version": 2,
//    "items": {"nepravidelna:go": {"box": 2, "due": "2026-12-18", "answered": 3,
//                                  "missed": 1, "lastMissed": "2026-12-16"},
//              "kapitola:articles:a-teacher": {"box": 1, "due": "2026-12-17", "answered": 1,
//                                              "missed": 1, "lastMissed": "2026-12-16", "typos": 1}},
//    "practiceDays": ["2026-12-15", "2026-12-16"]}
//
// Version 2 added the chapters' items and "typos" (misses that were typos
// only; left out when 0). A version 1 file is read as it is (no typos) and
// written as version 2 at the next save. A file of a newer version than this
// program's is never written over: it is kept beside (see LoadProgress).

#include "Result.h"
#include "WorkbookProgress.h"

#include <QByteArray>
#include <QString>

inline constexpr int kProgressFileVersion = 2;
// Far above any real progress: the whole workbook is about 1,500 items
// (150 kB), 10,000 items take about 1 MB. A larger file is kept beside and
// not read, so that opening and every answer stay quick.
inline constexpr qint64 kMaxProgressFileSize = 4 * 1024 * 1024;

QByteArray ProgressToJson(const WorkbookProgress& progress);

// The progress in a file's bytes, or the reason (Czech) it cannot be used:
// not JSON, not our layout, or written by a newer version. A damaged item or
// practice day is left out (counted in `dropped`), the rest is used.
Result<WorkbookProgress, QString> ProgressFromJson(const QByteArray& bytes, int* dropped = nullptr);

struct LoadedProgress {
    WorkbookProgress progress;
    // Set when a file existed but could not be used: it was moved aside and
    // the learner starts anew; the text (Czech) says so and where it went.
    QString notice;
};

// Never fails: a missing file is a fresh start; a damaged, unreadable, too
// large or newer file, or anything that is not a regular file of the user's,
// is kept beside under a new name (path + ".bak", then ".bak.1" ...) and a fresh start is returned with a notice.
// A file with damaged items is used without them: a copy of it is kept
// beside (path + ".bak", then "-2" ...), the file is written again without
// them, and the notice says so.
LoadedProgress LoadProgress(const QString& path);

enum class ProgressSave {
    Merge,   // the file's items merged in (every answer)
    Replace, // the file replaced as it is (forgetting every answer)
};

// Writes the whole progress to a new file beside `path` and renames it over
// `path` only when every byte reached the disk; the folder is created if
// needed. On failure the old file is unchanged and the message says why.
// Merge first reads the file again and merges it in; a file that cannot be
// read then is kept beside as LoadProgress does. A symbolic link the user made
// to their own file is followed (its target replaced, the link kept), as
// SafeFile::Inspect allows. `saved`, if given, receives what was written.
Result<Done, QString> SaveProgress(const QString& path, const WorkbookProgress& progress,
                                   ProgressSave mode = ProgressSave::Merge, WorkbookProgress* saved = nullptr);
