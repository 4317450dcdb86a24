#include "LanguageSetup.h"

#include "StrTable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QTranslator>

QTranslator* SetUpLanguage(const QString& languageCode)
{
    // Only the program's own bundle is searched, never the file system.
    auto* translator = new QTranslator;
    translator->load(QStringLiteral(":/") + languageCode + QStringLiteral(".qm"), QString(),
                     QString(), QString());
    if (translator->isEmpty()) {
        delete translator;
        translator = nullptr;
    } else {
        QCoreApplication::installTranslator(translator);
    }

    StrTable::InitStrTable();
    QApplication::setFont(QFont(ApplicationFontFamily(languageCode), 9));
    return translator;
}

QString ApplicationFontFamily(const QString& languageCode)
{
    return languageCode == QLatin1String("tha") ? QStringLiteral("Microsoft Sans Serif")
                                                : QStringLiteral("Arial");
}
