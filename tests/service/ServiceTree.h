// One throwaway resource root and home for driving the upgrade service directly: the path
// registry points into it and the service's log goes to a file inside it.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QTemporaryDir>

class ServiceTree {
public:
    // homeName is the home folder's name below the tree's base folder.
    explicit ServiceTree(const QString& homeName = "home");
    ~ServiceTree();

    bool isValid() const { return valid; }

    QString base() const { return dir.path(); }
    QString root() const { return base() + "/root"; }
    QString home() const { return base() + "/" + homeName; }
    QString userFolder() const { return home() + "/.VendaneRidod"; }
    QString appFolder() const { return userFolder() + "/VendaneRidod.app"; }
    QString pidFile() const { return userFolder() + "/ui.pid"; }
    QString package() const { return root() + "/package/misthaven"; }
    QString legacyFolder() const { return home() + "/.MistHaven"; }

    // Writes a file, making its folders; true on success.
    static bool writeFile(const QString& path, const QByteArray& content);
    // An INFO file whose "build_version" line carries build as it stands.
    static QByteArray versionFile(const QByteArray& build);

    // The shipped copy: INFO with the build, and a package folder with INFO, the client
    // program, the start script and a few nested files.
    bool makePackage(int build) const;
    // An older per-user copy whose client program is the test client (tests/support).
    bool installOldCopy(int build) const;

    QByteArray log() const;

    // Every entry below folder by relative path: a file's contents (prefixed "x:" when its owner
    // may run it), "dir" for a folder, "-> text" for a link, "special" for anything else (never
    // opened). Empty for a missing folder.
    static QMap<QString, QByteArray> snapshot(const QString& folder);

    static QString testClient() { return QStringLiteral(VR_TEST_CLIENT); }
    static QString upgradeDriver() { return QStringLiteral(VR_UPGRADE_DRIVER); }

private:
    QTemporaryDir dir;
    QString homeName;
    bool valid = false;
};
