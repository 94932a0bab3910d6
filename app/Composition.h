// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The window's features, the services they share, and the one place that
// makes them (Composition.cpp). A feature comes to the window by being
// listed there; the window calls the hooks of `all` in this order.

#include "IrregularVerbs.h"

#include <QString>

#include <memory>
#include <vector>

class AboutFeature;
class ConjugationFeature;
class CopyingFeature;
class DeferredSpeechEngine;
class DictionaryFeature;
class Feature;
class HistoryFeature;
class IndexFeature;
class IrregularVerbsFeature;
class Navigator;
class NotesFeature;
class PrintingFeature;
class SearchFeature;
class SpeechFeature;
class WorkbookFeature;
class ZoomFeature;
struct WindowParts;

struct Features {
    // Shared: one list of irregular verbs, one speech engine (made on first need).
    IrregularVerbs irregularVerbs;
    DeferredSpeechEngine* speech = nullptr;

    ConjugationFeature* conjugation = nullptr;
    AboutFeature* about = nullptr;
    HistoryFeature* history = nullptr;
    IndexFeature* index = nullptr;
    DictionaryFeature* dictionary = nullptr;
    SearchFeature* search = nullptr;
    PrintingFeature* printing = nullptr;
    IrregularVerbsFeature* irregularTable = nullptr;
    WorkbookFeature* workbook = nullptr;
    SpeechFeature* speaking = nullptr;
    ZoomFeature* zoom = nullptr;
    CopyingFeature* copying = nullptr;
    NotesFeature* notes = nullptr;
    std::vector<Feature*> all; // every one above, children of the window
};

// Makes every feature of the window; notesPath is the notes file.
std::unique_ptr<Features> ComposeFeatures(Navigator& navigator, const WindowParts& parts,
                                          const QString& notesPath);
