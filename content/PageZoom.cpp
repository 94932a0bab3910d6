// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PageZoom.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWheelNotch = 120;

bool isStep(int percent) {
    return std::find(kZoomSteps.begin(), kZoomSteps.end(), percent) != kZoomSteps.end();
}

} // namespace

// The first step above percent: 112 goes to 125, and 200 or more stays at kLargestZoom.
int ZoomIn(int percent) {
    for (int step : kZoomSteps)
        if (step > percent)
            return step;
    return kLargestZoom;
}

// The mirror of ZoomIn: 112 goes to 110, and 100 or less stays at kNoZoom.
int ZoomOut(int percent) {
    for (auto step = kZoomSteps.rbegin(); step != kZoomSteps.rend(); ++step)
        if (*step < percent)
            return *step;
    return kNoZoom;
}

int ZoomFromSetting(const QVariant& value) {
    bool ok = false;
    // Read as text, so " 125 " is accepted; 120 is no step and gives 100.
    const int percent = value.toString().trimmed().toInt(&ok);
    return ok && isStep(percent) ? percent : kNoZoom;
}

int ZoomedLength(int pagePixels, int percent) {
    return int(std::lround(double(pagePixels) * percent / 100.0));
}

int PageLength(int zoomedPixels, int percent) {
    // Guards the division; a zero or negative zoom returns the length unchanged.
    if (percent <= 0)
        return zoomedPixels;
    return int(std::lround(double(zoomedPixels) * 100.0 / percent));
}

QRect ZoomedRect(const QRect& pageRect, int percent) {
    if (percent == kNoZoom)
        return pageRect;
    const int left = ZoomedLength(pageRect.left(), percent);
    const int top = ZoomedLength(pageRect.top(), percent);
    // From the edges past the rectangle, so that neighbours keep touching.
    const int right = ZoomedLength(pageRect.left() + pageRect.width(), percent);
    const int bottom = ZoomedLength(pageRect.top() + pageRect.height(), percent);
    return QRect(left, top, right - left, bottom - top);
}

int ZoomedFontPixels(int pagePixels, int percent) {
    // Integer division truncates: 13 pixels at 110 % is 14, never below 1.
    return std::max(1, pagePixels * percent / 100);
}

WheelSteps ZoomWheelSteps(int pendingDelta, int angleDelta) {
    const int total = pendingDelta + angleDelta;
    WheelSteps result;
    // E.g. pending 60 plus 100 is 160: one step, rest 40; -160 gives -1 and -40.
    result.steps = total / kWheelNotch; // towards zero: a part of a notch waits
    result.rest = total - result.steps * kWheelNotch;
    return result;
}
