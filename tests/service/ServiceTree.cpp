/*
 * Sets up a throwaway service tree in a temporary folder and reads back what the service left in
 * it. The constructor registers home and root with the service's path registry, creates both,
 * writes a levels file and starts the logger on service.log, and sets valid only if every step
 * succeeded. makePackage and installOldCopy lay out the shipped and per-user copies, and snapshot
 * turns a folder into a map that compares equal for identical trees.
 */
#include "ServiceTree.h"

#include "Logger.h"
#include "ServicePaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

ServiceTree::ServiceTree(const QString& homeFolderName) : homeName(homeFolderName)
{
    // A temporary folder that could not be made leaves valid false, and nothing is created or
    // logged.
    if (!dir.isValid())
        return;
    registerServicePaths(home(), root());
    // The && chain stops at the first failure, so the logger is started only once the levels file
    // it reads exists; Initialize counts as successful only when it returns 0.
    valid = QDir().mkpath(home()) && QDir().mkpath(root()) &&
            writeFile(base() + "/levels", "service_debug = 7\n") &&
            Logger::Initialize(Logger::TYPE_FILE, (base() + "/service.log").toStdString(),
                               (base() + "/levels").toStdString(), 50, Logger::SCOPE_THREAD) == 0;
}

ServiceTree::~ServiceTree()
{
    Logger::Destroy();
}

bool ServiceTree::writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A short write counts as failure, as does a failed open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray ServiceTree::versionFile(const QByteArray& build)
{
    return "[Version]\nmajor_version=2\nminor_version=5\nbuild_version=" + build + "\nicon_overlay_version=3\n";
}

bool ServiceTree::makePackage(int build) const
{
    const QByteArray version = versionFile(QByteArray::number(build));
    QByteArray library(100000, '\0');
    for (int i = 0; i < library.size(); ++i)
        library[i] = static_cast<char>((i * 7919) >> 3);
    const QString client = package() + "/bin/mist-drive-ui";
    return writeFile(root() + "/INFO", version) && writeFile(package() + "/INFO", version) &&
           writeFile(client, "new client " + QByteArray::number(build)) &&
           QFile::setPermissions(client, QFile::permissions(client) | QFile::ExeOwner) &&
           writeFile(package() + "/package/start-stop", "#!/bin/sh\nexit 0\n") &&
           writeFile(package() + "/lib/libmist.so.1", library) &&
           writeFile(package() + "/share/icons/hicolor/mist.svg", "<svg/>") &&
           writeFile(package() + "/share/empty.txt", "");
}

bool ServiceTree::installOldCopy(int build) const
{
    const QString client = appFolder() + "/bin/mist-drive-ui";
    return writeFile(appFolder() + "/INFO", versionFile(QByteArray::number(build))) &&
           writeFile(appFolder() + "/data/settings.ini", "old=1\n") && QDir().mkpath(appFolder() + "/bin") &&
           QFile::copy(testClient(), client);
}

QByteArray ServiceTree::log() const
{
    QFile file(base() + "/service.log");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QByteArray> ServiceTree::snapshot(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        // For folder "/t/app" and path "/t/app/bin/x", the name is "bin/x".
        const QString name = path.mid(folder.size() + 1);
        if (info.isSymLink()) { // its own text: a relative link copied elsewhere resolves elsewhere
            char text[4096];
            const ssize_t size = ::readlink(QFile::encodeName(path).constData(), text, sizeof text);
            // readlink does not end the text with a NUL, so only size bytes are kept, and a
            // failure (-1) gives empty text.
            entries[name] = "-> " + QByteArray(text, size > 0 ? static_cast<int>(size) : 0);
        } else if (info.isDir()) {
            entries[name] = "dir";
        } else if (!info.isFile()) { // a FIFO, say: reading it would wait for a writer
            entries[name] = "special";
        } else {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            entries[name] = (info.permissions() & QFile::ExeOwner ? "x:" : "") + file.readAll();
        }
    }
    return entries;
}
