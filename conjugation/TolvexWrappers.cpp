#include "TolvexWrappers.h"

#include "TolvexApi.h"
#include "Windows1250.h"

#include <cstring>

namespace Tolvex {

namespace {

char g_request[kRequestSize];
const char* g_result[3];

const char* Request(const QString& verb) {
    const qsizetype n = Windows1250::encodeInto(verb, g_request, kRequestSize - 1);
    g_request[n] = '\0';
    g_result[0] = g_result[1] = g_result[2] = nullptr;
    return g_request;
}

QString Text(const char* text) {
    return text ? Windows1250::decode(QByteArrayView(text, qsizetype(std::strlen(text))))
                : QString();
}

} // namespace

void InitLibrary() {
    tolvexApi().InitLibrary();
}

int GetIrregularCount() {
    return tolvexApi().GetIrregularCount();
}

QString GetIrregularCell(int row, int column) {
    return Text(tolvexApi().GetIrregularCell(row, column));
}

int ClassifyVerb(const QString& verb, QString& prefix, QString& stem) {
    const int verbClass = tolvexApi().ClassifyVerb(Request(verb), &g_result[0], &g_result[1]);
    prefix = Text(g_result[0]);
    stem = Text(g_result[1]);
    return verbClass;
}

void GetIrregularPast(const QString& verb, QString& form, QString& alternative) {
    tolvexApi().GetIrregularPast(Request(verb), &g_result[0], &g_result[1]);
    form = Text(g_result[0]);
    alternative = Text(g_result[1]);
}

void GetIrregularPastParticiple(const QString& verb, QString& form, QString& alternative) {
    tolvexApi().GetIrregularPastParticiple(Request(verb), &g_result[0], &g_result[1]);
    form = Text(g_result[0]);
    alternative = Text(g_result[1]);
}

void GetIrregularPresentParticiple(const QString& verb, QString& form) {
    tolvexApi().GetIrregularPresentParticiple(Request(verb), &g_result[0]);
    form = Text(g_result[0]);
}

void GetIrregularTense(const QString& verb, int tense, QString& auxiliary, QString& form,
                       QString& alternative) {
    tolvexApi().GetIrregularTense(Request(verb), tense, &g_result[0], &g_result[1], &g_result[2]);
    auxiliary = Text(g_result[0]);
    form = Text(g_result[1]);
    alternative = Text(g_result[2]);
}

void GetRegularPast(const QString& verb, QString& form) {
    tolvexApi().GetRegularPast(Request(verb), &g_result[0]);
    form = Text(g_result[0]);
}

void GetRegularPastParticiple(const QString& verb, QString& form) {
    tolvexApi().GetRegularPastParticiple(Request(verb), &g_result[0]);
    form = Text(g_result[0]);
}

void GetRegularPresentParticiple(const QString& verb, QString& form) {
    tolvexApi().GetRegularPresentParticiple(Request(verb), &g_result[0]);
    form = Text(g_result[0]);
}

void GetPresentForms(const QString& verb, QString& first, QString& second) {
    tolvexApi().GetPresentForms(Request(verb), &g_result[0], &g_result[1]);
    first = Text(g_result[0]);
    second = Text(g_result[1]);
}

void GetRegularTense(const QString& verb, int tense, QString& auxiliary, QString& form,
                     QString& alternative) {
    tolvexApi().GetRegularTense(Request(verb), tense, &g_result[0], &g_result[1], &g_result[2]);
    auxiliary = Text(g_result[0]);
    form = Text(g_result[1]);
    alternative = Text(g_result[2]);
}

} // namespace Tolvex
