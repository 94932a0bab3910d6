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

// Frees a thread's T when the thread ends, and forgets the pointer to it.
template <typename T>
struct PerThreadOwner {
    std::unique_ptr<T> object;
    ~PerThreadOwner() { tPerThread<T> = nullptr; }
};

// Made once a thread.
template <typename T>
[[gnu::noinline]] T& MakePerThread() {
    static thread_local PerThreadOwner<T> owner;
    owner.object = std::make_unique<T>();
    tPerThread<T> = owner.object.get();
    return *owner.object;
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
