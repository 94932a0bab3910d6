// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The operation table bound to a copy of the verb library's code linked into
// the program itself, for programs that must start without loading anything:
// brevanta-conjugate and its fuzz target. Such a program links the
// brevanta_tolvex_linked target.
#pragma once

void BindLinkedTolvex();
