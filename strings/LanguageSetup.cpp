#include "LanguageSetup.h"

#include "StrTable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QTranslator>

#include <memory>

std::unique_ptr<QTranslator> SetUpLanguage(const QString& languageCode)
{
    // Only the program's own bundle is searched, never the file system.
    auto translator = std::make_unique<QTranslator>();
    translator->load(QStringLiteral(":/") + languageCode + QStringLiteral(".qm"), QString(), QString(), QString());
    if (translator->isEmpty())
        translator.reset();
    else
        QCoreApplication::installTranslator(translator.get());

    StrTable::InitStrTable();
    QApplication::setFont(QFont(ApplicationFontFamily(languageCode), 9));
    return translator;
}

QString ApplicationFontFamily(const QString& languageCode)
{
    return languageCode == QLatin1String("tha") ? QStringLiteral("Microsoft Sans Serif")
                                                : QStringLiteral("Arial");
}
