#pragma once
// The main window's way to its content sheets.

#include <QString>

class QWidget;
class Sheet;

// The sheet of a page built from its page file, or nullptr when the program
// has no (sound) page file for that code.
Sheet* createSheet(const QString& pageCode, QWidget* parent);
