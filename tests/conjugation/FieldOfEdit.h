// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

// The tests name a result of a conjugation by the page's field that shows
// it (Edit2 .. Edit28), as the layout of the conjugation page ties them.
#pragma once

#include "Conjugation.h"
#include "ConjugationLayout.h"

#include <cstdlib>

inline ConjugationField FieldOfEdit(int number) {
    for (const ConjugationLayout::Box& box : ConjugationLayout::kBoxes)
        for (int r = 0; r < box.rowCount; ++r)
            if (box.rows[r].edit == number)
                return box.rows[r].field;
    std::abort(); // a number the page has no field for
}

inline int EditOfField(ConjugationField field) {
    for (const ConjugationLayout::Box& box : ConjugationLayout::kBoxes)
        for (int r = 0; r < box.rowCount; ++r)
            if (box.rows[r].field == field)
                return box.rows[r].edit;
    return 0;
}
