#pragma once
// Decoding of position codes into the two scroll positions of a page's sheet.
// Each positionable page has a sheet and one of three decoding rules.

#include <QString>
#include <optional>

enum class PositionRule { Grid, Column, TwoColumns };

struct ScrollPlace {
    int horizontal = 0;
    int vertical = 0;
    friend bool operator==(const ScrollPlace&, const ScrollPlace&) = default;
};

struct PositionTarget {
    QString sheetName; // ScrollBox1 ... ScrollBox57
    PositionRule rule = PositionRule::Grid;
};

// The sheet and rule of a page code (10..100, 51..57); nothing for pages that
// cannot be positioned (the About page 0, the index 1, anything else).
std::optional<PositionTarget> PositionTargetOf(int pageCode);

// grid: H = (code div 100) * 10, V = (code mod 100) * 10
// column: H = 0, V = code * 10
// two columns: H = (code div 1000) * 100, V = (code mod 1000) * 10
ScrollPlace DecodePosition(PositionRule rule, int code);
