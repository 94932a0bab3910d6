#pragma once
// The personal notes file: the whole text of the notes memo, kept between runs.
//
// On disk: Windows-1250, lines separated by CR LF, no byte-order mark, no line
// break added after the last line. A text that Windows-1250 cannot hold is
// written as UTF-8 with a byte-order mark instead, so that no typed character
// is lost; both forms are read back. On reading, CR LF, a lone CR and a lone LF
// all count as one line break. In memory lines are separated by '\n'.

#include <QByteArray>
#include <QString>
#include <optional>

// Files larger than this are not taken as notes (the memo would not hold them).
constexpr qint64 kMaxNotesFileSize = 16 * 1024 * 1024;

QByteArray EncodeNotes(const QString& text);

// Nothing for bytes that are not a notes text: a NUL byte, or invalid UTF-8
// after a UTF-8 byte-order mark.
std::optional<QString> DecodeNotes(const QByteArray& bytes);

// Reads and writes the notes file at one path, and remembers whether a file
// that existed could not be read, so that closing never silently replaces
// notes the program could not show.
class NotesStore {
public:
    explicit NotesStore(QString path);

    const QString& path() const { return m_path; }

    // The notes, or nothing when there is no file or it cannot be read (no
    // access, not a notes text, too large).
    std::optional<QString> load();

    // Replaces the file atomically (a temporary file in the same folder,
    // flushed, then renamed over the old one). A file that existed but could
    // not be read by load() is first moved aside to a backup name beside it.
    // On failure returns false with the message to show.
    bool save(const QString& text, QString* error);

    // The path the unreadable file was moved to by the last save, if any.
    const QString& lastBackupPath() const { return m_lastBackup; }

private:
    QString m_path;
    bool m_keepUnreadableFile = false;
    QString m_lastBackup;
};
