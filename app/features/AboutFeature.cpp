// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "AboutFeature.h"

#include "AboutPage.h"
#include "Navigator.h"

AboutFeature::AboutFeature(Navigator& navigator, QObject* parent, int topic)
    : Feature(parent), navigator_(navigator), topic_(topic) {}

// Returns nullptr for pages of any other kind, leaving them to be built elsewhere.
QWidget* AboutFeature::buildPage(const PageRecord& record, Sheet*) {
    if (record.kind != PageKind::About)
        return nullptr;
    page_ = new AboutPage;
    // The address is read from the label's text at click time, so the page opens whatever address
    // the label shows.
    connect(page_, &AboutPage::webAddressClicked, this, [this] { OpenWebAddress(page_->aboutLabel()->text()); });
    return page_;
}

void AboutFeature::showTopic(QListWidget&) {
    // No position is given, so the page is shown without a jump to a place on it.
    navigator_.showPlace({QLatin1String(PageCode::kAbout), std::nullopt});
}

// Needs buildPage to have run first, because page_ is used unchecked. Returns true the one time it
// builds the page, and false on every later call.
bool AboutFeature::buildNextPart() {
    if (page_->isBuilt())
        return false;
    page_->ensureBuilt();
    return true;
}
