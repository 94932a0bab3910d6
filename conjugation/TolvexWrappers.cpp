#include "TolvexWrappers.h"

#include "TolvexApi.h"
#include "Windows1250.h"

namespace Tolvex {

namespace {

char g_request[kRequestSize];
const char* g_result[3];

// The verb whose text is in the request buffer. A conjugation asks about the
// same verb two dozen times. While this copy shares the caller's allocated
// string, no one can have changed that text in place (writing to a shared
// string detaches it first), so it need not be encoded again.
QString g_requested;

bool SameAsRequested(const QString& verb) {
    return verb.isSharedWith(g_requested) && verb.constData() == g_requested.constData() &&
           verb.size() == g_requested.size();
}

const char* Request(const QString& verb) {
    g_result[0] = g_result[1] = g_result[2] = nullptr;
    if (SameAsRequested(verb))
        return g_request;
    const qsizetype n = Windows1250::encodeInto(verb, g_request, kRequestSize - 1);
    g_request[n] = '\0';
    g_requested = verb;
    return g_request;
}

// Copies a returned text at once into the caller's string (reusing its
// memory); a null pointer reads as an empty text.
void Copy(const char* text, QString& out) {
    Windows1250::decodeTextInto(text, out);
}

} // namespace

void InitLibrary() {
    tolvexApi().InitLibrary();
}

int GetIrregularCount() {
    return tolvexApi().GetIrregularCount();
}

QString GetIrregularCell(int row, int column) {
    QString cell;
    Copy(tolvexApi().GetIrregularCell(row, column), cell);
    return cell;
}

int ClassifyVerb(const QString& verb, QString& prefix, QString& stem) {
    const int verbClass = tolvexApi().ClassifyVerb(Request(verb), &g_result[0], &g_result[1]);
    Copy(g_result[0], prefix);
    Copy(g_result[1], stem);
    return verbClass;
}

void GetIrregularPast(const QString& verb, QString& form, QString& alternative) {
    tolvexApi().GetIrregularPast(Request(verb), &g_result[0], &g_result[1]);
    Copy(g_result[0], form);
    Copy(g_result[1], alternative);
}

void GetIrregularPastParticiple(const QString& verb, QString& form, QString& alternative) {
    tolvexApi().GetIrregularPastParticiple(Request(verb), &g_result[0], &g_result[1]);
    Copy(g_result[0], form);
    Copy(g_result[1], alternative);
}

void GetIrregularPresentParticiple(const QString& verb, QString& form) {
    tolvexApi().GetIrregularPresentParticiple(Request(verb), &g_result[0]);
    Copy(g_result[0], form);
}

void GetIrregularTense(const QString& verb, int tense, QString& auxiliary, QString& form,
                       QString& alternative) {
    tolvexApi().GetIrregularTense(Request(verb), tense, &g_result[0], &g_result[1], &g_result[2]);
    Copy(g_result[0], auxiliary);
    Copy(g_result[1], form);
    Copy(g_result[2], alternative);
}

void GetRegularPast(const QString& verb, QString& form) {
    tolvexApi().GetRegularPast(Request(verb), &g_result[0]);
    Copy(g_result[0], form);
}

void GetRegularPastParticiple(const QString& verb, QString& form) {
    tolvexApi().GetRegularPastParticiple(Request(verb), &g_result[0]);
    Copy(g_result[0], form);
}

void GetRegularPresentParticiple(const QString& verb, QString& form) {
    tolvexApi().GetRegularPresentParticiple(Request(verb), &g_result[0]);
    Copy(g_result[0], form);
}

void GetPresentForms(const QString& verb, QString& first, QString& second) {
    tolvexApi().GetPresentForms(Request(verb), &g_result[0], &g_result[1]);
    Copy(g_result[0], first);
    Copy(g_result[1], second);
}

void GetRegularTense(const QString& verb, int tense, QString& auxiliary, QString& form,
                     QString& alternative) {
    tolvexApi().GetRegularTense(Request(verb), tense, &g_result[0], &g_result[1], &g_result[2]);
    Copy(g_result[0], auxiliary);
    Copy(g_result[1], form);
    Copy(g_result[2], alternative);
}

} // namespace Tolvex
