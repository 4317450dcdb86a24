/*
 * Checks the start-up language path. DeskLocale picks a language code from the environment,
 * SetUpLanguage sets the application font for that code, and InstallCatalogue returns a translator
 * for it, or null when no catalogue exists. StrTable::LoadStr then answers in that language. Each
 * test keeps the returned translator in installed until TearDown drops it.
 */
#include "DeskLocale.h"
#include "LanguageSetup.h"
#include "StrTable.h"
#include "TestApplication.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

class LanguageSetupTest : public ::testing::Test {
protected:
    void SetUp() override { testApplication(); }
    // Each test starts in English: a translator that goes is removed from the application.
    void TearDown() override { installed.reset(); }
    std::unique_ptr<QTranslator> installed;
};

TEST_F(LanguageSetupTest, GermanLocaleInstallsTheGermanCatalogue)
{
    // These variables are cleared so that LANG is the only one of them left to choose the
    // language.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        qunsetenv(name);
    qputenv("LANG", "de_DE.UTF-8");
    const QString code = DeskLocale::getInstance()->getDefaultLanguage();
    ASSERT_EQ(code, QLatin1String("ger"));

    SetUpLanguage(code);
    installed = InstallCatalogue(code);
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(StrTable::LoadStr(807), QStringLiteral("%1 wird initialisiert..."));
    EXPECT_EQ(StrTable::LoadStr(45), QStringLiteral("%1 ist bereit."));
    EXPECT_EQ(StrTable::LoadStr(807).arg(StrTable::LoadStr(489)),
              QStringLiteral("Vendane Ridod Client wird initialisiert..."));
}

TEST_F(LanguageSetupTest, CodeWithoutCatalogueLeavesTheProgramInEnglish)
{
    // Codes are case-sensitive: "GER" has no catalogue, and an empty code is handled like an
    // unknown one.
    for (const char* code : {"xyz", "GER", ""}) {
        SetUpLanguage(QString::fromLatin1(code));
        installed = InstallCatalogue(QString::fromLatin1(code));
        EXPECT_EQ(installed, nullptr) << code;
        EXPECT_EQ(StrTable::LoadStr(807), QStringLiteral("%1 is initializing...")) << code;
        EXPECT_EQ(StrTable::LoadStr(489), QStringLiteral("Vendane Ridod Client")) << code;
    }
}

TEST_F(LanguageSetupTest, ApplicationFontIsNinePointArialOrMicrosoftSansSerifForThai)
{
    struct Case { const char* code; const char* family; };
    const Case cases[] = {
        {"tha", "Microsoft Sans Serif"}, {"THA", "Arial"}, {"Tha", "Arial"},
        {"ger", "Arial"}, {"enu", "Arial"}, {"xyz", "Arial"},
    };
    for (const Case& c : cases) {
        SetUpLanguage(QString::fromLatin1(c.code));
        const QFont font = QApplication::font();
        EXPECT_EQ(font.family(), QLatin1String(c.family)) << c.code;
        EXPECT_EQ(font.pointSize(), 9) << c.code;
        EXPECT_EQ(font.weight(), QFont::Normal) << c.code;
        EXPECT_FALSE(font.italic()) << c.code;
    }
}

// The families must resolve to installed faces that have the glyphs, not to empty boxes.
TEST_F(LanguageSetupTest, ApplicationFontDrawsLatinAndThaiWithRealGlyphs)
{
    // QFontInfo reports the face actually resolved, so this checks that the Arial family used for
    // English maps to an installed Liberation Sans.
    EXPECT_EQ(QFontInfo(QFont(ApplicationFontFamily(QStringLiteral("enu")), 9)).family(),
              QStringLiteral("Liberation Sans"));

    const QString text = QStringLiteral("Vendane Ridod Client ") + QString::fromUtf8("พร้อมใช้งานแล้ว");
    QTextLayout layout(text, QFont(ApplicationFontFamily(QStringLiteral("tha")), 9));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            // Glyph index 0 is a font's missing-glyph box, so any zero means a character fell to a
            // face that lacks it.
            EXPECT_NE(index, 0u) << "missing glyph in " << run.rawFont().familyName().toStdString();
            ++glyphs;
        }
    }
    // The Latin prefix "Vendane Ridod Client " is 21 characters, so more than 21 glyphs means the
    // Thai part produced at least one.
    EXPECT_GT(glyphs, 21) << "the Thai part was not laid out";
}

} // namespace
