/*
 * Sets up the launcher's language: SetUpLanguage fills the string table and sets the application
 * font picked by ApplicationFontFamily, and InstallCatalogue installs the bundled catalogue only
 * when it holds messages.
 */
#include "LanguageSetup.h"

#include "StrTable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QTranslator>

#include <memory>

void SetUpLanguage(const QString& languageCode)
{
    StrTable::InitStrTable();
    QApplication::setFont(QFont(ApplicationFontFamily(languageCode), 9));
}

std::unique_ptr<QTranslator> InstallCatalogue(const QString& languageCode)
{
    // Only the program's own bundle is searched, never the file system.
    auto translator = std::make_unique<QTranslator>();
    translator->load(QStringLiteral(":/") + languageCode + QStringLiteral(".qm"), QString(), QString(), QString());
    // A file that failed to load also reads as empty, so both cases return null.
    if (translator->isEmpty())
        translator.reset();
    else
        QCoreApplication::installTranslator(translator.get());
    return translator;
}

QString ApplicationFontFamily(const QString& languageCode)
{
    return languageCode == QLatin1String("tha") ? QStringLiteral("Microsoft Sans Serif")
                                                : QStringLiteral("Arial");
}
