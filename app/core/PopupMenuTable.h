// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The four popup menus of the verb chapters. Each item's tag is a position
// code on the menu's page.

#include <span>

struct PopupItemInfo {
    const char* name;        // nullptr for a separator line
    const char16_t* caption;
    int tag;
    int icon;
};

struct PopupMenuInfo {
    const char* name; // SubMenu1 ... SubMenu4
    int pageCode;
    std::span<const PopupItemInfo> items;
};

std::span<const PopupMenuInfo> PopupMenus();
