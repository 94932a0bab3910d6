// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The About page as a feature of the window, under the topic "O aplikaci":
// built after the first picture, its web address opened in the browser.

#include "Feature.h"

class AboutPage;
class Navigator;

class AboutFeature : public Feature {
public:
    // topic is the tree's topic of the page.
    AboutFeature(Navigator& navigator, QObject* parent, int topic);

    QWidget* buildPage(const PageRecord& record, Sheet* sheet) override;
    int ownTopic() const override { return topic_; }
    void showTopic(QListWidget& chapters) override;
    bool buildNextPart() override;

private:
    Navigator& navigator_;
    int topic_;
    AboutPage* page_ = nullptr;
};
