// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TolvexLinked.h"

#include "TolvexLibrary.h"

void BindLinkedTolvex() {
    TolvexApi api;
// Every operation points at the linked function of the same name; the finished table replaces
// tolvexApi() in one assignment.
#define TOLVEX_LINKED(name) api.name = &::name;
    TOLVEX_OPERATIONS(TOLVEX_LINKED)
#undef TOLVEX_LINKED
    tolvexApi() = api;
}
