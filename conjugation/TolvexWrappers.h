// One wrapper per operation of the verb library, named like the operation.
// They share one request buffer of 256 characters and three result pointers,
// so they are not reentrant: call them from one thread only. A verb longer
// than 255 characters is cut to its first 255 before the call; a null result
// reads as an empty text; every text is copied at once.
#pragma once

#include <QString>

namespace Tolvex {

inline constexpr int kRequestSize = 256; // 255 characters and the terminator

void InitLibrary();
int GetIrregularCount();
QString GetIrregularCell(int row, int column);
int ClassifyVerb(const QString& verb, QString& prefix, QString& stem);
void GetIrregularPast(const QString& verb, QString& form, QString& alternative);
void GetIrregularPastParticiple(const QString& verb, QString& form, QString& alternative);
void GetIrregularPresentParticiple(const QString& verb, QString& form);
void GetIrregularTense(const QString& verb, int tense, QString& auxiliary, QString& form,
                       QString& alternative);
void GetRegularPast(const QString& verb, QString& form);
void GetRegularPastParticiple(const QString& verb, QString& form);
void GetRegularPresentParticiple(const QString& verb, QString& form);
void GetPresentForms(const QString& verb, QString& first, QString& second);
void GetRegularTense(const QString& verb, int tense, QString& auxiliary, QString& form,
                     QString& alternative);

} // namespace Tolvex
