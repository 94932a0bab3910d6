// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// State the library keeps between calls, one copy a thread.
#pragma once

#include <memory>

namespace tolvex {

// The calling thread's T, made at its first use and freed when the thread
// ends. The library is loaded with dlopen, where a thread_local object is
// reached through a call into the dynamic linker on every use; this reads
// one pointer from the static TLS block instead (a few bytes of it, which
// a library loaded at run time may take).
template <typename T>
T& PerThread() {
    [[gnu::tls_model("initial-exec")]] static thread_local T* fast = nullptr;
    if (fast) [[likely]]
        return *fast;
    static thread_local std::unique_ptr<T> owner;
    owner = std::make_unique<T>();
    fast = owner.get();
    return *fast;
}

} // namespace tolvex
