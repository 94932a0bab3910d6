// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The zoom of the content pages, in per cent. Page files, page codes and
// scroll places are in page pixels (the page at 100 %); a zoomed page lays
// every element out again at the scaled place and font size, so that text
// stays sharp. These rules know no widgets.

#include <QRect>
#include <QVariant>

#include <array>

inline constexpr std::array<int, 6> kZoomSteps{100, 110, 125, 150, 175, 200};
inline constexpr int kNoZoom = kZoomSteps.front();
inline constexpr int kLargestZoom = kZoomSteps.back();

// The next step up or down; a zoom between steps goes to the step beyond it,
// and the ends stay where they are.
int ZoomIn(int percent);
int ZoomOut(int percent);
// A zoom read from elsewhere (the settings file): one of the steps, or 100 %
// for anything else (a damaged value, a number between steps, out of range).
int ZoomFromSetting(const QVariant& value);

// A length or coordinate in page pixels at the zoom, rounded to the nearest
// pixel; and a zoomed coordinate back in page pixels. For zooms of 100 % and
// more, PageLength(ZoomedLength(x)) == x.
int ZoomedLength(int pagePixels, int percent);
int PageLength(int zoomedPixels, int percent);

// A rectangle's edges, each scaled: elements that touch at 100 % still touch
// (a table's columns, a panel under its header strip).
QRect ZoomedRect(const QRect& pageRect, int percent);

// A font's pixel size at the zoom, rounded down: the text grows a little less
// than the box it stands in, so that what fits at 100 % still fits.
int ZoomedFontPixels(int pagePixels, int percent);

// Ctrl+wheel: the steps that the wheel's turning (in eighths of a degree,
// 120 a notch) adds up to, keeping the rest for the next turn (touchpads
// send small parts of a notch).
struct WheelSteps {
    int steps = 0; // positive: zoom in
    int rest = 0;
};
WheelSteps ZoomWheelSteps(int pendingDelta, int angleDelta);
