// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// libFuzzer target over the C interface: any bytes as a verb, any tense code
// and cell, every operation, every returned text read to its end.
#include "tolvex.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace {

volatile std::size_t g_sink;

void Read(const char* text) {
    if (text)
        g_sink = g_sink + std::strlen(text);
}

int TakeInt(const std::uint8_t*& data, std::size_t& size) {
    int value = 0;
    const std::size_t n = size < sizeof value ? size : sizeof value;
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int tense = TakeInt(data, size);
    const int row = TakeInt(data, size);
    const std::string verb(reinterpret_cast<const char*>(data), size); // may hold zero bytes
    const char* v = verb.c_str();
    const char* a = nullptr;
    const char* b = nullptr;
    const char* c = nullptr;

    InitLibrary();
    Read(GetIrregularCell(row, tense % 7));
    Read(GetIrregularCell(GetIrregularCount(), 4));
    ClassifyVerb(v, &a, &b);
    Read(a);
    Read(b);
    // The stem goes back in, as the program does for a derived verb, while it
    // still points into the library's own buffer.
    GetIrregularPast(b, &a, &b);
    Read(a);
    Read(b);
    GetIrregularPastParticiple(v, &a, nullptr);
    Read(a);
    GetIrregularPresentParticiple(v, &a);
    Read(a);
    GetRegularPast(v, &a);
    Read(a);
    GetRegularPastParticiple(v, &a);
    Read(a);
    GetRegularPresentParticiple(v, &a);
    Read(a);
    GetPresentForms(v, &a, &b);
    Read(a);
    Read(b);
    for (int code : {110, 111, 112, 113, 120, 121, 122, 130, 131, 132,
                     133, 140, 141, 142, 150, 151, 152, 160, 161, tense}) {
        GetIrregularTense(v, code, &a, &b, &c);
        Read(a);
        Read(b);
        Read(c);
        GetRegularTense(v, code, &a, &b, &c);
        Read(a);
        Read(b);
        Read(c);
    }
    // The base found goes back in while it points into the library, as the
    // program conjugates it next.
    int kind = 0;
    const char* base = FindBaseVerb(v, &kind);
    Read(base);
    GetRegularPast(FindBaseVerb(base, nullptr), &a);
    Read(a);
    Read(FindBaseVerb(nullptr, &kind));
    ClassifyVerb(nullptr, nullptr, nullptr);
    GetRegularTense(nullptr, tense, nullptr, &a, nullptr);
    Read(a);
    return 0;
}
