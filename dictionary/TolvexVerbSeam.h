// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#pragma once
// The dictionary's verb seam filled from the verb library the program has
// bound (BindTolvex): the irregular verbs table gives the Czech meanings, and
// the library's FindBaseVerb the base verb of a typed form. A library
// without FindBaseVerb still gives the irregular pasts and participles of its
// table ("went" -> "go"); regular forms are then left to Hunspell.

#include "VerbSeam.h"

// FindBaseVerb's C signature; texts in Windows-1250.
using FindBaseVerbFunction = const char* (*)(const char* typed, int* formKind);

// FindBaseVerb of the libtolvex already loaded in this process, or null.
FindBaseVerbFunction LoadedFindBaseVerb();

// The seam over the bound library; findBaseVerb may be null.
dict::VerbSeam TolvexVerbSeam(FindBaseVerbFunction findBaseVerb);
