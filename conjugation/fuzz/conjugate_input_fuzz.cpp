// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// libFuzzer target over what the conjugation takes from outside: any bytes as
// the command line's standard input (split into lines, checked, cut) and as
// the page's typed text, composed with the verb library linked in.
#include "Conjugation.h"
#include "InputLines.h"
#include "TolvexLinked.h"
#include "Utf8.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool condition) {
    if (!condition)
        std::abort();
}

void ConjugateAndCheck(std::string_view text) {
    const Result<Conjugation> c = Conjugate(text);
    if (!c)
        return;
    Check(Utf8::isValid(c->typed));
    Check(c->typed.size() <= 4 * 255);
    for (const ConjugationField field : kConjugationFields)
        Check((*c)[field].find_first_of("\t\n\r") == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool bound = (BindLinkedTolvex(), true);
    (void)bound;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    ConjugateAndCheck(bytes);

    const int fd = memfd_create("input", 0);
    if (fd < 0)
        return 0;
    if (write(fd, data, size) == static_cast<ssize_t>(size) && lseek(fd, 0, SEEK_SET) == 0) {
        InputLines lines(fd);
        InputLine line;
        for (Result<bool> more = lines.next(line); more && *more; more = lines.next(line)) {
            Check(line.text.find('\n') == std::string::npos);
            if (!line.nul && !line.invalidUtf8 && !line.blank())
                ConjugateAndCheck(line.text);
        }
    }
    close(fd);
    return 0;
}
