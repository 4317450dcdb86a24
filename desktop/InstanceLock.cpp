#include "InstanceLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

QString systemError(const char* what, const QString& path, int error)
{
    return QStringLiteral("%1 '%2': %3 (%4)")
        .arg(QLatin1String(what), path, QString::fromLocal8Bit(std::strerror(error)))
        .arg(error);
}

} // namespace

InstanceLock::Result InstanceLock::tryLock(const QString& path, QString& problem)
{
    const QByteArray name = QFile::encodeName(path);
    // No link is followed: a link planted in the lock's place must not make us open another file.
    FileDescriptor opened(::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600));
    if (!opened) {
        problem = systemError("cannot open the lock file", path, errno);
        return Result::Failed;
    }
    struct stat status;
    if (::fstat(opened.get(), &status) != 0) {
        problem = systemError("cannot examine the lock file", path, errno);
        return Result::Failed;
    }
    if (!S_ISREG(status.st_mode)) {
        problem = QStringLiteral("the lock file '%1' is %2, not a regular file: not trusted")
                      .arg(path, QLatin1String(S_ISFIFO(status.st_mode)  ? "a FIFO"
                                               : S_ISDIR(status.st_mode) ? "a folder"
                                               : S_ISSOCK(status.st_mode) ? "a socket"
                                                                          : "a device"));
        return Result::Failed;
    }
    if (status.st_uid != ::geteuid()) {
        problem = QStringLiteral("the lock file '%1' belongs to uid %2, not to this user (uid %3): not trusted")
                      .arg(path)
                      .arg(static_cast<qulonglong>(status.st_uid))
                      .arg(static_cast<qulonglong>(::geteuid()));
        return Result::Failed;
    }
    if (::flock(opened.get(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EWOULDBLOCK)
            return Result::HeldByOther;
        problem = systemError("cannot lock", path, error);
        return Result::Failed;
    }
    // The holder's process id, for a person looking at the file; the lock does not depend on it.
    const QByteArray pid = QByteArray::number(static_cast<qlonglong>(::getpid())) + "\n";
    // Written over the old content and cut only when that was longer: a truncation is a journaled
    // change on a disk file system, and the common case rewrites a number of the same length.
    const auto length = static_cast<size_t>(pid.size());
    if (::pwrite(opened.get(), pid.constData(), length, 0) != static_cast<ssize_t>(length) ||
        (::fstat(opened.get(), &status) == 0 && status.st_size > static_cast<off_t>(length) &&
         ::ftruncate(opened.get(), static_cast<off_t>(length)) != 0)) {
        // Harmless: the flock is what counts.
    }
    fd = std::move(opened);
    return Result::Taken;
}
