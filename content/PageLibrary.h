// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The page files, parsed once. The program's own pages come from the Qt
// resources (":/pages/<code>.page"); tests and pagedump may read a folder.

#include "PageModel.h"
#include "PageParser.h"

#include <functional>

class PageLibrary {
public:
    // The pages built into the program, loaded on first use. A broken page is
    // left out with a qWarning; a test makes sure none is.
    static const PageLibrary& builtIn();
    // One built-in page, parsed from its own file on first use (a sheet needs
    // no other); nullptr when the program has no sound page of that code.
    // builtIn() reuses the files read here, and the other way round.
    static const PageModel* builtInPage(const QString& code);

    // Every *.page file of a folder (":/pages" for the built-in ones), in page
    // code order.
    static PageLibrary loadFolder(const QString& folder);

    const QVector<PageModel>& pages() const { return pages_; }
    const QVector<PageError>& errors() const { return errors_; }
    const PageModel* find(const QString& code) const;

private:
    static PageLibrary loadFolder(const QString& folder,
                                  const std::function<ParseResult(const QString&)>& load);

    QVector<PageModel> pages_;
    QVector<PageError> errors_;
};

// One file read and parsed; a missing or unreadable file is an error too.
ParseResult loadPageFile(const QString& path);
