// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The zoom of the content pages: Ctrl+plus, Ctrl+minus, Ctrl+0 and Ctrl with
// the mouse wheel over a page. Every content sheet takes the zoom (one not on
// screen when it is next shown); the left panel, the title strip and the
// pages that are windows of their own (index, notes, dictionary, workbook)
// stay as they are. The steps and the scaling are in PageZoom.

#include "Feature.h"

#include <QVector>

class QStatusBar;
struct WindowParts;

class ZoomFeature : public Feature {
public:
    explicit ZoomFeature(const WindowParts& parts);

    // The zoom in per cent; any other value than a step is taken as 100 %.
    void setPageZoom(int percent);
    int pageZoom() const { return zoom_; }

    void windowShown() override { shown_ = true; }

private:
    static bool zoomsWithPages(const Sheet* sheet);
    void zoomBy(int steps);

    const QVector<Sheet*>& sheets_;
    QStatusBar* statusBar_;
    int zoom_ = 100;
    bool shown_ = false;
};
