// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The features of the main window, in the order the window calls them: the
// top strip's buttons are made in this order (left to right, as Tab goes),
// and the context menu of a word has the dictionary's entry first. What one
// feature asks of another goes through the Navigator or is wired here.
#include "Composition.h"

#include "AboutFeature.h"
#include "ConjugationFeature.h"
#include "CopyingFeature.h"
#include "DeferredSpeechEngine.h"
#include "DictionaryFeature.h"
#include "HistoryFeature.h"
#include "IndexFeature.h"
#include "IrregularVerbsFeature.h"
#include "NotesFeature.h"
#include "PrintingFeature.h"
#include "SearchFeature.h"
#include "SpeechFeature.h"
#include "TolvexVerbSeam.h"
#include "WindowParts.h"
#include "WorkbookFeature.h"
#include "ZoomFeature.h"
#include "core/Topics.h"

#include <QLineEdit>
#include <QMainWindow>

std::unique_ptr<Features> ComposeFeatures(Navigator& navigator, const WindowParts& parts,
                                          const QString& notesPath) {
    auto features = std::make_unique<Features>();
    Features* f = features.get();
    // The engine starts the speech service: not before something speaks.
    const SpeechEngineSource speech = [f, window = parts.window]() -> SpeechEngine& {
        if (!f->speech)
            f->speech = new DeferredSpeechEngine(window);
        return *f->speech;
    };
    const auto add = [f](auto* feature) {
        f->all.push_back(feature);
        return feature;
    };

    f->conjugation = add(new ConjugationFeature(navigator, parts, speech, EnglishVerbsOfCzechVerb));
    f->history = add(new HistoryFeature(navigator, parts));
    f->about = add(new AboutFeature(navigator, parts.window, kTopicAbout));
    f->index = add(new IndexFeature(navigator, parts, kTopicIndex));
    f->dictionary = add(new DictionaryFeature(navigator, parts, speech,
                                              [] { return TolvexVerbSeam(LoadedFindBaseVerb()); }));
    f->search = add(new SearchFeature(navigator, parts, f->irregularVerbs, DictionaryData()));
    f->printing = add(new PrintingFeature(navigator, parts));
    f->irregularTable =
        add(new IrregularVerbsFeature(navigator, parts, f->irregularVerbs, speech, *f->search));
    f->workbook = add(new WorkbookFeature(navigator, parts, speech, f->irregularVerbs, kTopicWorkbook));
    f->speaking = add(new SpeechFeature(parts.window, speech));
    f->zoom = add(new ZoomFeature(parts));
    f->copying = add(new CopyingFeature(parts));
    f->notes = add(new NotesFeature(parts.window, notesPath));

    const auto showRow = [table = f->irregularTable](const QString& verb) { table->showRowOf(verb); };
    f->dictionary->setIrregularRowShower(showRow);
    f->workbook->setIrregularRowShower(showRow);
    // The filter of the irregular verbs is a control, not part of the table.
    f->printing->setLeftOffPaper([table = f->irregularTable]() -> QList<QWidget*> {
        if (QWidget* filter = table->filterField())
            return {filter};
        return {};
    });
    return features;
}
