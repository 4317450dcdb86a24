#include "QtSingleApplication.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

QtSingleApplication::QtSingleApplication(int& argc, char** argv, bool /*guiEnabled*/)
    : QApplication(argc, argv)
{
    // QLockFile releases the lock when the application object goes away.
    instanceLock = std::make_unique<QLockFile>(lockFilePath(applicationFilePath()));
    // Held for the whole run: a running launcher's lock must never count as stale.
    instanceLock->setStaleLockTime(0);
    ownsLock = instanceLock->tryLock(0);
}

QString QtSingleApplication::lockFilePath(const QString& applicationFilePath)
{
    QString folder = QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::tempPath();
    const QByteArray hash =
        QCryptographicHash::hash(applicationFilePath.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return folder + QStringLiteral("/vendane-ridod-launcher-%1-%2.lock")
                        .arg(static_cast<qulonglong>(getuid()))
                        .arg(QString::fromLatin1(hash));
}
