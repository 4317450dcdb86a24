// The user's language as a three-letter catalogue code ("enu", "ger", "tha", ...).
#pragma once

#include <QProcessEnvironment>
#include <QString>

class DeskLocale {
public:
    static DeskLocale* getInstance();

    // The catalogue code of the user's language, read from the process environment.
    QString getDefaultLanguage() const;

    // The catalogue code for an environment, read as gettext reads it: the locale is the first
    // non-empty of LC_ALL, LC_MESSAGES and LANG; unless that is C or POSIX, a non-empty LANGUAGE
    // list decides (its first entry with a catalogue). "enu" for C, POSIX, nothing set, or no
    // language with a catalogue.
    static QString languageFor(const QProcessEnvironment& environment);

    // The catalogue code for one locale name such as "pt_BR.UTF-8" or "zh_Hant_TW"; empty
    // when no catalogue serves it.
    static QString catalogueFor(const QString& localeName);

private:
    DeskLocale() = default;
};
