// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// SpeakerButton: the small loudspeaker image button beside a verb (the
// conjugation page's input, a row of the irregular verbs table, a dictionary
// headword). A click speaks the plan of the moment through the speech engine.
// Without an engine it is disabled, and its tooltip names the packages to
// install.

#include "Ex3DButton.h"
#include "SpeechPlan.h"

#include <QPixmap>

#include <functional>

class SpeechEngine;
class TImageList;

class SpeakerButton : public TEx3DButton {
    Q_OBJECT
public:
    // 22 x 22, the height of an input field. The engine must outlive the
    // button.
    explicit SpeakerButton(SpeechEngine& engine, QWidget* parent = nullptr);

    // What a click speaks, asked at the click (the typed verb changes).
    void setPlanSource(std::function<SpeechPlan()> source);
    // A fixed plan, e.g. a table row's three forms.
    void setPlan(SpeechPlan plan);

    // Enabled state and tooltip from whether the engine is available now.
    void updateAvailability();

    // Speaks the current plan (what a click does).
    void speak();

    // The loudspeaker picture, 16 x 16.
    static QPixmap picture();

private:
    SpeechEngine& m_engine;
    std::function<SpeechPlan()> m_source;
    TImageList* m_images;
};
