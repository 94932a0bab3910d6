// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// State the library keeps between calls, one copy a thread.
#pragma once

#include <memory>

namespace tolvex {

namespace detail {

// The calling thread's pointer to its T. The library is loaded with dlopen,
// where a thread_local object is reached through a call into the dynamic
// linker on every use; a pointer in the static TLS block is one load (a few
// bytes of that block, which a library loaded at run time may take).
template <typename T>
[[gnu::tls_model("initial-exec")]] inline thread_local T* tPerThread = nullptr;

// Made once a thread, freed when the thread ends.
template <typename T>
[[gnu::noinline]] T& MakePerThread() {
    static thread_local std::unique_ptr<T> owner;
    owner = std::make_unique<T>();
    tPerThread<T> = owner.get();
    return *owner;
}

} // namespace detail

// The calling thread's T, made at its first use.
template <typename T>
inline T& PerThread() {
    if (T* t = detail::tPerThread<T>) [[likely]]
        return *t;
    return detail::MakePerThread<T>();
}

} // namespace tolvex
