// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The system's speech service behind the SpeechEngine seam: Qt TextToSpeech,
// on Debian through speech-dispatcher with espeak-ng, with an English voice.
// Qt 6.4 speaks one text at a time (a new say() cuts the current one off), so
// the engine keeps its own queue of texts and pauses and feeds the service
// the next step when the previous one has ended.

#include "SpeechEngine.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QTimer>

#include <deque>
#include <optional>

class QTextToSpeech;

class QtSpeechEngine : public QObject, public SpeechEngine {
    Q_OBJECT
public:
    // An empty name takes Qt's default engine (speech-dispatcher on Debian).
    // An engine that is not installed, cannot start or has no English voice
    // leaves the object unavailable; it never throws or blocks later calls.
    explicit QtSpeechEngine(const QString& engineName = {}, QObject* parent = nullptr);
    ~QtSpeechEngine() override;

    bool available() const override;
    void say(const std::string& text) override;
    void pause(int milliseconds) override;
    void stop() override;

    // The voice's language, when available.
    QLocale locale() const;
    // Nothing is queued or being spoken.
    bool idle() const;

Q_SIGNALS:
    // The last queued step has ended (not after stop()).
    void finished();

private:
    void next();
    void onStateChanged(int state);

    QTextToSpeech* m_speech = nullptr;
    bool m_english = false;
    std::deque<SpeechStep> m_queue;
    QTimer m_pauseTimer;
    // A text was handed to the service and has not ended yet; m_started once
    // the service said it began, so that the end of a text cut off by stop()
    // is not taken for the end of the next one.
    bool m_speaking = false;
    bool m_started = false;
};

// The English locale to speak with: British, then American, then any other
// English; none when the list has no English.
std::optional<QLocale> ChooseEnglishLocale(const QList<QLocale>& locales);
