// Windows-1250, the 8-bit code page of the verb library's texts and of the
// notes file. Our own table, no codec lookup: a character the code page
// lacks becomes '?'.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Windows1250 {

QByteArray encode(QStringView s);
QString decode(QByteArrayView b);
bool canEncode(QStringView s);

// Encodes into a caller's buffer, at most capacity bytes (no terminator
// added); returns the number of bytes written. A surrogate pair is one
// character and becomes one '?'.
qsizetype encodeInto(QStringView s, char* out, qsizetype capacity);

// Decodes into an existing string, reusing its memory when it is not shared.
void decodeInto(QByteArrayView b, QString& out);
// The same for a terminated text; a null pointer gives an empty text.
void decodeTextInto(const char* text, QString& out);

} // namespace Windows1250
