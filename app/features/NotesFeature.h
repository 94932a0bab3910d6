// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The learner's own notes as a feature of the window: page 100 (its sheet
// beside the notes area), read when the window is first shown and written
// when it closes (a close is refused while they cannot be written).

#include "Feature.h"
#include "core/NotesFile.h"

class NotesPage;
class QPlainTextEdit;

class NotesFeature : public Feature {
public:
    // path is the notes file, opened relative to the working directory.
    NotesFeature(QObject* parent, const QString& path);

    QPlainTextEdit* memo() const;
    NotesStore& store() { return store_; }

    QWidget* buildPage(const PageRecord& record, Sheet* sheet) override;
    void windowShown() override;
    bool mayClose() override;
    bool buildNextPart() override;

private:
    NotesStore store_;
    NotesPage* page_ = nullptr;
};
