// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SpeakerButton.h"

#include "ImageList.h"
#include "SpeechEngine.h"
#include "SpeechTexts.h"

SpeakerButton::SpeakerButton(SpeechEngine& engine, QWidget* parent)
    : TEx3DButton(parent), m_engine(engine), m_images(new TImageList(QSize(16, 16), this)) {
    setObjectName(QStringLiteral("SpeakerButton"));
    m_images->add(picture());
    setImages(m_images);
    setImageIndex(0);
    setFixedSize(22, 22);
    setAccessibleName(QString::fromUtf8(kPlayPronunciationText));
    connect(this, &TEx3DButton::clicked, this, &SpeakerButton::speak);
    // Availability is read only here; if the engine's answer changes later, updateAvailability()
    // must be called again to update the button.
    updateAvailability();
}

QPixmap SpeakerButton::picture() {
    return QPixmap(QStringLiteral(":/speech/speaker.png"));
}

void SpeakerButton::setPlanSource(std::function<SpeechPlan()> source) {
    m_source = std::move(source);
}

void SpeakerButton::setPlan(SpeechPlan plan) {
    // The plan is copied into the lambda, so every click speaks the same steps.
    m_source = [plan = std::move(plan)] { return plan; };
}

void SpeakerButton::updateAvailability() {
    const bool available = m_engine.available();
    setEnabled(available);
    setToolTip(QString::fromUtf8(available ? kPlayPronunciationText : kSpeechUnavailableText));
}

void SpeakerButton::speak() {
    // The enabled check also covers speak() called directly on a disabled button; with no source
    // set yet, a click does nothing.
    if (!isEnabled() || !m_source)
        return;
    Speak(m_source(), m_engine);
}
