// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Copying rows of the table panels on every content sheet (TableRowCopy):
// selecting rows with Shift and the mouse, Ctrl+C and the rows' context
// menu, which the other features extend for the word under the mouse.

#include "Feature.h"
#include "WindowParts.h"

class CopyingFeature : public Feature {
public:
    explicit CopyingFeature(const WindowParts& parts);

    void sheetBuilt(const QString& pageCode, Sheet* sheet) override;

private:
    WordMenuExtension wordMenu_;
};
