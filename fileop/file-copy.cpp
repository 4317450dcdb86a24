#define LOG_MODULE "file-op"

#include "file-copy.h"

#include "file-descriptor.h"
#include "file-info.h"
#include "file-misc.h"
#include "stop-request.h"

#include "Logger.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

const char* const kComponent = "file_op_debug";
constexpr size_t kCopyBufferSize = 8192;
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH;
constexpr mode_t kNewDirectoryMode = S_IRWXU | S_IRWXG | S_IRWXO;

bool isDiskFull(int error)
{
    return error == ENOSPC || error == EDQUOT;
}

// Writes all of data, again after a short write. False with errno set when a write fails.
bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = EIO; // a write that makes no progress would otherwise spin forever
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// A write past the session's file-size limit (ulimit -f) fails with EFBIG, as the launcher
// ignores SIGXFSZ: the message names the limit, which is what the user or admin can change.
// errno is left as it was.
void logWriteFailure(int error)
{
    struct rlimit limit;
    if (error == EFBIG && ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        LOG_ERROR(kComponent, "CopyFile: write: %s (%d): the file-size limit (ulimit -f) is %llu bytes",
                  std::strerror(error), error, static_cast<unsigned long long>(limit.rlim_cur));
    } else {
        LOG_ERROR(kComponent, "CopyFile: write: %s (%d)", std::strerror(error), error);
    }
    errno = error;
}

void logOpenFailure(const std::string& path, int error)
{
    LOG_ERROR(kComponent, "CopyFile: open(%s): %s (%d)", path.c_str(), std::strerror(error), error);
}

