/*
 * Maps the locale environment to a three-letter catalogue code. getDefaultLanguage copies only the
 * four locale variables and hands them to languageFor, which picks the locale and weighs LANGUAGE
 * as gettext does; catalogueFor turns each single name into a code, and "enu" is the fallback when
 * none yields one.
 */
#include "DeskLocale.h"

#include <QHash>
#include <QStringList>

DeskLocale* DeskLocale::getInstance()
{
    static DeskLocale instance;
    return &instance;
}

QString DeskLocale::getDefaultLanguage() const
{
    // Only the variables that choose the language: copying the whole environment costs more.
    QProcessEnvironment environment;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        if (qEnvironmentVariableIsSet(name))
            environment.insert(QLatin1String(name), qEnvironmentVariable(name));
    }
    return languageFor(environment);
}

QString DeskLocale::languageFor(const QProcessEnvironment& environment)
{
    QString locale;
    // An empty variable counts as unset: LC_ALL="" with LANG=de_DE gives de_DE.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QLatin1String(name));
        if (!locale.isEmpty())
            break;
    }
    // Like gettext, LANGUAGE counts only when the locale itself is not the C locale.
    const bool cLocale = locale.isEmpty() || locale == QLatin1String("C") ||
                         locale.startsWith(QLatin1String("C.")) || locale == QLatin1String("POSIX");
    if (!cLocale) {
        const QStringList preferred =
            environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        // The first entry with a catalogue wins: LANGUAGE=xx:fr_FR:de gives "fre"; LANGUAGE=xx
        // alone gives "enu", whatever the locale.
        for (const QString& entry : preferred) {
            const QString code = catalogueFor(entry);
            if (!code.isEmpty())
                return code;
        }
        // A list without a language we carry means English, not the locale's language.
        if (!preferred.isEmpty())
            return QStringLiteral("enu");
    }
    const QString code = catalogueFor(locale);
    return code.isEmpty() ? QStringLiteral("enu") : code;
}

QString DeskLocale::catalogueFor(const QString& localeName)
{
    // language[_script][_territory][.codeset][@modifier]
    QString name = localeName.section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    // Codeset and modifier are cut first, so "pt_BR.UTF-8@euro" splits into pt and BR; an empty
    // name still splits into one empty part, so first() has an element and the lookup returns no
    // code.
    const QStringList parts = name.split(QLatin1Char('_'));
    const QString language = parts.first().toLower();

    // Chinese needs a script or territory to choose between the two catalogues, and the first
    // known tag decides: zh_Hant_TW gives "cht", bare zh gives no code.
    if (language == QLatin1String("zh")) {
        for (const QString& part : parts.mid(1)) {
            const QString tag = part.toUpper();
            if (tag == QLatin1String("HANS") || tag == QLatin1String("CN") || tag == QLatin1String("SG"))
                return QStringLiteral("chs");
            if (tag == QLatin1String("HANT") || tag == QLatin1String("TW") || tag == QLatin1String("HK") ||
                tag == QLatin1String("MO"))
                return QStringLiteral("cht");
        }
        return QString();
    }
    if (language == QLatin1String("pt")) {
        // Only a last part of BR chooses the Brazilian catalogue; any other Portuguese, bare pt
        // included, gets "ptg".
        const bool brazil = parts.size() > 1 && parts.last().toUpper() == QLatin1String("BR");
        return brazil ? QStringLiteral("ptb") : QStringLiteral("ptg");
    }

    // The three Norwegian codes share one catalogue.
    static const QHash<QString, QString> codes = {
        {"cs", "csy"}, {"da", "dan"}, {"en", "enu"}, {"fr", "fre"}, {"de", "ger"},
        {"hu", "hun"}, {"it", "ita"}, {"ja", "jpn"}, {"ko", "krn"}, {"nl", "nld"},
        {"nb", "nor"}, {"nn", "nor"}, {"no", "nor"}, {"pl", "plk"}, {"ru", "rus"},
        {"es", "spn"}, {"sv", "sve"}, {"th", "tha"}, {"tr", "trk"},
    };
    return codes.value(language);
}
