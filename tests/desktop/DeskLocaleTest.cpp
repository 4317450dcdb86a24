/*
 * Checks how a process environment becomes a three-letter catalogue code, picked the way gettext
 * picks a language. LANGUAGE comes first, entry by entry, unless the locale is C or unset. Then
 * the first non-empty of LC_ALL, LC_MESSAGES and LANG decides, with English (enu) when nothing
 * matches a catalogue. A second test runs the same choice against the process's real environment
 * through the DeskLocale singleton.
 */
#include "DeskLocale.h"

#include <gtest/gtest.h>

namespace {

// A null field leaves that variable out of the environment; an empty string sets it to empty.
struct LocaleCase {
    const char* language; // LANGUAGE
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* code;
};

QProcessEnvironment environmentOf(const LocaleCase& c)
{
    // Starts empty rather than from the system environment, so only the case's own variables are
    // seen.
    QProcessEnvironment env;
    const std::pair<const char*, const char*> values[] = {
        {"LANGUAGE", c.language}, {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
    for (const auto& [name, value] : values) {
        if (value)
            env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    }
    return env;
}

TEST(DeskLocaleTest, CodeFollowsTheEnvironmentAsGettextReadsIt)
{
    const char* no = nullptr;
    // Traces: zh_Hant_TW gives cht because the script outranks the region. eo:pt_BR:fr skips eo,
    // which has no catalogue, and gives ptb. LANGUAGE=de with LANG unset gives enu because an
    // unset locale counts as C. sv beats LC_ALL=it_IT since LANGUAGE comes first.
    const LocaleCase cases[] = {
        // Each language through LANG.
        {no, no, no, "zh_CN.UTF-8", "chs"}, {no, no, no, "zh_SG", "chs"},
        {no, no, no, "zh_Hans", "chs"}, {no, no, no, "zh_TW.UTF-8", "cht"},
        {no, no, no, "zh_HK", "cht"}, {no, no, no, "zh_MO", "cht"},
        {no, no, no, "zh_Hant_TW", "cht"}, {no, no, no, "zh_Hans_HK", "chs"},
        {no, no, no, "cs_CZ.UTF-8", "csy"}, {no, no, no, "da_DK", "dan"},
        {no, no, no, "en_US.UTF-8", "enu"}, {no, no, no, "en_GB", "enu"},
        {no, no, no, "fr_CA.UTF-8", "fre"}, {no, no, no, "de_DE.UTF-8", "ger"},
        {no, no, no, "de_AT@euro", "ger"}, {no, no, no, "hu_HU", "hun"},
        {no, no, no, "it_IT", "ita"}, {no, no, no, "ja_JP.UTF-8", "jpn"},
        {no, no, no, "ko_KR.UTF-8", "krn"}, {no, no, no, "nl_BE", "nld"},
        {no, no, no, "nb_NO.UTF-8", "nor"}, {no, no, no, "nn_NO", "nor"}, {no, no, no, "no_NO", "nor"},
        {no, no, no, "pl_PL", "plk"}, {no, no, no, "pt_BR.UTF-8", "ptb"},
        {no, no, no, "pt_PT.UTF-8", "ptg"}, {no, no, no, "pt", "ptg"},
        {no, no, no, "ru_RU.UTF-8", "rus"}, {no, no, no, "es_MX", "spn"},
        {no, no, no, "sv_SE", "sve"}, {no, no, no, "th_TH.UTF-8", "tha"},
        {no, no, no, "tr_TR", "trk"},
        // English when nothing, the C locale or a language without a catalogue is set.
        {no, no, no, no, "enu"}, {no, no, no, "C", "enu"}, {no, no, no, "C.UTF-8", "enu"},
        {no, no, no, "POSIX", "enu"}, {no, no, no, "eo", "enu"}, {no, no, no, "zh", "enu"},
        {no, no, no, "", "enu"},
        // LC_ALL before LC_MESSAGES before LANG; empty values count as unset.
        {no, "fr_FR.UTF-8", "de_DE", "ja_JP", "fre"}, {no, "", "de_DE", "ja_JP", "ger"},
        {no, no, "", "ja_JP", "jpn"}, {no, "C", no, "de_DE", "enu"},
        // LANGUAGE first, entry by entry, but never over the C locale.
        {"de:fr", no, no, "en_US.UTF-8", "ger"}, {"eo:pt_BR:fr", no, no, "en_US", "ptb"},
        {"eo", no, no, "de_DE.UTF-8", "enu"}, {"", no, no, "de_DE.UTF-8", "ger"},
        {"de", no, no, "C", "enu"}, {"de", no, no, no, "enu"}, {"sv", "it_IT", no, no, "sve"},
    };
    for (const LocaleCase& c : cases) {
        EXPECT_EQ(DeskLocale::languageFor(environmentOf(c)), QLatin1String(c.code))
            << "LANGUAGE=" << (c.language ? c.language : "-") << " LC_ALL=" << (c.lcAll ? c.lcAll : "-")
            << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "-") << " LANG=" << (c.lang ? c.lang : "-");
    }
}

TEST(DeskLocaleTest, DefaultLanguageReadsTheProcessEnvironment)
{
    // Only LANG is left to decide; these changes stay in the process for any later test in the
    // same program.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    qputenv("LANG", "th_TH.UTF-8");
    // The expected language changes between calls as LANG changes, so getDefaultLanguage must read
    // the environment on each call rather than once.
    EXPECT_EQ(DeskLocale::getInstance()->getDefaultLanguage(), QLatin1String("tha"));
    qputenv("LANG", "C");
    EXPECT_EQ(DeskLocale::getInstance()->getDefaultLanguage(), QLatin1String("enu"));
    EXPECT_EQ(DeskLocale::getInstance(), DeskLocale::getInstance());
}

} // namespace
