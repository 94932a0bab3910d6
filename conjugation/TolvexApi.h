// The thirteen operations of the verb library as a table of function
// pointers. The program fills it once at start from libtolvex, bound by name;
// tests put a test double in its place.
#pragma once

#include "tolvex.h"

#include <QString>

struct TolvexApi {
    TolvexInitLibraryFn InitLibrary = nullptr;
    TolvexGetIrregularCountFn GetIrregularCount = nullptr;
    TolvexGetIrregularCellFn GetIrregularCell = nullptr;
    TolvexClassifyVerbFn ClassifyVerb = nullptr;
    TolvexFormPairFn GetIrregularPast = nullptr;
    TolvexFormPairFn GetIrregularPastParticiple = nullptr;
    TolvexFormFn GetIrregularPresentParticiple = nullptr;
    TolvexTenseFn GetIrregularTense = nullptr;
    TolvexFormFn GetRegularPast = nullptr;
    TolvexFormFn GetRegularPastParticiple = nullptr;
    TolvexFormFn GetRegularPresentParticiple = nullptr;
    TolvexFormPairFn GetPresentForms = nullptr;
    TolvexTenseFn GetRegularTense = nullptr;
};

// The table every wrapper calls through.
TolvexApi& tolvexApi();

// Loads libtolvex.so.0 from the installed tree's private library folder
// (<executableDir>/../<libdir>/brevanta), then from <executableDir>/../lib (a
// build tree), then from the system's search path, and
// binds the thirteen operations by name. Returns an empty text on success,
// otherwise the error to show, naming the library or the missing operation;
// the table is then left as it was.
QString BindTolvex(const QString& executableDir);

// The folder of the running executable, found without an application object.
QString ExecutableDir();
