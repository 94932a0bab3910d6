// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// What a feature may ask of the main window: the ways to lead the learner
// somewhere, and the sheet of a page. A feature is given the window only as
// this; what it needs beside it (its pages, keys, menu entries) it builds
// itself (Feature.h).

#include "PageCatalogue.h"

class QString;
class Sheet;

class Navigator {
public:
    // Makes the place's page the active one and scrolls its sheet to the
    // place's position, when it has one; the tree, the title strip and the
    // chapter list follow. A code that names no page changes nothing.
    virtual void showPlace(const Place& place) = 0;
    // Shows the conjugation page with the verb conjugated.
    virtual void conjugate(const QString& verb) = 0;
    // Shows the dictionary page with the word looked up.
    virtual void lookUp(const QString& word) = 0;
    // The sheet of a page code with its elements (built now if they were
    // not); nullptr for a page without a sheet.
    virtual Sheet* pageSheet(const QString& pageCode) const = 0;

protected:
    ~Navigator() = default;
};
