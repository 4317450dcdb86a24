#include "StrTable.h"
#include "TestApplication.h"

#include <QDir>
#include <QFile>
#include <QResource>
#include <QSet>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

struct Catalogue {
    const char* code;
    bool compressed;
};

const Catalogue kCatalogues[] = {
    {"chs", false}, {"cht", false}, {"csy", true}, {"dan", true}, {"enu", true}, {"fre", true},
    {"ger", true},  {"hun", true},  {"ita", true}, {"jpn", false}, {"krn", false}, {"nld", true},
    {"nor", true},  {"plk", true},  {"ptb", true}, {"ptg", true}, {"rus", true}, {"spn", true},
    {"sve", true},  {"tha", true},  {"trk", true},
};

QString resourceName(const char* code) { return QStringLiteral(":/%1.qm").arg(QLatin1String(code)); }

class CatalogueTest : public ::testing::TestWithParam<Catalogue> {
protected:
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
    const bool english = qstrcmp(catalogue.code, "enu") == 0;

    EXPECT_EQ(translator.translate("global", StrTable::stab[489]), QStringLiteral("Vendane Ridod Client"));
    for (int id : {45, 807}) {
        const QString source = QString::fromUtf8(StrTable::stab[id]);
        const QString translated = translator.translate("global", StrTable::stab[id]);
        SCOPED_TRACE(translated.toStdString());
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
    const int magicSize = 16;
    ASSERT_GT(data.size(), magicSize);
    QList<int> tags;
    for (int at = magicSize; at + 5 <= data.size();) {
        tags << quint8(data.at(at));
        at += 5 + int(qFromBigEndian<quint32>(data.constData() + at + 1));
    }
    EXPECT_EQ(tags, (QList<int>{0x42, 0x69}));
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, CatalogueTest, ::testing::ValuesIn(kCatalogues),
                         [](const ::testing::TestParamInfo<Catalogue>& info) {
                             return std::string(info.param.code);
                         });

TEST(CatalogueBundleTest, HoldsTheTwentyOneCataloguesAtItsRoot)
{
    testApplication();
    QSet<QString> expected;
    for (const Catalogue& catalogue : kCatalogues)
        expected << QLatin1String(catalogue.code) + QStringLiteral(".qm");
    const QStringList found = QDir(QStringLiteral(":/")).entryList(QStringList{QStringLiteral("*.qm")});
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
            if (xml.name() == QLatin1String("name"))
                contexts << xml.readElementText();
            else if (xml.name() == QLatin1String("source"))
                sources << xml.readElementText();
        }
        ASSERT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        EXPECT_EQ(contexts, QStringList{QStringLiteral("global")});
        EXPECT_EQ(sources.size(), texts.size());
        EXPECT_EQ(QSet<QString>(sources.begin(), sources.end()), texts);
    }
}

} // namespace
