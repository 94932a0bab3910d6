// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "HeldHunspell.h"

#include "TestDictionary.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <pthread.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace dict_test {

HeldHunspell::HeldHunspell(const std::string& dir, const std::string& source)
    : m_base(dir + "/held"), m_source(source) {
    std::filesystem::copy_file(source + ".aff", m_base + ".aff");
    if (::mkfifo((m_base + ".dic").c_str(), 0600) != 0)
        throw std::runtime_error("mkfifo");
}

HeldHunspell::~HeldHunspell() {
    m_stop = true;
    if (m_writer.joinable())
        m_writer.join();
}

void HeldHunspell::Release() {
    if (m_writer.joinable())
        return;
    m_writer = std::thread([this] {
        // A reader that stops early makes write() fail here, not kill the test.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const std::string bytes = ReadFile(m_source + ".dic");
        int fd = -1;
        while (fd < 0 && !m_stop) { // no reader yet: ENXIO
            fd = ::open((m_base + ".dic").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd < 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (fd < 0)
            return;
        ::fcntl(fd, F_SETFL, 0);
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        ::close(fd);
    });
}

} // namespace dict_test
