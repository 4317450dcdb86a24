/*
 * Takes the single-instance lock on the first isRunning call and keeps the outcome in state, so
 * later calls only read it. takeLock tries the private runtime folder, then the per-user folder,
 * stopping at the first that takes the lock or finds it held; each failure is added to problems.
 */
#include "QtSingleApplication.h"

#include "UIPathManager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

QtSingleApplication::QtSingleApplication(int& argc, char** argv, bool /*guiEnabled*/)
    : QApplication(argc, argv)
{
}

bool QtSingleApplication::isRunning()
{
    if (state == State::Untried)
        takeLock();
    return state == State::HeldByOther;
}

void QtSingleApplication::takeLock()
{
    const QString name = lockFileName(applicationFilePath());
    QStringList folders;
    const QString runtime = privateRuntimeFolder();
    if (!runtime.isEmpty())
        folders << runtime;
    else if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        problems << QStringLiteral("the runtime folder '%1' is not this user's private folder")
                        .arg(QString::fromLocal8Bit(qgetenv("XDG_RUNTIME_DIR")));
    // The per-user folder is the user's own as well, and the last place to try.
    const QString userFolder = UIPathManager::getInstance()->getPath(QStringLiteral("user_vendane_ridod_path"));
    if (!userFolder.isEmpty() && QDir().mkpath(userFolder))
        folders << userFolder;

    for (const QString& folder : folders) {
        QString problem;
        // Failed moves on to the next folder; Taken and HeldByOther end the search.
        switch (instanceLock.tryLock(folder + "/" + name, problem)) {
        case InstanceLock::Result::Taken:
            state = State::Taken;
            return;
        case InstanceLock::Result::HeldByOther:
            state = State::HeldByOther;
            return;
        case InstanceLock::Result::Failed:
            problems << problem;
            break;
        }
    }
    problems << QStringLiteral("no place for the instance lock, running without it");
    // isRunning returns false for Unlocked, as for Taken.
    state = State::Unlocked;
}

QString QtSingleApplication::lockFileName(const QString& applicationFilePath)
{
    // The first 16 hex digits of the SHA-1 of the executable's path give each installation its own
    // lock file, for example vendane-ridod-launcher-1000-<16 hex digits>.lock for uid 1000.
    const QByteArray hash =
        QCryptographicHash::hash(applicationFilePath.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("vendane-ridod-launcher-%1-%2.lock")
        .arg(static_cast<qulonglong>(::getuid()))
        .arg(QString::fromLatin1(hash));
}

QString QtSingleApplication::privateRuntimeFolder()
{
    const QByteArray folder = qgetenv("XDG_RUNTIME_DIR");
    struct stat status;
    // lstat follows no link, so a link named by XDG_RUNTIME_DIR is refused; the folder must belong
    // to this user and be closed to group and others (0700 passes, 0755 does not).
    if (folder.isEmpty() || ::lstat(folder.constData(), &status) != 0 || !S_ISDIR(status.st_mode) ||
        status.st_uid != ::geteuid() || (status.st_mode & 077) != 0)
        return QString();
    return QFile::decodeName(folder);
}
