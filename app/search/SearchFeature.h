// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The search as a feature of the window: the top strip's search field with
// Ctrl+F, its index (built after the first picture, or at the first search),
// the dictionary's headwords among its results, and the places a chosen
// result leads to.

#include "Dictionary.h"
#include "Feature.h"

#include <QStringList>

#include <memory>

class IrregularVerbs;
class Navigator;
class Notebook;
class SearchBox;
class SearchIndex;
struct SearchEntry;
struct WindowParts;

class SearchFeature : public Feature {
public:
    // dictionary is where the headwords offered among the results come from.
    SearchFeature(Navigator& navigator, const WindowParts& parts, IrregularVerbs& irregularVerbs,
                  dict::DictionaryPaths dictionary);
    ~SearchFeature() override;

    SearchBox* field() const { return field_; }
    const SearchIndex& index();
    // Shows a result: its page, scrolled to it, the found element marked.
    void showEntry(const SearchEntry& entry);

    bool buildNextPart() override;

private:
    QStringList baseVerbsOf(const QString& word);

    Navigator& navigator_;
    Notebook* pages_;
    IrregularVerbs& irregularVerbs_;
    SearchBox* field_ = nullptr;
    std::unique_ptr<SearchIndex> index_;
};
