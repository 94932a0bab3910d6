// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Reading aloud as a feature of the window: "Přečíst nahlas" in the context
// menu of every memo on the pages, through the program's one speech engine
// (which the features that pronounce a verb share).

#include "Feature.h"
#include "SpeechEngine.h"

class SpeechFeature : public Feature {
public:
    SpeechFeature(QObject* parent, SpeechEngineSource speech);

    void extendWordMenu(QMenu& menu, QWidget* target, QPoint pos) override;

private:
    SpeechEngineSource speech_;
};