// Opens the copy's destination for writing, empty, with its status in `status`; an empty owner
// (logged) on failure. Most copies make a new file, which is empty and cannot be the source; an
// existing one is truncated only once it is known not to be the source itself, which it would
// destroy.
FileDescriptor openDestination(const std::string& destination, mode_t mode, const struct stat& source,
                               struct stat& status)
{
    FileDescriptor fd(::open(destination.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
    const bool created = static_cast<bool>(fd);
    if (!fd && errno == EEXIST)
        fd = FileDescriptor(::open(destination.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, mode));
    if (!fd) {
        logOpenFailure(destination, errno);
        return fd;
    }
    if (::fstat(fd.get(), &status) != 0) {
        logOpenFailure(destination, errno);
        return FileDescriptor();
    }
    if (created)
        return fd;
    if (status.st_dev == source.st_dev && status.st_ino == source.st_ino) {
        LOG_ERROR(kComponent, "CopyFile: '%s' is the source itself", destination.c_str());
        return FileDescriptor();
    }
    if (S_ISREG(status.st_mode) && ::ftruncate(fd.get(), 0) != 0) {
        logOpenFailure(destination, errno);
        return FileDescriptor();
    }
    return fd;
}

// How a file's bytes get from one file system to another, cheapest first: a reflink shares the
// source's blocks and writes no data (XFS, btrfs); copy_file_range copies inside the kernel (and
// reflinks where it can); reading and writing works everywhere.
enum class CopyMethod { Clone, Range, Stream };

// What each pair of file systems was found to support. The first copy between them tries the
// cheapest means; a means the file system refuses is not tried again for it, so a package of
// thousands of files costs one refused call, not thousands.
class CopyMethods {
public:
    CopyMethod get(dev_t from, dev_t to)
    {
        const std::lock_guard<std::mutex> hold(lock);
        const auto found = methods.find({from, to});
        return found == methods.end() ? CopyMethod::Clone : found->second;
    }
    void refuse(dev_t from, dev_t to, CopyMethod refused)
    {
        const std::lock_guard<std::mutex> hold(lock);
        CopyMethod& method = methods.try_emplace({from, to}, CopyMethod::Clone).first->second;
        if (method == refused)
            method = refused == CopyMethod::Clone ? CopyMethod::Range : CopyMethod::Stream;
    }

private:
    std::mutex lock;
    std::map<std::pair<dev_t, dev_t>, CopyMethod> methods;
};

CopyMethods& copyMethods()
{
    static CopyMethods known;
    return known;
}

// Whether a reflink or an in-kernel copy failed because the file systems cannot do it (not
// because of the file or the disk): the next means is tried.
bool refusedByFileSystem(int error)
{
    return error == EXDEV || error == EOPNOTSUPP || error == EINVAL || error == ENOSYS || error == EPERM ||
           error == ENOTTY;
}

// Pieces of copy_file_range: a large file still moves the progress bar as it goes.
constexpr size_t kRangePiece = 4u << 20;

bool stopRequested()
{
    if (StopSignal() == 0)
        return false;
    LOG_ERROR(kComponent, "CopyFile: stopped by signal %d", StopSignal());
    return true;
}

// Copies every byte of in (a regular file of size bytes, from the file system `from`) to out
// (whose status is target), by the cheapest means the two file systems allow, telling copied
// (when given) the size of each piece. Returns 0, -2 for a full disk or quota, -1 otherwise
// (logged).
int copyBytes(int in, int out, const struct stat& target, off_t size, dev_t from,
              const std::function<void(size_t)>& copied)
{
    const dev_t to = target.st_dev;
    // A device or a pipe as the destination takes only written bytes.
    CopyMethod method = S_ISREG(target.st_mode) ? copyMethods().get(from, to) : CopyMethod::Stream;
    if (method == CopyMethod::Clone) {
        if (::ioctl(out, FICLONE, in) == 0) {
            if (copied && size > 0)
                copied(static_cast<size_t>(size));
            return 0;
        }
        if (!refusedByFileSystem(errno)) {
            logWriteFailure(errno);
            return isDiskFull(errno) ? -2 : -1;
        }
        copyMethods().refuse(from, to, CopyMethod::Clone);
        method = copyMethods().get(from, to);
    }
    // Both descriptors' offsets advance with every piece, so whatever means follows goes on from
    // where this one stopped.
    for (off_t done = 0; method == CopyMethod::Range && done < size;) {
        const ssize_t moved = ::copy_file_range(in, nullptr, out, nullptr,
                                                std::min(kRangePiece, static_cast<size_t>(size - done)), 0);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved > 0) {
            done += moved;
            if (copied)
                copied(static_cast<size_t>(moved));
            if (stopRequested())
                return -1;
            continue;
        }
        // Nothing copied before the end (some file systems say so instead of failing), or refused.
        if (moved < 0 && !refusedByFileSystem(errno)) {
            logWriteFailure(errno);
            return isDiskFull(errno) ? -2 : -1;
        }
        copyMethods().refuse(from, to, CopyMethod::Range);
        method = CopyMethod::Stream;
    }
    // Reads to the end: also the rest of a file that grew since its size was taken.
    std::vector<char> buffer(kCopyBufferSize);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            const int error = errno;
            LOG_ERROR(kComponent, "CopyFile: read: %s (%d)", std::strerror(error), error);
            return -1;
        }
        if (got == 0)
            return 0;
        if (!writeAll(out, buffer.data(), static_cast<size_t>(got))) {
            logWriteFailure(errno);
            return isDiskFull(errno) ? -2 : -1;
        }
        if (copied)
            copied(static_cast<size_t>(got));
        if (stopRequested()) // a logout does not wait for the rest of a large file
            return -1;
    }
}

// Flushes a finished copy to disk. Returns 0, or -2/-1 as a write would (logged). Files that
// cannot be synced at all (devices, pipes) count as flushed.
int syncDestination(int out, const std::string& destination)
{
    if (::fsync(out) == 0 || errno == EINVAL || errno == EROFS)
        return 0;
    const int error = errno;
    LOG_ERROR(kComponent, "CopyFile: fsync(%s): %s (%d)", destination.c_str(), std::strerror(error), error);
    return isDiskFull(error) ? -2 : -1;
}

bool isDirectoryFollowingLinks(const std::string& path)
{
    const int saved = errno;
    struct stat st;
    const bool directory = ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    errno = saved;
    return directory;
}

// One mkdir; a directory that appeared meanwhile counts as made. False with errno set otherwise.
bool makeDirectory(const std::string& path)
{
    return ::mkdir(path.c_str(), kNewDirectoryMode) == 0 ||
           (errno == EEXIST && isDirectoryFollowingLinks(path));
}

