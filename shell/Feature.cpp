// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "Feature.h"

#include "WindowParts.h"

#include <Ex3DButton.h>

#include <QListWidget>

// Every default below does nothing. A null page here means the record's kind is not this
// feature's.
QWidget* Feature::buildPage(const PageRecord&, Sheet*) {
    return nullptr;
}

void Feature::sheetBuilt(const QString&, Sheet*) {}

void Feature::extendWordMenu(QMenu&, QWidget*, QPoint) {}

void Feature::placeLeaving() {}

void Feature::placeShown(const QString&) {}

void Feature::windowShown() {}

// Defaults to true, so a feature without its own check never keeps the window open.
bool Feature::mayClose() {
    return true;
}

// false: by default there is no further part to build.
bool Feature::buildNextPart() {
    return false;
}

int Feature::ownTopic() const {
    return 0;
}

void Feature::showTopic(QListWidget&) {}

// Cleared, so chapters left in the list by another topic do not appear under this one.
void Feature::fillChapters(QListWidget& chapters) {
    chapters.clear();
}

void Feature::chapterClicked(int) {}

// A 24×22 button at the given left edge of the strip. The caller picks left so that buttons do not
// overlap. The name is read as Latin-1.
TEx3DButton* AddTopStripButton(QWidget* topStrip, TImageList* icons, const char* name, int left,
                               int icon, const QString& hint) {
    auto* button = new TEx3DButton(topStrip);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, 0, 24, 22);
    button->setImages(icons);
    button->setImageIndex(icon);
    button->setSpace(2);
    button->setCursor(Qt::PointingHandCursor);
    button->setToolTip(hint);
    // A screen reader reads the hint, as the eye reads the picture.
    button->setAccessibleName(hint);
    return button;
}
