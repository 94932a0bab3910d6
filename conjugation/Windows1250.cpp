#include "Windows1250.h"

#include "cp1250_table.h"

#include <algorithm>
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

// Every byte's character, for a branch-free decode.
constexpr std::array<char16_t, 256> MakeDecodeTable() {
    std::array<char16_t, 256> t{};
    for (int b = 0; b < 256; ++b)
        t[b] = b < 0x80 ? static_cast<char16_t>(b) : cp1250::kHighHalf[b - 0x80];
    return t;
}

constexpr auto kDecodeTable = MakeDecodeTable();

// Encodes into out, at most capacity bytes; returns the bytes written.
qsizetype EncodeTo(QStringView s, char* out, qsizetype capacity) {
    const QChar* c = s.data();
    const QChar* const end = c + s.size();
    qsizetype n = 0;
    // Plain ASCII first, as long as it lasts.
    const qsizetype ascii = std::min(s.size(), capacity);
    while (n < ascii && c->unicode() < 0x80)
        out[n++] = static_cast<char>((c++)->unicode());
    while (c != end && n < capacity) {
        const char16_t u = c->unicode();
        ++c;
        if (u < 0x80) {
            out[n++] = static_cast<char>(u);
            continue;
        }
        if (QChar::isHighSurrogate(u) && c != end && QChar::isLowSurrogate(c->unicode()))
            ++c; // one character outside the basic plane: one '?'
        const int b = ByteOf(u);
        out[n++] = b == kNone ? '?' : static_cast<char>(b);
    }
    return n;
}

} // namespace

QByteArray encode(QStringView s) {
    QByteArray out(s.size(), Qt::Uninitialized);
    out.truncate(EncodeTo(s, out.data(), out.size()));
    return out;
}

qsizetype encodeInto(QStringView s, char* out, qsizetype capacity) {
    return EncodeTo(s, out, capacity);
}

void decodeInto(QByteArrayView b, QString& out) {
    if (b.isEmpty() && out.isEmpty())
        return; // the most frequent answer: nothing, and nothing to undo
    // Successive answers often have the same length; resizing is a call.
    if (out.size() != b.size() || !out.isDetached())
        out.resize(b.size());
    auto* d = reinterpret_cast<char16_t*>(out.data());
    const auto* p = reinterpret_cast<const unsigned char*>(b.data());
    const qsizetype n = b.size();
    // Letters of plain English are ASCII, the same in both: widened as they are.
    qsizetype i = 0;
    while (i < n && p[i] < 0x80) {
        d[i] = p[i];
        ++i;
    }
    for (; i < n; ++i)
        d[i] = kDecodeTable[p[i]];
}

void decodeTextInto(const char* text, QString& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(text ? text : "");
    // A text that fits the room after the start of the string's text, the
    // usual answer, is measured while it is decoded straight into that room;
    // resize() then keeps what lies within it as written. The room is counted
    // from where the text starts, which need not be where its memory starts
    // (capacity() counts from there).
    if (out.isDetached()) {
        const qsizetype room = out.size() + out.data_ptr().freeSpaceAtEnd();
        auto* d = reinterpret_cast<char16_t*>(out.data());
        qsizetype n = 0;
        while (n < room && p[n] != 0) {
            d[n] = kDecodeTable[p[n]];
            ++n;
        }
        // p[n] is readable: p[0] .. p[n - 1] were not the terminator.
        if (p[n] == 0) {
            if (n != out.size())
                out.resize(n);
            return;
        }
    }
    decodeInto(QByteArrayView(reinterpret_cast<const char*>(p)), out);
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
