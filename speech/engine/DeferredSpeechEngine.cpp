// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "DeferredSpeechEngine.h"

#include "QtSpeechEngine.h"

#include <QTextToSpeech>

DeferredSpeechEngine::DeferredSpeechEngine(QObject* parent)
    : QObject(parent), pluginInstalled_(!QTextToSpeech::availableEngines().isEmpty()) {}

DeferredSpeechEngine::~DeferredSpeechEngine() = default;

QtSpeechEngine& DeferredSpeechEngine::engine() {
    if (!engine_)
        engine_ = std::make_unique<QtSpeechEngine>();
    return *engine_;
}

bool DeferredSpeechEngine::available() const {
    // Once the engine exists, its own answer replaces the plugin check, and it can be false when
    // the service has no English voice.
    return engine_ ? engine_->available() : pluginInstalled_;
}

void DeferredSpeechEngine::say(const std::string& text) {
    if (pluginInstalled_)
        engine().say(text);
}

void DeferredSpeechEngine::pause(int milliseconds) {
    if (pluginInstalled_)
        engine().pause(milliseconds);
}

void DeferredSpeechEngine::stop() {
    // This never creates the engine: if none has been made, nothing was queued that could be
    // dropped.
    if (engine_)
        engine_->stop();
}
