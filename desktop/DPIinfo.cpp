/*
 * Gives the scale factor, the primary screen's logical DPI over 96 unless an override is set, and
 * rewrites style sheets by multiplying each pixel length by it. getScaledStyleSheet reads the
 * factor once per call and passes it to the static rule, which copies the text between matches
 * unchanged.
 */
#include "DPIinfo.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

#include <cmath>

namespace {
constexpr double kStandardDpi = 96.0;
}

DPIinfo* DPIinfo::getInstance()
{
    static DPIinfo instance;
    return &instance;
}

double DPIinfo::getDPI() const
{
    if (overrideFactor)
        return *overrideFactor;
    // Without a QGuiApplication no screen can be asked, so the factor falls back to 1.0.
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    if (!screen || screen->logicalDotsPerInch() <= 0)
        return 1.0;
    return screen->logicalDotsPerInch() / kStandardDpi;
}

QString DPIinfo::getScaledStyleSheet(QString sheet) const
{
    return scaleStyleSheet(sheet, getDPI());
}

QString DPIinfo::scaleStyleSheet(const QString& sheet, double factor)
{
    // A number directly followed by the unit "px", not part of a longer name or number.
    static const QRegularExpression length(QStringLiteral(R"((?<![\w.])(\d+(?:\.\d+)?|\.\d+)px\b)"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString scaled;
    int copied = 0;
    QRegularExpressionMatchIterator it = length.globalMatch(sheet);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // "1.5px" at factor 1.5 gives 2.25, written "2px"; "10px" at 1.25 gives 12.5, which lround
        // rounds away from zero to "13px".
        const double pixels = match.captured(1).toDouble() * factor;
        scaled += sheet.midRef(copied, match.capturedStart() - copied);
        scaled += QString::number(std::lround(pixels)) + QStringLiteral("px");
        copied = match.capturedEnd();
    }
    scaled += sheet.midRef(copied);
    return scaled;
}
