// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

/* A verb library of the previous version: the thirteen first operations
 * (doing nothing) without FindBaseVerb, for the binding's error path. */
#define EXPORT __attribute__((visibility("default")))

// Each operation is exported with default visibility, so it stays reachable by name from the built
// shared object even under hidden default visibility; FindBaseVerb is deliberately absent among
// them.
EXPORT void InitLibrary(void) {}
EXPORT int GetIrregularCount(void) { return 0; }
// Any row and column give a valid empty string, never a null pointer.
EXPORT const char* GetIrregularCell(int row, int column) {
    (void)row;
    (void)column;
    return "";
}
// Nothing is written through prefix or stem, so callers' out-pointers keep whatever they held
// before the call.
EXPORT int ClassifyVerb(const char* verb, const char** prefix, const char** stem) {
    (void)verb;
    (void)prefix;
    (void)stem;
    return 0;
}
// Pair, Single and Tense are static and stay out of the exported symbols; they only discard their
// arguments.
static void Pair(const char* verb, const char** a, const char** b) {
    (void)verb;
    (void)a;
    (void)b;
}
static void Single(const char* verb, const char** a) {
    (void)verb;
    (void)a;
}
static void Tense(const char* verb, int tense, const char** a, const char** b, const char** c) {
    (void)verb;
    (void)tense;
    (void)a;
    (void)b;
    (void)c;
}
// The exported operations forward by shape: two outputs to Pair, one to Single, a tense and three
// outputs to Tense.
EXPORT void GetIrregularPast(const char* v, const char** a, const char** b) { Pair(v, a, b); }
EXPORT void GetIrregularPastParticiple(const char* v, const char** a, const char** b) { Pair(v, a, b); }
EXPORT void GetIrregularPresentParticiple(const char* v, const char** a) { Single(v, a); }
EXPORT void GetIrregularTense(const char* v, int t, const char** a, const char** b, const char** c) {
    Tense(v, t, a, b, c);
}
EXPORT void GetRegularPast(const char* v, const char** a) { Single(v, a); }
EXPORT void GetRegularPastParticiple(const char* v, const char** a) { Single(v, a); }
EXPORT void GetRegularPresentParticiple(const char* v, const char** a) { Single(v, a); }
EXPORT void GetPresentForms(const char* v, const char** a, const char** b) { Pair(v, a, b); }
EXPORT void GetRegularTense(const char* v, int t, const char** a, const char** b, const char** c) {
    Tense(v, t, a, b, c);
}
