// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SpeechEngine.h"

void Speak(const SpeechPlan& plan, SpeechEngine& engine) {
    if (!engine.available())
        return;
    // The engine is stopped before the steps are given to it in plan order, so an empty plan only
    // stops it.
    engine.stop();
    for (const SpeechStep& step : plan) {
        if (step.kind == SpeechStep::Kind::Say)
            engine.say(step.text);
        else
            engine.pause(step.milliseconds);
    }
}
