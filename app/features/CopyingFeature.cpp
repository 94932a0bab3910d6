// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "CopyingFeature.h"

#include "PageCatalogue.h"
#include "TablePanel.h"
#include "TableRowCopy.h"

#include <QMainWindow>

CopyingFeature::CopyingFeature(const WindowParts& parts) : Feature(parts.window), wordMenu_(parts.wordMenu) {}

void CopyingFeature::sheetBuilt(const QString& pageCode, Sheet* sheet) {
    auto* copying = new TableRowCopy(sheet);
    // Page 52's rows open its own menu of the modal verbs.
    if (pageCode == QLatin1String(PageCode::kModalVerbs))
        copying->leaveContextMenuToPage();
    else
        copying->setMenuExtension(
            [this](QMenu& menu, TTablePanel* panel, QPoint pos) { wordMenu_(menu, panel, pos); });
}
