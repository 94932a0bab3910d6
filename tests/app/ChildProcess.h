// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Runs a piece of a test in a child process, for what must not happen to the
// test itself: a resource limit, a hang, a kill in the middle.

#include <chrono>
#include <functional>
#include <optional>

#include <csignal>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// The child's exit code, or nothing when it did not end by itself within the
// time (it is killed then) or died of a signal.
inline std::optional<int> RunInChild(const std::function<int()>& body,
                                     std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body());
    if (pid < 0)
        return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (!WIFEXITED(status))
        return std::nullopt;
    return WEXITSTATUS(status);
}
