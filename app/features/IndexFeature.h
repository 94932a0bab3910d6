// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The alphabetical index as a feature of the window: its page under the
// topic "Rejstřík", whose entries show their place on a click or Enter.

#include "Feature.h"

class Navigator;
class TImageList;
struct WindowParts;

class IndexFeature : public Feature {
public:
    // topic is the tree's topic of the index.
    IndexFeature(Navigator& navigator, const WindowParts& parts, int topic);

    QListWidget* list() const { return list_; }

    QWidget* buildPage(const PageRecord& record, Sheet* sheet) override;
    int ownTopic() const override { return topic_; }
    void showTopic(QListWidget& chapters) override;

private:
    void fill();
    void entryChosen();

    Navigator& navigator_;
    TImageList* icons_;
    int topic_;
    QListWidget* list_ = nullptr;
};
