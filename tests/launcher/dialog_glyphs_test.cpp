// The progress dialog's label in every language the program carries, drawn with the fonts that
// Qt actually picks on this machine (the application font and fontconfig's fallbacks): no
// character may come out as an empty box. A picture of each label is kept as an artifact.
#include "launcher.h"

#include "LanguageSetup.h"
#include "StrTable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QTranslator>

#include <memory>
#include <string>

// The catalogue bundle, registered as the program registers it at start (outside any namespace:
// the macro declares the bundle's initialiser where it stands).
static void registerCatalogues()
{
    Q_INIT_RESOURCE(texts);
}

namespace {

enum Row { kReadyText = 45, kClientName = 489, kInitializingText = 807 };

// Every catalogue of the resource bundle, by its code.
const char* const kLanguages[] = {"enu", "chs", "cht", "csy", "dan", "fre", "ger", "hun", "ita", "jpn", "krn",
                                  "nld", "nor", "plk", "ptb", "ptg", "rus", "spn", "sve", "tha", "trk"};

struct Layout {
    int glyphs = 0;
    int missing = 0;         // glyphs drawn as the empty box (index 0)
    QList<QRawFont> faces;   // every face the text was laid out in
    QStringList faceNames() const
    {
        QStringList names;
        for (const QRawFont& face : faces)
            names << face.familyName();
        return names;
    }
    // The characters that none of the faces has, to name in a failure.
    QString uncovered(const QString& text) const
    {
        QString result;
        for (const QChar ch : text) {
            bool covered = ch.isSpace();
            for (const QRawFont& face : faces)
                covered |= face.supportsCharacter(ch);
            if (!covered)
                result += ch;
        }
        return result;
    }
};

// Lays the text out as the label does, in the faces Qt picks for it.
Layout layOut(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Layout result;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        result.faces << run.rawFont();
        for (quint32 index : run.glyphIndexes()) {
            ++result.glyphs;
            result.missing += index == 0 ? 1 : 0;
        }
    }
    return result;
}

class DialogGlyphs : public ::testing::TestWithParam<const char*> {
protected:
    static void SetUpTestSuite() { registerCatalogues(); }

    void SetUp() override
    {
        SetUpLanguage(QString::fromLatin1(GetParam()));
        translator = InstallCatalogue(QString::fromLatin1(GetParam()));
    }
    void TearDown() override { translator.reset(); } // a translator that goes is removed

    std::unique_ptr<QTranslator> translator;
};

TEST_P(DialogGlyphs, LabelHasAGlyphForEveryCharacter)
{
    const QString code = QString::fromLatin1(GetParam());
    ASSERT_TRUE(code == "enu" || translator) << "no catalogue for " << GetParam();
    ProcessingProgressDialog dialog;
    QLabel* label = dialog.findChild<QLabel*>();
    ASSERT_NE(nullptr, label);
    const QString artifacts = QStringLiteral(VR_ARTIFACT_DIR "/dialog-glyphs");
    QDir().mkpath(artifacts);

    for (int row : {kInitializingText, kReadyText}) {
        const QString text = StrTable::LoadStr(row).arg(StrTable::LoadStr(kClientName));
        dialog.setLabelText(text);
        dialog.grab().save(QStringLiteral("%1/%2-%3.png").arg(artifacts, code).arg(row));

        const Layout layout = layOut(label->text(), label->font());
        EXPECT_EQ(0, layout.missing) << GetParam() << " row " << row << ": no glyph for '"
                                     << layout.uncovered(label->text()).toStdString() << "' in "
                                     << layout.faceNames().join(", ").toStdString() << " (text '"
                                     << text.toStdString() << "')";
        EXPECT_GE(layout.glyphs, text.size() / 2) << GetParam() << " row " << row << ": the text was not laid out";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, DialogGlyphs, ::testing::ValuesIn(kLanguages),
                         [](const auto& tested) { return std::string(tested.param); });

// The table above covers the bundle: a catalogue added later is checked too.
TEST(DialogGlyphLanguages, AreTheCataloguesOfTheBundle)
{
    registerCatalogues();
    QStringList bundled = QDir(QStringLiteral(":/")).entryList({QStringLiteral("*.qm")});
    bundled.replaceInStrings(QStringLiteral(".qm"), QString());
    bundled.sort();
    QStringList tested;
    for (const char* code : kLanguages)
        tested << QString::fromLatin1(code);
    tested.sort();
    EXPECT_EQ(bundled.join(' ').toStdString(), tested.join(' ').toStdString());
}

// The label's text really is the language's: a catalogue that failed to load would pass the
// glyph check in English.
TEST(DialogGlyphLanguages, LabelsOfTheCjkAndThaiCataloguesAreInTheirScripts)
{
    struct Case {
        const char* code;
        QChar::Script script;
    };
    const Case cases[] = {{"chs", QChar::Script_Han}, {"cht", QChar::Script_Han}, {"jpn", QChar::Script_Hiragana},
                          {"krn", QChar::Script_Hangul}, {"tha", QChar::Script_Thai}};
    registerCatalogues();
    for (const Case& c : cases) {
        SetUpLanguage(QString::fromLatin1(c.code));
        const std::unique_ptr<QTranslator> translator = InstallCatalogue(QString::fromLatin1(c.code));
        ASSERT_TRUE(translator) << c.code;
        for (int row : {kInitializingText, kReadyText}) {
            const QString text = StrTable::LoadStr(row);
            bool inScript = false;
            for (const QChar ch : text)
                inScript |= ch.script() == c.script;
            EXPECT_TRUE(inScript) << c.code << " row " << row << ": '" << text.toStdString() << "'";
        }
    }
}

} // namespace
