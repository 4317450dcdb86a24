/*
 * Checks two things. Scaling a style sheet multiplies each pixel length and leaves other units,
 * file names in url() and selector names untouched. The shared DPIinfo factor starts as the
 * primary screen's logical DPI over 96, follows setDPI, and returns to the screen's value after
 * resetDPI.
 */
#include "DPIinfo.h"

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

namespace {

TEST(DPIinfoTest, ScalesEveryPixelLengthAndNothingElse)
{
    struct Case { const char* sheet; double factor; const char* scaled; };
    // Rounding expected here: 1px at 1.5 gives 1.5 and becomes 2px, 10px at 1.25 gives 12.5 and
    // becomes 13px, and 3px at 1.25 gives 3.75 and becomes 4px; an upper-case PX comes back
    // lower-case.
    const Case cases[] = {
        {"QProgressBar { height: 16px; border: 1px solid #aaa; }", 1.0,
         "QProgressBar { height: 16px; border: 1px solid #aaa; }"},
        {"QProgressBar { height: 16px; border: 1px solid #aaa; }", 1.5,
         "QProgressBar { height: 24px; border: 2px solid #aaa; }"},
        {"QLabel { margin: 4px 10px 0px 3px; }", 1.25, "QLabel { margin: 5px 13px 0px 4px; }"},
        {"padding: 2.5px; left: -8px; width: 12PX;", 2.0, "padding: 5px; left: -16px; width: 24px;"},
        {"font: 9pt; width: 50%; image: url(:/img/ico_72px.png); x: 1.5em;", 2.0,
         "font: 9pt; width: 50%; image: url(:/img/ico_72px.png); x: 1.5em;"},
        {"#box16px { min-width: 400px }", 1.25, "#box16px { min-width: 500px }"},
        {"", 1.5, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DPIinfo::scaleStyleSheet(QString::fromLatin1(c.sheet), c.factor),
                  QLatin1String(c.scaled))
            << c.sheet << " at " << c.factor;
    }
}

TEST(DPIinfoTest, FactorComesFromThePrimaryScreenUnlessOverridden)
{
    // Static because QApplication keeps a reference to argc and to the argv array, which must
    // outlive it.
    static int argc = 1;
    static char name[] = "desktop_test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    DPIinfo* dpi = DPIinfo::getInstance();
    ASSERT_EQ(dpi, DPIinfo::getInstance());

    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_DOUBLE_EQ(dpi->getDPI(), QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0);

    dpi->setDPI(1.5);
    EXPECT_DOUBLE_EQ(dpi->getDPI(), 1.5);
    EXPECT_EQ(dpi->getScaledStyleSheet(QStringLiteral("min-width: 400px;")), QLatin1String("min-width: 600px;"));
    dpi->setDPI(1.25);
    // 1.25 is exact in binary, so 1.25 × 400 is exactly 500 and the int conversion cannot truncate
    // to 499.
    EXPECT_EQ(int(dpi->getDPI() * 400.0), 500);

    dpi->resetDPI();
    EXPECT_DOUBLE_EQ(dpi->getDPI(), QGuiApplication::primaryScreen()->logicalDotsPerInch() / 96.0);
}

} // namespace
