#include "SpeechEngine.h"

void Speak(const SpeechPlan& plan, SpeechEngine& engine) {
    if (!engine.available())
        return;
    engine.stop();
    for (const SpeechStep& step : plan) {
        if (step.kind == SpeechStep::Kind::Say)
            engine.say(step.text);
        else
            engine.pause(step.milliseconds);
    }
}
