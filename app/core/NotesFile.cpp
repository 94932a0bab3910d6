// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "NotesFile.h"

#include "SafeFile.h"
#include "Windows1250.h"

#include <QDateTime>
#include <QFileInfo>
#include <QStringDecoder>

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

QString toMemoLineBreaks(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString cannotCreate(const QString& path) {
    return QStringLiteral("Cannot create file %1").arg(QFileInfo(path).absoluteFilePath());
}

// The name a text another program wrote is kept under: the notes file's name
// and the local time, "Usertext.txt.2024-03-01-142501".
QString datedCopyName(const QString& path) {
    return path + QLatin1Char('.') +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
}

} // namespace

QByteArray EncodeNotes(const QString& text) {
    QString withCrLf = toMemoLineBreaks(text);
    withCrLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (Windows1250::canEncode(withCrLf)) {
        QByteArray bytes = Windows1250::encode(withCrLf);
        // Such a start would read back as a byte-order mark.
        if (!bytes.startsWith(kUtf8Bom))
            return bytes;
    }
    return kUtf8Bom + withCrLf.toUtf8();
}

std::optional<QString> DecodeNotes(const QByteArray& bytes) {
    if (bytes.contains('\0'))
        return std::nullopt;
    if (bytes.startsWith(kUtf8Bom)) {
        // Our byte-order mark is cut off above; a U+FEFF after it is part of
        // the text (the decoder would otherwise drop it as a second mark).
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        QString text = utf8(QByteArrayView(bytes).sliced(kUtf8Bom.size()));
        if (utf8.hasError())
            return std::nullopt;
        return toMemoLineBreaks(text);
    }
    return toMemoLineBreaks(Windows1250::decode(bytes));
}

NotesStore::NotesStore(QString path) : m_path(std::move(path)) {}

Result<QString, QString> NotesStore::load(const QString& shownInstead) {
    m_known.reset();
    m_knownText = shownInstead;
    SafeFile::Inspection found = SafeFile::Inspect(m_path, kMaxNotesFileSize);
    switch (found.kind) {
    case SafeFile::Kind::Absent:
        return Failure{QStringLiteral("Soubor poznámek %1 neexistuje.").arg(m_path)};
    case SafeFile::Kind::Other:
        return Failure{found.why};
    case SafeFile::Kind::Regular:
        break;
    }
    std::optional<QString> text = DecodeNotes(found.bytes);
    if (!text)
        return Failure{QStringLiteral("Soubor poznámek %1 neobsahuje text.").arg(m_path)};
    m_known = std::move(found.bytes);
    m_knownText = *text;
    return *text;
}

Result<NotesSaved, QString> NotesStore::save(const QString& text) {
    NotesSaved saved{text, {}, {}};
    SafeFile::Inspection now = SafeFile::Inspect(m_path, kMaxNotesFileSize);
    std::optional<QString> theirs;
    if (now.kind == SafeFile::Kind::Regular && now.bytes != m_known)
        theirs = DecodeNotes(now.bytes);
    // Whatever cannot be read is moved aside, never written through or over.
    if (now.kind == SafeFile::Kind::Other ||
        (now.kind == SafeFile::Kind::Regular && now.bytes != m_known && !theirs)) {
        Result<QString, QString> moved = SafeFile::MoveAside(m_path, m_path + QStringLiteral(".bak"));
        if (!moved)
            return Failure{cannotCreate(m_path)};
        saved.backup = *moved;
        now.kind = SafeFile::Kind::Absent;
        now.writePath = m_path;
        theirs.reset();
    }
    // Another program wrote the file since we read or wrote it.
    if (theirs) {
        if (text == m_knownText || theirs->startsWith(text)) {
            saved.text = *theirs;
        } else if (!text.startsWith(*theirs)) {
            Result<QString, QString> copy = SafeFile::CreateNew(datedCopyName(m_path), now.bytes);
            if (!copy)
                return Failure{cannotCreate(m_path)};
            saved.keptCopy = *copy;
        }
    }
    const QByteArray bytes = EncodeNotes(saved.text);
    if (!(now.kind == SafeFile::Kind::Regular && now.bytes == bytes)) {
        if (!SafeFile::ReplaceAtomically(now.writePath, bytes))
            return Failure{cannotCreate(m_path)};
    }
    m_known = bytes;
    m_knownText = saved.text;
    return saved;
}
