#include "SheetFactory.h"

#include "PageLibrary.h"
#include "PageTable.h"
#include "Sheet.h"

Sheet* createSheet(const QString& pageCode, QWidget* parent) {
    const PageModel* page = PageLibrary::builtInPage(pageCode);
    return page ? new Sheet(*page, parent) : nullptr;
}

Sheet* createSheetOnFirstNeed(const QString& pageCode, const QString& sheetName) {
    // The notes page's sheet is the one without a frame (its file says
    // border=none); a test holds the two together.
    const bool border = pageCode != QLatin1StringView(notesPageSheet.code);
    return new Sheet(sheetName, pageCode, border,
                     [pageCode] { return PageLibrary::builtInPage(pageCode); });
}
