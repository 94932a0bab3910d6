// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The window's icon list: 19 pictures of 16 x 16 shared by the topic tree, the
// chapter and index lists, the popup menus and the image buttons.

class QObject;
class TImageList;

// The window's icon list (object name ImageList1), its pictures in the
// order of Icon::Index.
TImageList* CreateIconList(QObject* parent);
