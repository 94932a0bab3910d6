// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "NotesFeature.h"

#include "AccessibleNames.h"
#include "NotesPage.h"

#include <QPlainTextEdit>

// The store is made from the path now; the page that uses it comes later, in buildPage.
NotesFeature::NotesFeature(QObject* parent, const QString& path) : Feature(parent), store_(path) {}

QPlainTextEdit* NotesFeature::memo() const {
    return page_ ? page_->descMemo() : nullptr;
}

QWidget* NotesFeature::buildPage(const PageRecord& record, Sheet* sheet) {
    // Only the notes record gets a page; for any other kind it returns nullptr.
    if (record.kind != PageKind::Notes)
        return nullptr;
    page_ = new NotesPage(sheet, store_);
    connect(page_, &NotesPage::built, this,
            [this] { NameIfUnnamed(page_->descMemo(), QStringLiteral("Vlastní poznámky")); });
    return page_;
}

void NotesFeature::windowShown() {
    page_->loadNotes();
}

bool NotesFeature::mayClose() {
    return page_->saveNotes();
}

// The notes area is built at most once. This returns true when this call built it and false when
// there was nothing left to build.
bool NotesFeature::buildNextPart() {
    if (page_->isBuilt())
        return false;
    page_->ensureBuilt();
    return true;
}
