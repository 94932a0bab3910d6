// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// Windows-1250 for QString text (the notes file): the same table as the verb
// library's border (Windows1250Utf8.h). A character the code page lacks
// becomes '?'.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace Windows1250 {

QByteArray encode(QStringView s);
QString decode(QByteArrayView b);
bool canEncode(QStringView s);

} // namespace Windows1250
