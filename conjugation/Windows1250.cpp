// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Windows1250.h"

#include "Windows1250Utf8.h"

namespace Windows1250 {

QByteArray encode(QStringView s) {
    QByteArray out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        char32_t c = s[i].unicode();
        // A character outside the basic plane is one character: one '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < s.size() && s[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(s[i].unicode(), s[i + 1].unicode());
            ++i;
        }
        const int b = byteOf(c);
        out.append(b == kNoByte ? '?' : static_cast<char>(b));
    }
    return out;
}

QString decode(QByteArrayView b) {
    // Each byte gives exactly one UTF-16 unit, so the string is sized to the byte count up front
    // and filled in place.
    QString out(b.size(), Qt::Uninitialized);
    QChar* d = out.data();
    for (const char byte : b)
        *d++ = QChar(static_cast<char16_t>(charOf(static_cast<unsigned char>(byte))));
    return out;
}

bool canEncode(QStringView s) {
    // Each UTF-16 unit is looked up on its own; the first one without a byte gives false, and
    // empty text gives true.
    for (const QChar c : s)
        if (byteOf(c.unicode()) == kNoByte)
            return false;
    return true;
}

} // namespace Windows1250
