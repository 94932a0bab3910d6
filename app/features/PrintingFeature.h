// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Printing the page shown, and saving it as a PDF file: the top strip's
// "Tisk" button with its menu, and Ctrl+P for the print dialog.

#include "Feature.h"
#include "Result.h"

#include <QList>

#include <functional>

class Navigator;
class Notebook;
class QLabel;
class QMainWindow;
class QStatusBar;
struct PrintRequest;
struct WindowParts;

class PrintingFeature : public Feature {
public:
    PrintingFeature(Navigator& navigator, const WindowParts& parts);

    // The controls on the pages that paper leaves off (asked at each print).
    void setLeftOffPaper(std::function<QList<QWidget*>()> controls) { leftOff_ = std::move(controls); }

    // The page shown, whole, into a PDF file: the number of sheets of paper
    // or the message to show.
    Result<int, QString> savePageAsPdf(const QString& path);

private:
    QWidget* printablePage() const;
    // The page shown with its title and the controls on it left off paper.
    PrintRequest printRequest() const;
    void print();
    void saveAsPdf();

    Navigator& navigator_;
    QMainWindow* window_;
    Notebook* pages_;
    QLabel* title_;
    QStatusBar* statusBar_;
    std::function<QList<QWidget*>()> leftOff_;
};
