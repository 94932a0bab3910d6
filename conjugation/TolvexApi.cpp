// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TolvexApi.h"

// Returns BindTolvexLibrary's failure text unchanged as a QString, and an empty one when binding
// succeeded.
QString BindTolvex(const QString& executableDir) {
    const Result<Done> bound = BindTolvexLibrary(executableDir.toStdString());
    return bound ? QString() : QString::fromStdString(bound.error());
}

QString ExecutableDir() {
    return QString::fromStdString(ExecutableFolder());
}
