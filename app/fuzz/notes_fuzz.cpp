// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// libFuzzer target for the notes file's decoding: any bytes either are no
// notes text or give a text that is written and read back unchanged.
//
//   build-fuzz/bin/notes_fuzz -max_total_time=60   (configured as tools/fuzz.sh does)

#include "core/NotesFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const std::optional<QString> text = DecodeNotes(bytes);
    if (!text)
        return 0;
    const std::optional<QString> again = DecodeNotes(EncodeNotes(*text));
    if (!again || *again != *text)
        std::abort();
    return 0;
}
