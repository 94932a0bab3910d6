// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The binding of the verb library for the window and its tests: the same as
// BindTolvexLibrary, with the message as the window shows it.
#pragma once

#include "TolvexLibrary.h"

#include <QString>

// An empty text on success, otherwise the error to show, naming the library
// or the missing operation.
QString BindTolvex(const QString& executableDir);

// The folder of the running executable, found without an application object.
QString ExecutableDir();
