#include "NotesFile.h"

#include "Windows1250.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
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

QString freeBackupName(const QString& path) {
    QString candidate = path + QStringLiteral(".bak");
    for (int n = 1; QFileInfo::exists(candidate); ++n)
        candidate = path + QStringLiteral(".bak.%1").arg(n);
    return candidate;
}

} // namespace

QByteArray EncodeNotes(const QString& text) {
    QString withCrLf = toMemoLineBreaks(text);
    withCrLf.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    if (Windows1250::canEncode(withCrLf))
        return Windows1250::encode(withCrLf);
    return kUtf8Bom + withCrLf.toUtf8();
}

std::optional<QString> DecodeNotes(const QByteArray& bytes) {
    if (bytes.contains('\0'))
        return std::nullopt;
    if (bytes.startsWith(kUtf8Bom)) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = utf8(QByteArrayView(bytes).sliced(kUtf8Bom.size()));
        if (utf8.hasError())
            return std::nullopt;
        return toMemoLineBreaks(text);
    }
    return toMemoLineBreaks(Windows1250::decode(bytes));
}

NotesStore::NotesStore(QString path) : m_path(std::move(path)) {}

std::optional<QString> NotesStore::load() {
    m_keepUnreadableFile = false;
    QFile file(m_path);
    if (!file.exists())
        return std::nullopt;
    std::optional<QString> text;
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxNotesFileSize)
        text = DecodeNotes(file.readAll());
    m_keepUnreadableFile = !text.has_value();
    return text;
}

bool NotesStore::save(const QString& text, QString* error) {
    m_lastBackup.clear();
    if (m_keepUnreadableFile && QFileInfo::exists(m_path)) {
        const QString backup = freeBackupName(m_path);
        if (!QFile::rename(m_path, backup)) {
            if (error)
                *error = cannotCreate(m_path);
            return false;
        }
        m_lastBackup = backup;
    }
    QSaveFile file(m_path);
    const QByteArray bytes = EncodeNotes(text);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = cannotCreate(m_path);
        return false;
    }
    m_keepUnreadableFile = false;
    return true;
}
