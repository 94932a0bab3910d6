// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The program's icon, a British flag, in every size it is drawn at.

#include <QIcon>
#include <QPixmap>

// Each size is its own picture file, read only when that size is first drawn:
// a window shows one or two of them, and reading all six was a noticeable
// part of the start.
QIcon BrevantaIcon();

// The picture drawn at exactly size × size pixels, one of the icon's sizes.
QPixmap BrevantaIconPicture(int size);
