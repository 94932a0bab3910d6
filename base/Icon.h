// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The pictures of the window's icon list (the object ImageList1, made by
// CreateIconList from app/icons/imagelist/NN.png), by what they show.
// Tables of data that name an icon by its number (the chapters) use the
// same numbers.

namespace Icon {
enum Index : int {
    ClosedBook = 0,   // hide the contents; a topic
    OpenBook = 1,     // show the contents; a topic selected
    Folder = 2,
    Notepad = 3,      // the workbook
    Door = 4,         // quit
    Reading = 5,      // about the program
    Globe = 6,        // the dictionary
    Printer = 7,
    HelpBook = 8,
    Page = 9,         // a chapter, an index entry, an exercise
    MarkedPage = 10,
    WrittenPage = 11, // the index
    Magnifier = 12,
    Download = 13,
    CheckedClipboard = 14, // the conjugation page's button " Časovat"
    Floppy = 15,
    Checklist = 16,  // the top strip's conjugation button
    Back = 17,
    Forward = 18,
    Count = 19
};
} // namespace Icon
