/*
 * Checks the string table: ktab holds each row's key and stab its English text. LookupStrID maps a
 * key to its row, ignoring case, and LoadStr returns the text through the installed translators in
 * context "global", turning the escapes \n and \t into line breaks and tabs. OneMessageTranslator
 * answers a single chosen text, so the escape handling can be driven with chosen translations.
 */
#include "StrTable.h"
#include "TestApplication.h"

#include <QCoreApplication>
#include <QSet>
#include <QTranslator>

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Answers one source text with a fixed translation, as a catalogue would.
class OneMessageTranslator : public QTranslator {
public:
    // Keeps the pointer, not a copy, so sourceText must outlive the translator; the tests pass a
    // stab entry.
    OneMessageTranslator(const char* sourceText, QString translated)
        : source(sourceText), translation(std::move(translated)) {}
    // QCoreApplication::installTranslator reports false for a translator that says it is empty,
    // and the escape test asserts that the install succeeds.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (std::strcmp(context, "global") == 0 && std::strcmp(sourceText, source) == 0)
            return translation;
        // A null answer lets the lookup go on to other translators or fall back to the English
        // source text.
        return QString();
    }

private:
    const char* source;
    QString translation;
};

class StrTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testApplication();
        StrTable::InitStrTable();
    }
};

TEST_F(StrTableTest, ShownRowsCarryTheirKeysAndEnglishTexts)
{
    struct Row { int id; const char* key; const char* text; };
    const Row rows[] = {
        {45, "desc_mhvn_env_preparation_done_ridod", "%1 is ready."},
        {489, "app_name_ridod_client", "Vendane Ridod Client"},
        {807, "desc_mhvn_env_preparing_ridod", "%1 is initializing..."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_STREQ(StrTable::ktab[row.id], row.key);
        EXPECT_STREQ(StrTable::stab[row.id], row.text);
        EXPECT_EQ(StrTable::LoadStr(row.id), QString::fromUtf8(row.text));
    }
    EXPECT_EQ(StrTable::LoadStr(807).arg(StrTable::LoadStr(489)),
              QStringLiteral("Vendane Ridod Client is initializing..."));
}

TEST_F(StrTableTest, EveryRowIsFilledWithDistinctKeysAndSharedTexts)
{
    QSet<QByteArray> keys;
    QSet<QByteArray> texts;
    for (int id = 0; id < StrTable::NUM_STRING_IDS; ++id) {
        ASSERT_NE(StrTable::ktab[id], nullptr) << id;
        ASSERT_NE(StrTable::stab[id], nullptr) << id;
        ASSERT_GT(std::strlen(StrTable::stab[id]), 0u) << id;
        keys.insert(QByteArray(StrTable::ktab[id]).toLower());
        texts.insert(QByteArray(StrTable::stab[id]));
    }
    // LookupStrID ignores case, so two keys that differ only in case would leave one row
    // unreachable.
    EXPECT_EQ(keys.size(), StrTable::NUM_STRING_IDS) << "keys must differ also when case is ignored";
    // Rows may share a text; 952 is the number of distinct texts, and each catalogue must hold
    // that many messages.
    EXPECT_EQ(texts.size(), 952);
}

TEST_F(StrTableTest, LookupIgnoresCaseAndAnswersMinusOneForUnknownKeys)
{
    struct Case { const char* key; int id; };
    const Case cases[] = {
        {"app_name_ridod_client", 489},
        {"APP_NAME_RIDOD_CLIENT", 489},
        {"msi_button_retry", 0},
        {"nsis_misthaven_installed_current", 215},
        {"err_zqmdisable_short", 1081},
        {"app_name_ridod_clien", -1},
        {"no_such_key", -1},
        {"", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StrTable::LookupStrID(QString::fromLatin1(c.key)), c.id) << c.key;
}

TEST_F(StrTableTest, EscapesInTheTranslatedTextBecomeLineBreaksAndTabs)
{
    struct Case { const char* translation; const char* shown; };
    const Case cases[] = {
        {"Zeile eins\\nZeile zwei", "Zeile eins\nZeile zwei"},
        {"a\\tb\\n\\tc", "a\tb\n\tc"},
        {"kein \\N und kein \\T", "kein \\N und kein \\T"},
        {"\\\\n", "\\\n"},
    };
    for (const Case& c : cases) {
        OneMessageTranslator translator(StrTable::stab[489], QString::fromUtf8(c.translation));
        ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        EXPECT_EQ(StrTable::LoadStr(489), QString::fromUtf8(c.shown)) << c.translation;
        // Removed before the next case, so each translation is the only one consulted; removing it
        // also lets the check after the loop see English again.
        QCoreApplication::removeTranslator(&translator);
    }
    EXPECT_EQ(StrTable::LoadStr(489), QStringLiteral("Vendane Ridod Client"));

    // English texts carry the same escapes.
    const int id = StrTable::LookupStrID(QStringLiteral("NSIS_NOT_ADMIN_CONFIRM"));
    ASSERT_GE(id, 0);
    // Confirms the English source really holds the two-character escape, so the checks below test
    // the conversion rather than a text without one.
    ASSERT_NE(std::strstr(StrTable::stab[id], "\\n"), nullptr);
    const QString shown = StrTable::LoadStr(id);
    EXPECT_EQ(shown.count(QLatin1Char('\n')), 1);
    EXPECT_FALSE(shown.contains(QLatin1Char('\\')));
}

} // namespace
