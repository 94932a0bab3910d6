#include "SheetFactory.h"

#include "PageLibrary.h"
#include "Sheet.h"

Sheet* createSheet(const QString& pageCode, QWidget* parent) {
    const PageModel* page = PageLibrary::builtIn().find(pageCode);
    return page ? new Sheet(*page, parent) : nullptr;
}
