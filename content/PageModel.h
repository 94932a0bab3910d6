// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The page model: one content sheet as an ordered element list, exactly as a
// page file states it. Plain data; building widgets from it is Sheet's job.

#include <QColor>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QVector>

enum class ElementKind { Label, Picture, Panel, Memo, Link };

// Returns "label", "picture", "panel", "memo" or "link".
QString kindName(ElementKind kind);

enum class TextAlign { Left, Center, Right };

// A colour as a page or a look gives it: a fixed RGB value or one of the
// theme's colours, resolved against a palette only when a widget is built.
struct ColorSpec {
    enum class Role { None, Rgb, Face, Window, WindowText };
    Role role = Role::None;
    QRgb rgb = 0;

    constexpr ColorSpec() = default;
    constexpr ColorSpec(Role r, QRgb value = 0) : role(r), rgb(value) {}
    static constexpr ColorSpec fixed(int r, int g, int b) {
        return ColorSpec(Role::Rgb,
                         0xff000000u | (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b));
    }
    constexpr bool isSet() const { return role != Role::None; }
    QColor resolve(const QPalette& palette) const;
    friend bool operator==(const ColorSpec&, const ColorSpec&) = default;
};

struct PageElement {
    ElementKind kind = ElementKind::Label;
    QString name; // empty when the file says "-"
    QString look; // look of a label, panel or memo; image of a picture; "link" for a link
    int left = 0;
    int top = 0;
    int width = 0; // labels and pictures: 0 in the file, measured when built
    int height = 0;
    int rows = 0; // panels only
    TextAlign align = TextAlign::Left;
    QStringList texts; // caption, rows or memo lines
    ColorSpec color;
    ColorSpec topColor;
    ColorSpec textColor;
    int bold = -1;        // -1: the look's
    int size = 0;         // 0: the look's
    int transparent = -1; // -1: the look's
    int tag = 0;          // links only
    int line = 0;         // line of the element header in its file, for messages
};

struct PageModel {
    QString code;
    QString sheet;
    QString fileName;
    int width = 0; // the extent the page header states
    int height = 0;
    bool border = true; // false: the sheet has no frame (page 100)
    QVector<PageElement> elements;

    const PageElement* find(const QString& name) const;
};

// A problem in a page file, placed precisely enough to fix it blind.
struct PageError {
    QString file;
    int line = 0;    // 0: the file as a whole
    QString element; // element name, or its kind and index when it has none
    QString message;

    QString toString() const;
};
