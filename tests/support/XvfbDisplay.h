// A private X display for whole-program tests of the real xcb platform.
#pragma once

#include <QProcess>
#include <QString>

class XvfbDisplay {
public:
    XvfbDisplay();  // starts Xvfb on a free display number
    ~XvfbDisplay(); // and stops it

    bool isValid() const { return !display.isEmpty(); }
    QString name() const { return display; } // ":N"

    // Saves the whole screen as a PNG; true on success.
    bool screenshot(const QString& path) const;
    // Starts a watcher that prints every window mapped on the display ("MapNotify").
    void watchMaps(QProcess& watcher) const;
    // Whether a mapped top-level window has this title.
    bool hasMappedWindow(const QString& title) const;
    // A property of the first window with this title as xprop prints it; empty when it fails.
    QByteArray windowProperty(const QString& title, const QString& property) const;

private:
    QProcess server;
    QString display;
};
