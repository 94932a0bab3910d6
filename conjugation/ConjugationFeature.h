// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The conjugation as a feature of the window: page 57's controls (built with
// its sheet), the top strip's button "Časování sloves", the speaker and the
// transcription beside the verb, "Kopírovat vše" in the page's menu, and the
// verb field's focus whenever the page is shown.

#include "Feature.h"
#include "SpeechEngine.h"
#include "VerbGuide.h"

class ConjugationPage;
class Navigator;
struct WindowParts;
class TImageList;

class ConjugationFeature : public Feature {
public:
    // czechVerbs gives the English verbs of a Czech verb typed on the page.
    ConjugationFeature(Navigator& navigator, const WindowParts& parts, SpeechEngineSource speech,
                       VerbGuide::CzechVerbLookup czechVerbs);

    // The page, with its sheet built now if it was not.
    ConjugationPage* page() const;
    // Shows the page with the verb conjugated, the verb field focused.
    void conjugate(const QString& verb);

    void sheetBuilt(const QString& pageCode, Sheet* sheet) override;
    void placeShown(const QString& pageCode) override;
    void windowShown() override;

private:
    void buildConjugationPage(Sheet* sheet);
    void addSpeaker();
    void addCopyAll(Sheet* sheet);

    Navigator& navigator_;
    TImageList* icons_;
    SpeechEngineSource speech_;
    VerbGuide::CzechVerbLookup czechVerbs_;
    ConjugationPage* page_ = nullptr;
    bool shown_ = false;
};

// The page's accessible names: its button by its caption, the input by what
// it is for, and every result field by the label of its row, with the
// caption of its group box as the description.
void NameConjugationPage(ConjugationPage* page);
