// The language chosen from the locale variables. The input is lines "NAME=value"; those that
// name LC_ALL, LC_MESSAGES, LANG or LANGUAGE set it (the last one wins, a value ends at a NUL as
// in the environment), the others are ignored, and a variable that no line names is unset.
// Oracle: a model of gettext's choice, written from its rules:
//  - the locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty;
//  - unless the locale is the C locale (none, "C", "C.<codeset>" or "POSIX"), the entries of
//    LANGUAGE (split at ':') are tried in order, and a list none of whose entries has a
//    catalogue means English;
//  - otherwise the locale's own catalogue, or English.
// A locale name is language[_script][_territory][.codeset][@modifier], compared ignoring case.
#include "DeskLocale.h"
#include "Oracle.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

const char* const kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"};

bool same(const QString& text, const char* name)
{
    return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

// The catalogue that serves a locale name, or an empty string.
QString catalogueOf(const QString& locale)
{
    QString name = locale;
    for (int i = 0; i < name.size(); ++i) {
        if (name[i] == QLatin1Char('.') || name[i] == QLatin1Char('@')) {
            name.truncate(i);
            break;
        }
    }
    const QStringList parts = name.split(QLatin1Char('_'));
    const QString& language = parts.first();

    if (same(language, "zh")) { // the script or the territory tells simplified from traditional
        for (int i = 1; i < parts.size(); ++i) {
            for (const char* simplified : {"Hans", "CN", "SG"})
                if (same(parts[i], simplified))
                    return QStringLiteral("chs");
            for (const char* traditional : {"Hant", "TW", "HK", "MO"})
                if (same(parts[i], traditional))
                    return QStringLiteral("cht");
        }
        return QString();
    }
    if (same(language, "pt")) // the territory comes last
        return parts.size() > 1 && same(parts.last(), "BR") ? QStringLiteral("ptb") : QStringLiteral("ptg");

    static const char* const catalogues[][2] = {
        {"cs", "csy"}, {"da", "dan"}, {"de", "ger"}, {"en", "enu"}, {"es", "spn"}, {"fr", "fre"}, {"hu", "hun"},
        {"it", "ita"}, {"ja", "jpn"}, {"ko", "krn"}, {"nb", "nor"}, {"nl", "nld"}, {"nn", "nor"}, {"no", "nor"},
        {"pl", "plk"}, {"ru", "rus"}, {"sv", "sve"}, {"th", "tha"}, {"tr", "trk"},
    };
    for (const auto& [code, catalogue] : catalogues)
        if (same(language, code))
            return QString::fromLatin1(catalogue);
    return QString();
}

QString expectedLanguage(const std::map<std::string, std::string>& set)
{
    const auto value = [&](const char* name) {
        const auto found = set.find(name);
        return found == set.end() ? QString() : QString::fromLocal8Bit(found->second.c_str());
    };
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.isEmpty())
            break;
    }
    const bool cLocale = locale.isEmpty() || locale == QLatin1String("C") || locale.startsWith(QLatin1String("C.")) ||
                         locale == QLatin1String("POSIX");
    if (!cLocale) {
        bool listed = false;
        for (const QString& entry : value("LANGUAGE").split(QLatin1Char(':'))) {
            if (entry.isEmpty())
                continue;
            listed = true;
            const QString catalogue = catalogueOf(entry);
            if (!catalogue.isEmpty())
                return catalogue;
        }
        if (listed)
            return QStringLiteral("enu");
    }
    const QString catalogue = catalogueOf(locale);
    return catalogue.isEmpty() ? QStringLiteral("enu") : catalogue;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> set;
    for (size_t begin = 0; begin < input.size();) {
        const size_t end = std::min(input.find('\n', begin), input.size());
        const std::string line = input.substr(begin, end - begin);
        begin = end + 1;
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string value = line.substr(equals + 1);
        for (const char* name : kVariables)
            if (line.compare(0, equals, name) == 0)
                set[name] = value.substr(0, value.find('\0'));
    }
    for (const char* name : kVariables) {
        const auto found = set.find(name);
        if (found == set.end())
            ::unsetenv(name);
        else
            ::setenv(name, found->second.c_str(), 1);
    }

    const QString chosen = DeskLocale::getInstance()->getDefaultLanguage();
    const QString expected = expectedLanguage(set);
    if (chosen != expected) {
        std::string environment;
        for (const auto& [name, value] : set)
            environment += " " + name + "=" + shown(value);
        oracleBroken("language " + chosen.toStdString() + ", expected " + expected.toStdString() + " for" +
                     environment);
    }
    return 0;
}
