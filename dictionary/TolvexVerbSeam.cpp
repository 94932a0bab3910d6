#include "TolvexVerbSeam.h"

#include "TolvexWrappers.h"
#include "Windows1250.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <dlfcn.h>
#include <memory>

namespace {

struct IrregularTable {
    QHash<QString, QString> meanings;     // infinitive -> Czech meanings
    QHash<QString, QString> formToVerb;   // past or participle -> infinitive
    QHash<QString, int> formKind;
};

std::shared_ptr<const IrregularTable> ReadIrregularTable() {
    auto table = std::make_shared<IrregularTable>();
    Tolvex::InitLibrary();
    const int count = Tolvex::GetIrregularCount();
    for (int row = 0; row < count; ++row) {
        const QString infinitive = Tolvex::GetIrregularCell(row, 0);
        table->meanings.insert(infinitive, Tolvex::GetIrregularCell(row, 4));
        for (int column : {1, 2}) {
            for (const QString& form : Tolvex::GetIrregularCell(row, column).split(u'/', Qt::SkipEmptyParts)) {
                if (form == infinitive)
                    continue;
                table->formToVerb.insert(form, infinitive);
                table->formKind[form] |= column == 1 ? dict::kPastForm : dict::kPastParticiple;
            }
        }
    }
    return table;
}

} // namespace

FindBaseVerbFunction LoadedFindBaseVerb() {
    void* library = ::dlopen("libtolvex.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (!library)
        return nullptr;
    auto function = reinterpret_cast<FindBaseVerbFunction>(::dlsym(library, "FindBaseVerb"));
    ::dlclose(library); // only drops the reference this call took
    return function;
}

dict::VerbSeam TolvexVerbSeam(FindBaseVerbFunction findBaseVerb) {
    auto table = std::make_shared<std::shared_ptr<const IrregularTable>>();
    const auto irregular = [table] {
        if (!*table)
            *table = ReadIrregularTable();
        return *table;
    };
    dict::VerbSeam seam;
    seam.irregularMeaning = [irregular](const std::string& verb) {
        return irregular()->meanings.value(QString::fromStdString(verb)).toStdString();
    };
    if (findBaseVerb) {
        seam.findBaseVerb = [findBaseVerb](const std::string& typed, int* kind) {
            const QByteArray request = Windows1250::encode(QString::fromStdString(typed));
            int bits = 0;
            const char* base = findBaseVerb(request.constData(), &bits);
            if (kind)
                *kind = bits;
            return Windows1250::decode(base ? QByteArrayView(base) : QByteArrayView()).toStdString();
        };
    } else {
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
