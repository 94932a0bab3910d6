// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "QtSpeechEngine.h"

#include <QTextToSpeech>

std::optional<QLocale> ChooseEnglishLocale(const QList<QLocale>& locales) {
    // Territory is the outer loop, so {en_US, en_GB} gives en_GB in either order, {en_AU, en_US}
    // gives en_US, and {de_DE, en_AU} falls through to en_AU.
    for (QLocale::Territory preferred : {QLocale::UnitedKingdom, QLocale::UnitedStates})
        for (const QLocale& l : locales)
            if (l.language() == QLocale::English && l.territory() == preferred)
                return l;
    for (const QLocale& l : locales)
        if (l.language() == QLocale::English)
            return l;
    return std::nullopt;
}

QtSpeechEngine::QtSpeechEngine(const QString& engineName, QObject* parent) : QObject(parent) {
    m_pauseTimer.setSingleShot(true);
    connect(&m_pauseTimer, &QTimer::timeout, this, [this] { next(); });

    // Asking Qt for an engine it has no plugin for only prints warnings.
    const QStringList engines = QTextToSpeech::availableEngines();
    // Each early return leaves m_speech null or m_english false, so available() stays false and
    // say(), pause() and locale() do nothing useful afterwards.
    if (engines.isEmpty() || (!engineName.isEmpty() && !engines.contains(engineName)))
        return;
    m_speech = engineName.isEmpty() ? new QTextToSpeech(this) : new QTextToSpeech(engineName, this);
    if (m_speech->state() == QTextToSpeech::Error)
        return;
    if (const auto english = ChooseEnglishLocale(m_speech->availableLocales())) {
        m_speech->setLocale(*english);
        m_english = true;
    }
    // This is connected only after a voice is chosen; the lambda passes the enum on as the int
    // that onStateChanged takes.
    connect(m_speech, &QTextToSpeech::stateChanged, this,
            [this](QTextToSpeech::State state) { onStateChanged(state); });
}

QtSpeechEngine::~QtSpeechEngine() {
    if (available())
        m_speech->stop();
}

bool QtSpeechEngine::available() const {
    return m_speech && m_english && m_speech->state() != QTextToSpeech::Error;
}

QLocale QtSpeechEngine::locale() const {
    return available() ? m_speech->locale() : QLocale::c();
}

bool QtSpeechEngine::idle() const {
    return m_queue.empty() && !m_speaking && !m_pauseTimer.isActive();
}

void QtSpeechEngine::say(const std::string& text) {
    if (!available() || text.empty())
        return;
    m_queue.push_back({SpeechStep::Kind::Say, text, 0});
    // Only an idle engine starts this step at once; otherwise the end of the current text, or the
    // pause timer's timeout, calls next().
    if (!m_speaking && !m_pauseTimer.isActive())
        next();
}

void QtSpeechEngine::pause(int milliseconds) {
    if (!available() || milliseconds <= 0)
        return;
    m_queue.push_back({SpeechStep::Kind::Pause, {}, milliseconds});
    if (!m_speaking && !m_pauseTimer.isActive())
        next();
}

void QtSpeechEngine::stop() {
    m_queue.clear();
    m_pauseTimer.stop();
    m_speaking = false;
    m_started = false;
    if (available())
        m_speech->stop();
}

void QtSpeechEngine::next() {
    if (m_queue.empty()) {
        // An empty queue is reached only after a step has ended, because say() and pause() push
        // before calling next(); so finished comes once, when the plan is drained.
        Q_EMIT finished();
        return;
    }
    const SpeechStep step = std::move(m_queue.front());
    m_queue.pop_front();
    if (step.kind == SpeechStep::Kind::Pause) {
        // The pause step is already popped; the timer's timeout re-enters next() for the step
        // after it.
        m_pauseTimer.start(step.milliseconds);
        return;
    }
    m_speaking = true;
    m_started = false;
    m_speech->say(QString::fromStdString(step.text));
}

void QtSpeechEngine::onStateChanged(int state) {
    if (!m_speaking)
        return;
    if (state == QTextToSpeech::Speaking) {
        m_started = true;
    } else if (state == QTextToSpeech::Error) {
        stop();
    } else if (state == QTextToSpeech::Ready && m_started) {
        m_speaking = false;
        m_started = false;
        next();
    }
}