// Makes every missing prefix of path, shortest first. False with errno set when one fails.
bool makeDirectoryWalk(const std::string& path)
{
    size_t from = path[0] == '/' ? 1 : 0;
    for (;;) {
        const size_t slash = path.find('/', from);
        const bool last = slash == std::string::npos || slash + 1 == path.size();
        const std::string prefix = slash == std::string::npos ? path : path.substr(0, slash);
        struct stat st;
        if (::stat(prefix.c_str(), &st) != 0) {
            if (!makeDirectory(prefix))
                return false;
        } else if (!S_ISDIR(st.st_mode)) {
            if (last) {
                LOG_INFO(kComponent, "FSMKDirP: path: %s is existing file or symbolic link pointed to file",
                         prefix.c_str());
                errno = EEXIST;
                return false;
            }
            // The next prefix's creation fails below this one and ends the walk.
            LOG_INFO(kComponent, "FSMKDirP: path: %s is symbolic link pointed to folder", prefix.c_str());
        }
        if (last)
            return true;
        from = slash + 1;
    }
}

// Hands every entry of directory but "." and ".." to step, then removes the emptied directory.
// Returns 0, or -3 when the listing, a step or the removal fails; the first failure stops it.
template <typename Step>
int emptyAndRemoveDirectory(const std::string& directory, Step step)
{
    DIR_HANDLE handle;
    if (FSOpenDir(directory, 0, handle) < 0)
        return -3;
    DIR_ENTRY entry;
    int result = 0;
    int listed = 0;
    while ((listed = FSReadDir(handle, entry)) == 1) {
        if (entry.name == "." || entry.name == "..")
            continue;
        if (step(directory + "/" + entry.name, entry.name) != 0) {
            result = -3;
            break;
        }
    }
    if (listed < 0)
        result = -3; // a listing cut short must not pass for an emptied folder
    FSCloseDir(handle);
    if (result != 0)
        return result;
    return ::rmdir(directory.c_str()) == 0 ? 0 : -3;
}

} // namespace

