// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

/* Tolvex, the verb-form library: C interface.
 *
 * Every text is a zero-terminated Windows-1250 string. Texts the library hands
 * out belong to the library and stay valid until the calling thread's next
 * call into it; copy them at once. Threads may call the library at the same
 * time: each has its own analysed verb and texts. An out pointer may be null
 * when the caller does not want that output. A verb may be null (read as
 * empty) and of any length.
 *
 * Tense codes: first two digits the tense (11 past, 12 past perfect,
 * 13 present, 14 present perfect, 15 future, 16 future perfect), last digit
 * the variant (0 simple, 1 continuous, 2 simple passive, 3 continuous
 * passive): 110-113, 120-122, 130-133, 140-142, 150-152, 160, 161.
 */
#ifndef TOLVEX_H
#define TOLVEX_H

#if defined(TOLVEX_BUILDING)
#define TOLVEX_API __attribute__((visibility("default")))
#else
#define TOLVEX_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

TOLVEX_API void InitLibrary(void);
/* Number N of verbs in the irregular verbs list. */
TOLVEX_API int GetIrregularCount(void);
/* Row 1..N, column 0 infinitive, 1 past tense, 2 past participle, 3 present
 * participle, 4 Czech meaning; "" outside the list. */
TOLVEX_API const char* GetIrregularCell(int row, int column);
/* 0 regular, 1 irregular, 2 irregular derived (prefix + irregular stem). */
TOLVEX_API int ClassifyVerb(const char* verb, const char** prefix, const char** stem);
TOLVEX_API void GetIrregularPast(const char* verb, const char** form, const char** alternative);
TOLVEX_API void GetIrregularPastParticiple(const char* verb, const char** form,
                                           const char** alternative);
TOLVEX_API void GetIrregularPresentParticiple(const char* verb, const char** form);
TOLVEX_API void GetIrregularTense(const char* verb, int tense, const char** auxiliary,
                                  const char** form, const char** alternative);
TOLVEX_API void GetRegularPast(const char* verb, const char** form);
TOLVEX_API void GetRegularPastParticiple(const char* verb, const char** form);
TOLVEX_API void GetRegularPresentParticiple(const char* verb, const char** form);
TOLVEX_API void GetPresentForms(const char* verb, const char** first, const char** second);
TOLVEX_API void GetRegularTense(const char* verb, int tense, const char** auxiliary,
                                const char** form, const char** alternative);
/* Recognises an inflected form typed instead of a base verb: "went" -> "go",
 * "travelled" -> "travel", "studies" -> "study", "stopped" -> "stop".
 * Returns the base verb, or "" when the text is not a recognised inflected form
 * of another verb (also for a base verb itself, "" and NULL input).
 * *formKind (may be NULL) receives a set of TolvexFormKind bits; 0 with "". */
TOLVEX_API const char* FindBaseVerb(const char* typed, int* formKind);

/* The kinds of an inflected form, as FindBaseVerb reports them. */
enum TolvexFormKind {
    kTolvexFormPast = 1,
    kTolvexFormPastParticiple = 2,
    kTolvexFormIng = 4,     /* present participle */
    kTolvexFormPresent = 8, /* third person singular (-s; also am/is/are for "be") */
    /* The typed text is also a verb of its own (found = find/found, lay =
     * lie/lay, saw = see/saw): the caller conjugates the typed verb itself
     * and only mentions the other reading. */
    kTolvexFormAlsoVerb = 16
};

/* The same operations as pointer types, for callers that bind them at run time. */
typedef void (*TolvexInitLibraryFn)(void);
typedef int (*TolvexGetIrregularCountFn)(void);
typedef const char* (*TolvexGetIrregularCellFn)(int, int);
typedef int (*TolvexClassifyVerbFn)(const char*, const char**, const char**);
typedef void (*TolvexFormPairFn)(const char*, const char**, const char**);
typedef void (*TolvexFormFn)(const char*, const char**);
typedef void (*TolvexTenseFn)(const char*, int, const char**, const char**, const char**);
typedef const char* (*TolvexFindBaseVerbFn)(const char* typed, int* formKind);

#ifdef __cplusplus
}
#endif

#endif
