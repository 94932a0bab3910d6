// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// A speech engine that records every request, in order, as text:
// "stop", "say I have read", "pause 500".

#include "SpeechEngine.h"

#include <string>
#include <vector>

class FakeSpeechEngine : public SpeechEngine {
public:
    bool isAvailable = true;
    std::vector<std::string> log;

    bool available() const override { return isAvailable; }
    void say(const std::string& text) override { log.push_back("say " + text); }
    void pause(int milliseconds) override { log.push_back("pause " + std::to_string(milliseconds)); }
    void stop() override { log.push_back("stop"); }
};
