// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: Brevanta developers

#include "TolvexVerbSeam.h"

#include "TolvexLibrary.h"
#include "TolvexWrappers.h"
#include "Windows1250.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

namespace {

// Filled once from the library's irregular verbs table. formKind holds VerbFormKind bits per form;
// they are ORed over every row, so a form that is both a past and a participle gets both bits.
struct IrregularTable {
    QHash<QString, QString> meanings;     // infinitive -> Czech meanings
    QHash<QString, QString> forms;        // infinitive -> "went, gone"
    QHash<QString, QString> formToVerb;   // past or participle -> infinitive
    QHash<QString, int> formKind;
};

// Always returns a table, never null. An incomplete API gives an empty one, so every look-up then
// yields "" and kind 0. InitLibrary runs before any cell is read.
std::shared_ptr<const IrregularTable> ReadIrregularTable() {
    auto table = std::make_shared<IrregularTable>();
    if (!tolvexApi().complete())
        return table; // no library bound: no irregular verbs to know
    Tolvex::InitLibrary();
    const int count = Tolvex::GetIrregularCount();
    // Columns as used here: 0 the infinitive, 1 the past, 2 the participle, 4 the Czech meanings.
    for (int row = 1; row <= count; ++row) { // rows count from 1
        const QString infinitive = QString::fromStdString(Tolvex::GetIrregularCell(row, 0));
        // insert replaces, so a repeated infinitive keeps the meanings of its last row, while its
        // forms below are joined.
        table->meanings.insert(infinitive, QString::fromStdString(Tolvex::GetIrregularCell(row, 4)));
        QString& forms = table->forms[infinitive];
        // Two rows for one infinitive: the first gives "lay, lain", the second appends "; lied,
        // lied".
        if (!forms.isEmpty())
            forms += QStringLiteral("; ");
        forms += QString::fromStdString(Tolvex::GetIrregularCell(row, 1)) + QStringLiteral(", ") +
                 QString::fromStdString(Tolvex::GetIrregularCell(row, 2));
        // A cell may hold variants split by '/'. A variant spelled like the infinitive is skipped,
        // so the verb is not reported as a form of itself.
        for (int column : {1, 2}) {
            const QString forms = QString::fromStdString(Tolvex::GetIrregularCell(row, column));
            for (const QString& form : forms.split(u'/', Qt::SkipEmptyParts)) {
                if (form == infinitive)
                    continue;
                // insert replaces, so a form shared by two verbs leads to the infinitive of the
                // later row.
                table->formToVerb.insert(form, infinitive);
                table->formKind[form] |= column == 1 ? dict::kPastForm : dict::kPastParticiple;
            }
        }
    }
    return table;
}

} // namespace

FindBaseVerbFunction LoadedFindBaseVerb() {
    // Bound with the other operations when the program started.
    return tolvexApi().FindBaseVerb;
}

dict::VerbSeam TolvexVerbSeam(FindBaseVerbFunction findBaseVerb) {
    // The three lambdas share this one slot, so the table is read on the first call to any of
    // them, not when the seam is made. Copies of the seam share it too.
    auto table = std::make_shared<std::shared_ptr<const IrregularTable>>();
    const auto irregular = [table] {
        if (!*table)
            *table = ReadIrregularTable();
        return *table;
    };
    dict::VerbSeam seam;
    // QHash::value gives an empty QString for a missing key, hence "" for a verb that is not
    // irregular.
    seam.irregularMeaning = [irregular](const std::string& verb) {
        return irregular()->meanings.value(QString::fromStdString(verb)).toStdString();
    };
    seam.irregularForms = [irregular](const std::string& verb) {
        return irregular()->forms.value(QString::fromStdString(verb)).toStdString();
    };
    if (findBaseVerb) {
        seam.findBaseVerb = [findBaseVerb](const std::string& typed, int* kind) {
            // The encoded bytes live in request for the whole call, since the library reads them
            // through constData.
            const QByteArray request = Windows1250::encode(QString::fromStdString(typed));
            // Starts at 0, so kind is 0 unless the library writes it.
            int bits = 0;
            const char* base = findBaseVerb(request.constData(), &bits);
            if (kind)
                *kind = bits;
            // A null answer becomes an empty view and so "".
            return Windows1250::decode(base ? QByteArrayView(base) : QByteArrayView()).toStdString();
        };
    } else {
        // Without FindBaseVerb only the table's irregular forms are known. Any other form gives
        // kind 0 and "".
        seam.findBaseVerb = [irregular](const std::string& typed, int* kind) {
            const auto t = irregular();
            const QString form = QString::fromStdString(typed);
            if (kind)
                *kind = t->formKind.value(form);
            return t->formToVerb.value(form).toStdString();
        };
    }
    return seam;
}
