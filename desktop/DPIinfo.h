// The display scale factor and style sheets adapted to it.
#pragma once

#include <QString>

#include <optional>

class DPIinfo {
public:
    static DPIinfo* getInstance();

    // The scale factor of the primary screen: its logical DPI over 96, so 1.0 at the standard
    // resolution; 1.0 without a screen. An override, when set, is returned instead.
    double getDPI() const;

    // The style sheet with every pixel length ("12px", "1.5px") multiplied by getDPI() and
    // rounded to whole pixels; everything else is left as it is.
    QString getScaledStyleSheet(QString sheet) const;

    // Fixes the factor (tests, or a user setting); resetDPI() measures the screen again.
    void setDPI(double factor) { overrideFactor = factor; }
    void resetDPI() { overrideFactor.reset(); }

    // The scaling rule itself, for a given factor.
    static QString scaleStyleSheet(const QString& sheet, double factor);

private:
    DPIinfo() = default;
    std::optional<double> overrideFactor;
};
