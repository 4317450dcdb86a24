#include "LanguageSetup.h"

#include "StrTable.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFont>
#include <QTranslator>

#include <memory>

QTranslator* SetUpLanguage(const QString& languageCode)
{
    // Only the program's own bundle is searched, never the file system.
    auto loaded = std::make_unique<QTranslator>();
    loaded->load(QStringLiteral(":/") + languageCode + QStringLiteral(".qm"), QString(), QString(), QString());
    QTranslator* translator = nullptr;
    if (!loaded->isEmpty()) {
        translator = loaded.release(); // installed for the rest of the run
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
