// The product as a user receives it, made once per test program: a resource root installed with
// `cmake --install`, the desktop component of that installation under a DESTDIR, and, where
// dpkg-deb exists, the Debian package made with cpack and unpacked.
#pragma once

#include "LauncherTree.h"

#include <QByteArray>
#include <QFileInfo>
#include <QMap>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

struct Ran : LauncherTree::Run {
    bool ok() const { return finished && exitCode == 0; }
    QString say() const { return QString::fromUtf8(out + err); }
};

// Runs a program to its end (at most three minutes).
Ran runTool(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment());

// A file's bytes; empty when it cannot be read.
QByteArray contentOf(const QString& path);

// Every entry below a folder by its relative path ("bin/", "bin/x"; folders end in "/"). Links
// are entries of their own, never followed.
QMap<QString, QFileInfo> entriesBelow(const QString& root);

class Product {
public:
    static const Product& get();

    QString error;     // what went wrong while making it; empty when all is there
    QString installed; // cmake --install --prefix
    QString entries;   // DESTDIR of cmake --install --component desktop
    QString debFile;   // empty where dpkg-deb is missing
    QString unpacked;  // dpkg-deb -x
    QString control;   // dpkg-deb -e
    QString debRoot() const { return unpacked + "/opt/vendane-ridod"; }
    bool hasPackage() const { return !debFile.isEmpty(); }
    static QString noPackageReason() { return "dpkg-deb not found: the Debian package is not made or tested"; }

private:
    Product();
    QString make();

    QTemporaryDir dir;
};
