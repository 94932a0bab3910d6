// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The content's bitmaps (":/pictures/<name>.png"), each loaded once with its
// bottom-left pixel's colour made transparent.

#include <QImage>
#include <QPixmap>
#include <QString>

// A null pixmap when the picture is not built in.
QPixmap contentPicture(const QString& name);

// A PNG picture as it is stored, read without asking the image format plugins:
// when the format is not pinned, Qt loads every plugin to let it try the file
// first, which costs the start time and memory of libraries never used.
QImage readPng(const QString& path);
