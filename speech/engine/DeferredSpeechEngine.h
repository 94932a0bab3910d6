// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The system's speech service, connected on the first thing said. Connecting
// starts speech-dispatcher when it is not running, which should not happen
// while the window starts, nor merely because a page with a speaker button
// was built. Until then available() answers from the installed plugins.

#include "SpeechEngine.h"

#include <QObject>

#include <memory>

class QtSpeechEngine;

class DeferredSpeechEngine : public QObject, public SpeechEngine {
    Q_OBJECT
public:
    explicit DeferredSpeechEngine(QObject* parent = nullptr);
    ~DeferredSpeechEngine() override;

    bool available() const override;
    void say(const std::string& text) override;
    void pause(int milliseconds) override;
    void stop() override;

private:
    QtSpeechEngine& engine();

    bool pluginInstalled_;
    std::unique_ptr<QtSpeechEngine> engine_;
};
