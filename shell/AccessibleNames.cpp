// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "AccessibleNames.h"

#include <QWidget>

// A null widget is ignored. A name or description already set is kept, and an empty description
// never clears one.
void NameIfUnnamed(QWidget* widget, const QString& name, const QString& description) {
    if (!widget)
        return;
    if (widget->accessibleName().isEmpty())
        widget->setAccessibleName(name);
    if (!description.isEmpty() && widget->accessibleDescription().isEmpty())
        widget->setAccessibleDescription(description);
}
