#include "Windows1250.h"

#include "cp1250_table.h"

#include <array>

namespace Windows1250 {

namespace {

constexpr int kNone = -1;

// Byte of every code point below 0x180 (where nearly all the code page's
// letters live); the few above it are looked up in the table itself.
constexpr std::array<short, 0x180> MakeLowTable() {
    std::array<short, 0x180> t{};
    for (int c = 0; c < 0x180; ++c)
        t[c] = c < 0x80 ? static_cast<short>(c) : static_cast<short>(kNone);
    for (int b = 0; b < 128; ++b)
        if (cp1250::kHighHalf[b] < 0x180)
            t[cp1250::kHighHalf[b]] = static_cast<short>(0x80 + b);
    return t;
}

constexpr auto kLowTable = MakeLowTable();

int ByteOf(char16_t c) {
    if (c < 0x180)
        return kLowTable[c];
    for (int b = 0; b < 128; ++b)
        if (cp1250::kHighHalf[b] == c)
            return 0x80 + b;
    return kNone;
}

template <typename Sink> void Encode(QStringView s, Sink&& put) {
    const qsizetype n = s.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = s[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(s[i + 1].unicode())) {
            ++i;
            if (!put('?'))
                return;
            continue;
        }
        const int b = ByteOf(c);
        if (!put(b == kNone ? '?' : static_cast<char>(b)))
            return;
    }
}

} // namespace

QByteArray encode(QStringView s) {
    QByteArray out(s.size(), Qt::Uninitialized);
    char* d = out.data();
    qsizetype n = 0;
    Encode(s, [&](char c) {
        d[n++] = c;
        return true;
    });
    out.truncate(n);
    return out;
}

qsizetype encodeInto(QStringView s, char* out, qsizetype capacity) {
    qsizetype n = 0;
    Encode(s, [&](char c) {
        if (n >= capacity)
            return false;
        out[n++] = c;
        return true;
    });
    return n;
}

void decodeInto(QByteArrayView b, QString& out) {
    out.resize(b.size());
    QChar* d = out.data();
    for (qsizetype i = 0; i < b.size(); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        d[i] = c < 0x80 ? QChar(c) : QChar(cp1250::kHighHalf[c - 0x80]);
    }
}

QString decode(QByteArrayView b) {
    QString out;
    decodeInto(b, out);
    return out;
}

bool canEncode(QStringView s) {
    for (const QChar c : s)
        if (ByteOf(c.unicode()) == kNone)
            return false;
    return true;
}

} // namespace Windows1250
