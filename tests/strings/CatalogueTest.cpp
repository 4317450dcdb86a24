/*
 * Checks the compiled translation catalogues bundled as Qt resources against the string table.
 * Each language in kCatalogues runs through the parameterised CatalogueTest suite, which loads its
 * .qm with QTranslator under the context "global" and also walks the raw file's sections. The
 * expected texts come from StrTable::stab, so InitStrTable must run before any lookup;
 * SetUpTestSuite and distinctTexts both call it. Plain tests then check the bundle as a whole, the
 * English catalogue row by row, and the .ts sources under VR_TRANSLATIONS_DIR. Tab-separated
 * tables beside those sources list, per language, the texts that may stay untranslated and the
 * glossary terms.
 */
#include "StrTable.h"
#include "TestApplication.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QResource>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// One bundled language: code names the resource :/<code>.qm, and compressed says whether the
// bundle must store that file zlib-compressed or as is.
struct Catalogue {
    const char* code;
    bool compressed;
};

// The bundle test demands exactly these twenty-one .qm files at the resource root, and each code
// also becomes the test-name suffix given by INSTANTIATE_TEST_SUITE_P.
const Catalogue kCatalogues[] = {
    {"chs", false}, {"cht", false}, {"csy", true}, {"dan", true}, {"enu", true}, {"fre", true},
    {"ger", true},  {"hun", true},  {"ita", true}, {"jpn", false}, {"krn", false}, {"nld", true},
    {"nor", true},  {"plk", true},  {"ptb", true}, {"ptg", true}, {"rus", true}, {"spn", true},
    {"sve", true},  {"tha", true},  {"trk", true},
};

// For example "ger" gives ":/ger.qm".
QString resourceName(const char* code) { return QStringLiteral(":/%1.qm").arg(QLatin1String(code)); }

class CatalogueTest : public ::testing::TestWithParam<Catalogue> {
protected:
    // Runs once, before any test of the suite: the application registers the catalogue bundle, and
    // the table must be filled before stab is read.
    static void SetUpTestSuite()
    {
        testApplication();
        StrTable::InitStrTable();
    }
};

TEST_P(CatalogueTest, IsBundledAndTranslatesTheShownTexts)
{
    const Catalogue& catalogue = GetParam();
    const QResource resource(resourceName(catalogue.code));
    ASSERT_TRUE(resource.isValid());
    EXPECT_EQ(resource.compressionAlgorithm(),
              catalogue.compressed ? QResource::ZlibCompression : QResource::NoCompression);

    QTranslator translator;
    ASSERT_TRUE(translator.load(resourceName(catalogue.code), QString(), QString(), QString()));
    // English is the source language, so its catalogue must give each text back unchanged, while
    // every other language must change it.
    const bool english = qstrcmp(catalogue.code, "enu") == 0;

    EXPECT_EQ(translator.translate("global", StrTable::stab[489]), QStringLiteral("Vendane Ridod Client"));
    for (int id : {45, 807}) {
        const QString source = QString::fromUtf8(StrTable::stab[id]);
        const QString translated = translator.translate("global", StrTable::stab[id]);
        SCOPED_TRACE(translated.toStdString());
        // Rows 45 and 807 take the product name as %1, and the language setup test formats 807
        // with row 489. A translation that drops it, repeats it or adds a second placeholder would
        // show a wrong name.
        EXPECT_EQ(translated.count(QStringLiteral("%1")), 1) << "the product name must appear once";
        EXPECT_FALSE(translated.contains(QStringLiteral("%2")));
        if (english)
            EXPECT_EQ(translated, source);
        else
            EXPECT_NE(translated, source);
    }
}

// A catalogue holds only the hash and message sections: no language or plural rules.
TEST_P(CatalogueTest, HoldsOnlyHashAndMessageSections)
{
    QFile file(resourceName(GetParam().code));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    // A .qm file starts with a 16-byte magic; after it, each section is one tag byte, a four-byte
    // big-endian length and that many bytes of body.
    const int magicSize = 16;
    ASSERT_GT(data.size(), magicSize);
    QList<int> tags;
    for (int at = magicSize; at + 5 <= data.size();) {
        tags << quint8(data.at(at));
        // Skips the 5-byte header plus the body: a section at 16 with length 800 puts the next tag
        // at 821. The loop stops when fewer than 5 bytes are left, so a trailing fragment is never
        // read as a tag.
        at += 5 + int(qFromBigEndian<quint32>(data.constData() + at + 1));
    }
    // Order counts too: the hash section (0x42, as messageCount reads it) must come first and the
    // other section last, with nothing between them or after.
    EXPECT_EQ(tags, (QList<int>{0x42, 0x69}));
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, CatalogueTest, ::testing::ValuesIn(kCatalogues),
                         [](const ::testing::TestParamInfo<Catalogue>& tested) {
                             // Names each instance by its code, e.g.
                             // AllLanguages/CatalogueTest.HoldsOnlyHashAndMessageSections/ger.
                             return std::string(tested.param.code);
                         });

