// brevanta-conjugate: the conjugation page's results on the command line.
#pragma once

#include "Conjugation.h"

#include <QString>
#include <QStringList>

struct CliOptions {
    bool tsv = false;
    bool irregular = false;
    bool help = false;
    bool version = false;
    QString badOption; // set when an argument is not an option we know
    QStringList verbs;
};

CliOptions ParseCliArguments(const QStringList& arguments); // without the program name
QString CliUsage();

QString TsvHeader();
QString TsvLine(const QString& verb, const Conjugation& c);
// The same line and its line end, appended to out.
void AppendTsvLine(QString& out, const QString& verb, const Conjugation& c);
QString ReadableBlock(const QString& verb, const Conjugation& c);

// The irregular verbs table from the library, as TSV with a header or as
// aligned columns.
QString IrregularTable(bool tsv);
