#include "StrTable.h"

#include <QByteArray>
#include <QCoreApplication>

const char* StrTable::stab[StrTable::NUM_STRING_IDS] = {};
const char* StrTable::ktab[StrTable::NUM_STRING_IDS] = {};

void StrTable::InitStrTable()
{
#define STR_ROW(id, key, text) \
    ktab[id] = key;            \
    stab[id] = text;
#include "StrTableRows.inc"
#undef STR_ROW
}

QString StrTable::LoadStr(int id)
{
    QString text = QCoreApplication::translate("global", stab[id], nullptr, -1);
    // Translators write line breaks and tabs as escapes; the replacement runs on the
    // translated text so that their escapes work too.
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    text.replace(QLatin1String("\\t"), QLatin1String("\t"));
    return text;
}

int StrTable::LookupStrID(QString key)
{
    const QByteArray wanted = key.toLocal8Bit();
    for (int id = 0; id < NUM_STRING_IDS; ++id) {
        if (qstricmp(wanted.constData(), ktab[id]) == 0)
            return id;
    }
    return -1;
}
