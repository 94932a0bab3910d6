// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The window's icon list: 19 pictures of 16 x 16 shared by the topic tree, the
// chapter and index lists, the popup menus and the image buttons.

class QObject;
class TImageList;

constexpr int kImageList1Count = 19;

TImageList* CreateImageList1(QObject* parent);
