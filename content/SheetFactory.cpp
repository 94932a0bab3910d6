// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "SheetFactory.h"

#include "PageLibrary.h"
#include "PageCatalogue.h"
#include "Sheet.h"

Sheet* createSheet(const QString& pageCode, QWidget* parent) {
    const PageModel* page = PageLibrary::builtInPage(pageCode);
    return page ? new Sheet(*page, parent) : nullptr;
}

Sheet* createSheetOnFirstNeed(const QString& pageCode, const QString& sheetName) {
    // The frame as the catalogue has it (the page file says the same; a test
    // holds the two together).
    const PageRecord* record = FindPage(pageCode);
    const bool border = !record || record->border;
    return new Sheet(sheetName, pageCode, border,
                     [pageCode] { return PageLibrary::builtInPage(pageCode); });
}
