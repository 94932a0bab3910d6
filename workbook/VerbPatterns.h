// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Groups of irregular verbs that change the same way, for learning them
// together: cut–cut–cut, bring–brought–brought, sing–sang–sung ...

#include "WorkbookItems.h"

#include <QList>
#include <QString>

struct VerbPattern {
    QString title;   // Czech name with an example, e.g. "i – a – u (sing – sang – sung)"
    QStringList verbs; // infinitives, in table order
};

// Every verb in exactly one group; groups in a fixed teaching order, empty
// groups left out.
QList<VerbPattern> GroupByPattern(const QList<IrregularVerbRow>& verbs);
