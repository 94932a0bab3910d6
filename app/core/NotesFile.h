// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The personal notes file: the whole text of the notes memo, kept between runs.
//
// On disk: Windows-1250, lines separated by CR LF, no byte-order mark, no line
// break added after the last line. A text that Windows-1250 cannot hold, or
// whose Windows-1250 bytes would begin like a UTF-8 byte-order mark ("ď»ż"), is
// written as UTF-8 with a byte-order mark instead, so that no typed character
// is lost; both forms are read back. On reading, CR LF, a lone CR and a lone LF
// all count as one line break. In memory lines are separated by '\n'.

#include "Result.h"

#include <QByteArray>
#include <QString>
#include <optional>

// Files larger than this are not taken as notes (the memo would not hold them).
constexpr qint64 kMaxNotesFileSize = 16 * 1024 * 1024;

QByteArray EncodeNotes(const QString& text);

// Nothing for bytes that are not a notes text: a NUL byte, or invalid UTF-8
// after a UTF-8 byte-order mark.
std::optional<QString> DecodeNotes(const QByteArray& bytes);

// What a successful save left on disk besides the text.
struct NotesSaved {
    // The text the file holds now: the one given, or the other side's when
    // another program changed the file and the given text was no edit of ours
    // or only the start of theirs. The memo should show it.
    QString text;
    // Where a text another program wrote meanwhile was kept, when neither
    // text continues the other; empty otherwise.
    QString keptCopy;
    // Where a notes file that could not be read was moved before replacing.
    QString backup;
};

// Reads and writes the notes file at one path.
//
// Only a regular file is read: a FIFO, a device, a folder, a file over the
// size limit or a symbolic link that is not the user's own (the link and its
// existing target) are not notes. Opening never blocks. Whatever stood at the
// path and could not be read is moved aside to a free "<path>.bak" name
// before the first save, never written through.
//
// A save writes a new file beside the old one, checks every write, flushes it
// to the disk and only then renames it over the old one: a failure at any step
// leaves the old file as it was. A file another program (a second window)
// changed since it was read or last saved is never lost silently.
class NotesStore {
public:
    explicit NotesStore(QString path);

    const QString& path() const { return m_path; }

    // The notes, or why there are none (missing, not a notes file, ...).
    // shownInstead is what the memo shows when there are none: saved
    // unchanged, it is no edit that could stand against another program's text.
    Result<QString, QString> load(const QString& shownInstead = {});

    // Replaces the file by text; on failure the message to show, and the
    // file is as it was.
    Result<NotesSaved, QString> save(const QString& text);

    // Whether text is what was last read or saved (or shown instead of a
    // missing file): an unchanged text, nothing lost if it is not saved.
    bool holds(const QString& text) const { return text == m_knownText; }

private:
    QString m_path;
    // What the file held when last read or written by us (nothing: absent or
    // unreadable), and the memo's text then.
    std::optional<QByteArray> m_known;
    QString m_knownText;
};
