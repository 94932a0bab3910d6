// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SpeechFeature.h"

#include "SpeakActions.h"

#include <QPlainTextEdit>

SpeechFeature::SpeechFeature(QObject* parent, SpeechEngineSource speech)
    : Feature(parent), speech_(std::move(speech)) {}

void SpeechFeature::extendWordMenu(QMenu& menu, QWidget* target, QPoint) {
    // The menu was asked on the memo's viewport.
    if (auto* memo = qobject_cast<QPlainTextEdit*>(target->parentWidget()))
        AddReadAloudAction(menu, *memo, speech_());
}
