// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The seam between what is spoken and the speech service that speaks it. The
// program uses the system's text-to-speech (QtSpeechEngine); tests use an
// engine that records the requests.

#include "SpeechPlan.h"

#include <functional>
#include <string>

class SpeechEngine {
public:
    virtual ~SpeechEngine() = default;

    // Whether anything can be spoken: a speech service with an English voice.
    virtual bool available() const = 0;
    // Queues a UTF-8 English text after everything queued before it.
    virtual void say(const std::string& text) = 0;
    // Queues silence after everything queued before it.
    virtual void pause(int milliseconds) = 0;
    // Silences the engine and drops everything queued.
    virtual void stop() = 0;
};

// Stops whatever is being spoken and queues the plan's steps in order; does
// nothing on an engine that is not available.
void Speak(const SpeechPlan& plan, SpeechEngine& engine);

// The program's one engine, made on first need (the features share it).
using SpeechEngineSource = std::function<SpeechEngine&()>;
