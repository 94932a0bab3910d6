// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// Reads one page file (the format of content/pages/FORMAT.md) into a PageModel.

#include "PageModel.h"

#include <QByteArray>

#include <optional>

struct ParseResult {
    std::optional<PageModel> page; // set only when errors is empty
    QVector<PageError> errors;
};

// fileName is used in messages and checked against the header's page code
// ("10.page" must hold page 10). bytes must be UTF-8.
ParseResult parsePage(const QString& fileName, const QByteArray& bytes);
