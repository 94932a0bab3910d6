// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "PageModel.h"

// Gives the lower-case kind names that parser messages use, e.g. "unknown option \"rows\" for a
// label".
QString kindName(ElementKind kind) {
    switch (kind) {
    case ElementKind::Label:
        return QStringLiteral("label");
    case ElementKind::Picture:
        return QStringLiteral("picture");
    case ElementKind::Panel:
        return QStringLiteral("panel");
    case ElementKind::Memo:
        return QStringLiteral("memo");
    case ElementKind::Link:
        return QStringLiteral("link");
    }
    // Reached only for a value outside the enumerators, and gives an empty string.
    return QString();
}

QColor ColorSpec::resolve(const QPalette& palette) const {
    switch (role) {
    // An unset spec yields an invalid QColor, which a caller can tell from a real colour with
    // isValid().
    case Role::None:
        return QColor();
    case Role::Rgb:
        return QColor::fromRgb(rgb);
    // Face takes the palette's button colour and Window its base colour, not QPalette::Window.
    case Role::Face:
        return palette.color(QPalette::Button);
    case Role::Window:
        return palette.color(QPalette::Base);
    case Role::WindowText:
        return palette.color(QPalette::WindowText);
    }
    return QColor();
}

const PageElement* PageModel::find(const QString& name) const {
    // Linear search, first match wins; an empty name matches nothing, so unnamed elements are
    // never found this way.
    for (const PageElement& e : elements)
        if (!name.isEmpty() && e.name == name)
            return &e;
    return nullptr;
}

QString PageError::toString() const {
    QString where = file;
    if (line > 0)
        where += QLatin1Char(':') + QString::number(line);
    QString text = where + QStringLiteral(": ");
    if (!element.isEmpty())
        text += element + QStringLiteral(": ");
    return text + message;
}