namespace {

enum class Flush { Now, Later, LaterWithTheFileSystem };

int copyFile(const std::string& source, const std::string& destination, bool removeSource, bool keepMode,
             Flush flush, const std::function<void(size_t)>& copied = nullptr)
{
    // Opening a FIFO for reading waits for a writer, forever: open without waiting, and copy
    // only what the descriptor shows to be a regular file.
    FileDescriptor in(::open(source.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!in) {
        logOpenFailure(source, errno);
        return -1;
    }
    // The status of what is actually read: a link's own mode would make a private file's copy
    // readable by everyone.
    struct stat sourceStat;
    if (::fstat(in.get(), &sourceStat) != 0) {
        LOG_ERROR(kComponent, "FSStat: check state (%s) failed", source.c_str());
        return -1;
    }
    if (!S_ISREG(sourceStat.st_mode)) {
        LOG_ERROR(kComponent, "CopyFile: '%s' is not a regular file (mode %o), not copied", source.c_str(),
                  static_cast<unsigned>(sourceStat.st_mode));
        return -1;
    }
    const mode_t mode = keepMode ? (sourceStat.st_mode & 07777) : kNewFileMode;
    struct stat targetStat;
    const FileDescriptor out = openDestination(destination, mode, sourceStat, targetStat);
    if (!out)
        return -1;

    int result = copyBytes(in.get(), out.get(), targetStat, sourceStat.st_size, sourceStat.st_dev, copied);
    in.reset();
    if (flush != Flush::Now) {
        // Start the write-back now; the caller waits for it later, together with other files.
        if (result == 0 && flush == Flush::Later)
            ::sync_file_range(out.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
        return result;
    }
    // The copy reaches the disk before the source goes, so a crash never leaves neither.
    const int synced = syncDestination(out.get(), destination);
    if (result == 0)
        result = synced;

    if (result == 0 && removeSource && ::unlink(source.c_str()) != 0) {
        const int error = errno;
        LOG_ERROR(kComponent, "CopyFile: remove(%s): %s (%d)", source.c_str(), std::strerror(error), error);
        result = -1;
    }
    return result;
}

} // namespace

int FSCopy(const std::string& source, const std::string& destination, bool removeSource, bool keepMode)
{
    return copyFile(source, destination, removeSource, keepMode, Flush::Now);
}

int FSCopyFlushLater(const std::string& source, const std::string& destination, bool keepMode, bool startWriteBack,
                     const std::function<void(size_t)>& copied)
{
    return copyFile(source, destination, false, keepMode,
                    startWriteBack ? Flush::Later : Flush::LaterWithTheFileSystem, copied);
}

int FSCopyLink(const std::string& source, const std::string& destination)
{
    std::string text;
    if (FSReadSymbolicLink(source, text) < 0)
        return -1;
    // What stands at the destination is replaced, as FSCopy replaces a file's contents; a
    // folder is not.
    struct stat st;
    if (::lstat(destination.c_str(), &st) == 0 && !S_ISDIR(st.st_mode) && ::unlink(destination.c_str()) != 0) {
        const int error = errno;
        LOG_ERROR(kComponent, "CopyLink: remove(%s): %s (%d)", destination.c_str(), std::strerror(error), error);
        return -1;
    }
    return FSCreateSymbolicLink(text, destination);
}

int FSMKDir(const std::string& path, bool recursive)
{
    if (path.empty())
        return -1;
    _FILE_INFO_tag info;
    if (GetFileInfo(path, info) < 0) {
        LOG_ERROR(kComponent, "FSMKDir: Failed to to file info '%s'", path.c_str());
        return -1;
    }
    if (info.exists) {
        if (info.type == FS_TYPE_DIR)
            return 0;
        LOG_ERROR(kComponent, "FSMKDir: Create a folder but local file system is not directory '%s' (%d)",
                  path.c_str(), info.type);
        return -1;
    }
    if (recursive ? makeDirectoryWalk(path) : makeDirectory(path))
        return 0;
    const int error = errno;
    LOG_ERROR(kComponent, "path = %s errno : %s", path.c_str(), std::strerror(error));
    errno = error; // callers may look at why the creation failed
    return -2;
}

int FSRename(const std::string& source, const std::string& destination, bool followLink)
{
    if (source.empty() || destination.empty())
        return -1;
    _FILE_INFO_tag info;
    if (FSStat(source, info, followLink) < 0 || !info.exists)
        return -2;
    if (::rename(source.c_str(), destination.c_str()) == 0)
        return 0;
    if (errno == ENAMETOOLONG)
        return -100;
    if (errno != EXDEV)
        return -3;

    // Different file systems: copy and remove, entry by entry.
    switch (info.type) {
    case FS_TYPE_FILE:
        // The mode goes along, so a moved private file stays private and a program stays runnable.
        return FSCopy(source, destination, true, true) < 0 ? -3 : 0;
    case FS_TYPE_DIR:
        if (FSMKDir(destination, true) != 0)
            return -3;
        return emptyAndRemoveDirectory(source, [&](const std::string& from, const std::string& name) {
            return FSRename(from, destination + "/" + name, followLink);
        });
    default:
        return -3;
    }
}

int FSRemove(const std::string& path, bool followLink)
{
    // A trailing "/" would make the status describe the folder a link points to, and the
    // removal empty that folder: "link/" removes the link. "/" itself is never removed.
    const std::string name = path.substr(0, path.find_last_not_of('/') + 1);
    if (name.empty())
        return -1;
    _FILE_INFO_tag info;
    if (GetFileInfo(name, info) < 0)
        return -1;
    if (!info.exists)
        return 0;
    if (info.type != FS_TYPE_DIR)
        return ::unlink(name.c_str()) == 0 ? 0 : -3;
    return emptyAndRemoveDirectory(name, [&](const std::string& entry, const std::string&) {
        return FSRemove(entry, followLink);
    });
}

bool FSIsParentFolder(const std::string& parent, const std::string& path)
{
    const size_t n = parent.size();
    if (path.size() < n)
        return false;
    if (path.size() > n && path[n] != '/')
        return false;
    return path.compare(0, n, parent) == 0;
}

int FSMKDirFromRoot(const std::string& target, const std::string& root)
{
    if (root.size() > target.size()) {
        LOG_ERROR(kComponent, "Giving a root '%s' whose length is larger then target's '%s'.", root.c_str(),
                  target.c_str());
        return -1;
    }
    if (!FSIsParentFolder(root, target)) {
        LOG_ERROR(kComponent, "root '%s' is not a parent folder of target '%s'", root.c_str(), target.c_str());
        return -1;
    }
    const std::string rest = target.substr(root.size());
    std::string done;
    while (done != rest) {
        const size_t slash = rest.find('/', done.size() + 1);
        done = rest.substr(0, slash);
        LOG_DEBUG(kComponent, "FSMKDirFromRoot: create %s", done.c_str());
        if (FSMKDir(root + done, false) < 0)
            return -1;
    }
    return 0;
}