// ---------------------------------------------------------------------------------------------
// Every catalogue complete, as the program loads it, and every translation true to its source.

QStringList distinctTexts()
{
    StrTable::InitStrTable();
    QStringList texts;
    QSet<QString> seen;
    // Several ids can share one English text, and the catalogue holds one message per text, so
    // duplicates are dropped while the first-seen order is kept.
    for (int id = 0; id < StrTable::NUM_STRING_IDS; ++id) {
        const QString text = QString::fromUtf8(StrTable::stab[id]);
        if (!seen.contains(text)) {
            seen << text;
            texts << text;
        }
    }
    return texts;
}

// Tab-separated lines of a file beside the sources; "#" starts a comment line.
QList<QStringList> readTable(const QString& name)
{
    QList<QStringList> rows;
    // A missing or unreadable file gives an empty list; each caller decides whether that is
    // allowed (no exceptions for a language) or fatal (the glossary needs 10 rows).
    QFile file(QStringLiteral(VR_TRANSLATIONS_DIR "/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Blank lines are skipped, which also drops the empty piece after a final newline; a line
        // with no tab becomes a one-field row.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            rows << line.split(QLatin1Char('\t'));
    }
    return rows;
}

// What a translation must keep of its source: placeholders, HTML tags, installer properties,
// the backslash escapes and the product names, each as often.
QStringList markup(const QString& text)
{
    // Matches %1 to %9, any tag such as <b> or </a>, a bracketed word such as [ProductName], and
    // the two-character escapes \n and \t as written. Example: "%1 is ready." gives ["%1",
    // "MistHaven x0", "Vendane Ridod x0"] after sorting.
    static const QRegularExpression kinds(QStringLiteral(R"(%[1-9]|<[^>]+>|\[[A-Za-z]+\]|\\[nt])"));
    QStringList found;
    for (auto it = kinds.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    // Product names are counted rather than matched, so a translation that drops or doubles one
    // gives a different entry.
    for (const char* name : {"Vendane Ridod", "MistHaven"})
        found << QStringLiteral("%1 x%2").arg(QLatin1String(name)).arg(text.count(QLatin1String(name)));
    // Sorted so that only the multiset is compared: a translation may move placeholders and tags,
    // but may not lose, add or change any.
    found.sort();
    return found;
}

// The number of messages in a compiled catalogue: its hash section holds 8 bytes per message.
int messageCount(const QByteArray& qm)
{
    const int magicSize = 16;
    // Walks the same section layout as HoldsOnlyHashAndMessageSections; a file without a 0x42
    // section counts 0. For example, a length of 7616 gives 952 messages.
    for (int at = magicSize; at + 5 <= qm.size();) {
        const quint32 length = qFromBigEndian<quint32>(qm.constData() + at + 1);
        if (quint8(qm.at(at)) == 0x42)
            return int(length / 8);
        at += 5 + int(length);
    }
    return 0;
}

TEST_P(CatalogueTest, HoldsOneTranslationForEveryTextOfTheTable)
{
    const QStringList texts = distinctTexts();
    QFile file(resourceName(GetParam().code));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Extra messages and missing ones both change the count, so the catalogue must hold exactly
    // one message per distinct text.
    EXPECT_EQ(texts.size(), messageCount(file.readAll()));

    QTranslator translator;
    ASSERT_TRUE(translator.load(resourceName(GetParam().code), QString(), QString(), QString()));
    const QString code = QLatin1String(GetParam().code);
    QSet<QString> allowedSame;
    // Column 0 of same/<code>.tsv lists English texts this language may keep unchanged; without
    // the file the set stays empty.
    for (const QStringList& row : readTable(QStringLiteral("same/%1.tsv").arg(code)))
        allowedSame << row.value(0);
    for (const QString& source : texts) {
        const QString translated = translator.translate("global", source.toUtf8().constData());
        SCOPED_TRACE(source.toStdString());
        // QTranslator answers an empty string when it holds no message for the source, so this
        // catches texts missing from the catalogue.
        ASSERT_FALSE(translated.isEmpty()) << "no translation";
        EXPECT_EQ(markup(source), markup(translated)) << translated.toStdString();
        if (code != QLatin1String("enu") && translated == source) {
            EXPECT_TRUE(allowedSame.contains(source)) << "left in English without a reason listed";
        }
    }
}

// Each glossary term is translated the same way wherever the English uses it.
TEST_P(CatalogueTest, FollowsItsGlossary)
{
    const QString code = QLatin1String(GetParam().code);
    if (code == QLatin1String("enu"))
        GTEST_SKIP() << "the English texts are the source";
    const QList<QStringList> glossary = readTable(QStringLiteral("glossary/%1.tsv").arg(code));
    ASSERT_GE(glossary.size(), 10) << "no glossary for " << GetParam().code;
    QTranslator translator;
    ASSERT_TRUE(translator.load(resourceName(GetParam().code), QString(), QString(), QString()));
    const auto options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption;
    const QStringList texts = distinctTexts();
    for (const QStringList& row : glossary) {
        ASSERT_GE(row.size(), 2) << row.join(QLatin1Char('|')).toStdString();
        const QRegularExpression used(
            QStringLiteral(R"(\b%1(?:s|es)?\b)").arg(QRegularExpression::escape(row.at(0))), options);
        // Column 2, when given, is a regular expression for the expected translation, which allows
        // inflected forms; otherwise column 1 is matched literally, also ignoring case.
        const QString pattern = row.value(2).isEmpty() ? QRegularExpression::escape(row.at(1)) : row.at(2);
        const QRegularExpression expected(pattern, options);
        ASSERT_TRUE(expected.isValid()) << pattern.toStdString();
        // Only texts whose English uses the term are checked; the translation must contain the
        // expected form somewhere, not in any particular position.
        for (const QString& source : texts) {
            if (!used.match(source).hasMatch())
                continue;
            const QString translated = translator.translate("global", source.toUtf8().constData());
            EXPECT_TRUE(expected.match(translated).hasMatch())
                << row.at(0).toStdString() << ": " << source.toStdString() << " -> " << translated.toStdString();
        }
    }
}

TEST(CatalogueBundleTest, HoldsTheTwentyOneCataloguesAtItsRoot)
{
    testApplication();
    QSet<QString> expected;
    for (const Catalogue& catalogue : kCatalogues)
        expected << QLatin1String(catalogue.code) + QStringLiteral(".qm");
    const QStringList found = QDir(QStringLiteral(":/")).entryList(QStringList{QStringLiteral("*.qm")});
    // Set equality fails on an extra .qm at the root as well as on a missing one.
    EXPECT_EQ(QSet<QString>(found.begin(), found.end()), expected);
}

TEST(CatalogueBundleTest, EnglishTranslatesEveryRowToItsOwnText)
{
    testApplication();
    StrTable::InitStrTable();
    QTranslator translator;
    ASSERT_TRUE(translator.load(resourceName("enu"), QString(), QString(), QString()));
    for (int id = 0; id < StrTable::NUM_STRING_IDS; ++id)
        ASSERT_EQ(translator.translate("global", StrTable::stab[id]), QString::fromUtf8(StrTable::stab[id])) << id;
}

// The sources must follow the table: one message per distinct English text, context "global".
TEST(CatalogueSourceTest, EverySourceHoldsOneMessagePerDistinctText)
{
    StrTable::InitStrTable();
    QSet<QString> texts;
    for (int id = 0; id < StrTable::NUM_STRING_IDS; ++id)
        texts << QString::fromUtf8(StrTable::stab[id]);

    for (const Catalogue& catalogue : kCatalogues) {
        SCOPED_TRACE(catalogue.code);
        QFile file(QStringLiteral(VR_TRANSLATIONS_DIR "/%1.ts").arg(QLatin1String(catalogue.code)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&file);
        QStringList sources;
        QStringList contexts;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            // Every <name> element is taken as a context name, so a .ts file must hold exactly
            // one, and it must be "global".
            if (xml.name() == QLatin1String("name"))
                contexts << xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                sources << xml.readElementText();
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(contexts, QStringList{QStringLiteral("global")});
        // The size check catches a text listed twice, which the set comparison below would not.
        EXPECT_EQ(sources.size(), texts.size());
        EXPECT_EQ(QSet<QString>(sources.begin(), sources.end()), texts);
    }
}

} // namespace
