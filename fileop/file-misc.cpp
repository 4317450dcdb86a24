#define LOG_MODULE "file-op"

#include "file-misc.h"

#include "Logger.h"
#include "file-descriptor.h"
#include "tmp-name.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

const char* const kComponent = "file_op_debug";

// Longest path a temporary-file template or a link text may have, terminator included.
constexpr size_t kPathBuffer = 4096;

constexpr uint32_t kNfsMagic = 0x6969;
constexpr uint32_t kCifsMagic = 0xFF534D42;
constexpr uint32_t kFuseMagic = 0x65735546;
constexpr uint32_t kMsdosMagic = 0x4D44;

// The magic is a 32-bit value that some platforms hand out sign-extended.
uint32_t magicOf(int64_t type)
{
    return static_cast<uint32_t>(type);
}

// The type magic of the file system that holds path; false (logged under caller's name) when
// its status cannot be taken.
bool fileSystemTypeOf(const std::string& path, const char* caller, int64_t& type)
{
    struct statfs fs;
    if (::statfs(path.c_str(), &fs) != 0) {
        const int err = errno;
        LOG_ERROR(kComponent, "%s: Failed to get file system info '%s'. %s", caller, path.c_str(),
                  strerror(err));
        return false;
    }
    type = static_cast<int64_t>(fs.f_type);
    return true;
}

} // namespace

int FSMktemp(const std::string& directory, std::string& out)
{
    const std::string pattern = directory + "/XXXXXX";
    if (pattern.size() >= kPathBuffer) {
        // Cut to fit, the template could end in six X of the directory's own name, and the
        // file would be made beside the directory instead of in it: refuse instead.
        LOG_ERROR(kComponent, "mkstemp(%s): %s", pattern.c_str(), strerror(ENAMETOOLONG));
        return -1;
    }
    std::string name = pattern;
    const FileDescriptor fd(::mkstemp(&name[0]));
    if (!fd) {
        const int err = errno;
        LOG_ERROR(kComponent, "mkstemp(%s): %s", pattern.c_str(), strerror(err));
        return -1;
    }
    // Through the descriptor, so the mode lands on the file just made; a failure is harmless.
    (void)::fchmod(fd.get(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    out = name;
    return 0;
}

int FSCreateTempPath(const std::string& directory, std::string& out)
{
    out = TmpNameGen::getInstance().getTmpPath(directory);
    return out.empty() ? -1 : 0;
}

int FSUTime(const std::string& path, int64_t accessTime, int64_t modificationTime)
{
    struct timeval times[2] = {};
    times[0].tv_sec = static_cast<time_t>(accessTime);
    times[1].tv_sec = static_cast<time_t>(modificationTime);
    return ::lutimes(path.c_str(), times) == 0 ? 0 : -1;
}

bool FSTimeEqual(int64_t a, int64_t b)
{
    return a == b;
}

namespace {

// The file opened for a flush; an empty descriptor when it is missing (err ENOENT) or cannot be
// opened (logged under caller). Non-blocking, so that a FIFO without a writer fails at the flush
// instead of hanging here.
FileDescriptor openForFlush(const std::string& path, const char* caller)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd && errno != ENOENT) {
        const int err = errno;
        LOG_ERROR(kComponent, "%s: open(%s): %s (%d)", caller, path.c_str(), strerror(err), err);
        errno = err;
    }
    return fd;
}

// Writes a file's data out and waits for it piece by piece, telling written the bytes of each
// piece of the size bytes it was given; the last piece runs to the file's end, wherever that is
// now. Returns 0, or the errno of a failed write-back (also a write-back error of an earlier
// write, which the kernel reports once per open file).
int writeOutPieces(int fd, off_t size, const std::function<void(size_t)>& written)
{
    const unsigned int waitForPiece = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    off_t at = 0;
    do {
        const off_t length = std::min<off_t>(kFSFlushPiece, size - at);
        const bool last = at + length >= size;
        if (::sync_file_range(fd, at, last ? 0 : length, waitForPiece) != 0) // 0: to the end
            return errno;
        if (written && length > 0)
            written(static_cast<size_t>(length));
        at += length;
    } while (at < size);
    return 0;
}

} // namespace

int FSFsync(const std::string& path, const std::function<void(size_t)>& flushed)
{
    const FileDescriptor fd = openForFlush(path, "FSFsync");
    if (!fd)
        return errno == ENOENT ? 1 : -1;
    struct stat status;
    if (flushed && ::fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode))
        writeOutPieces(fd.get(), status.st_size, flushed); // a failure is the fsync's to tell
    // Only fsync makes the file's size, its metadata and the disk's own cache durable.
    if (::fsync(fd.get()) != 0) {
        const int err = errno;
        LOG_ERROR(kComponent, "FSFsync: fsync(%s): %s (%d)", path.c_str(), strerror(err), err);
        return -1;
    }
    return 0;
}

int FSWriteOut(const std::string& path, int64_t size, const std::function<void(size_t)>& written)
{
    const FileDescriptor fd = openForFlush(path, "FSWriteOut");
    if (!fd)
        return errno == ENOENT ? 1 : -1;
    if (const int err = writeOutPieces(fd.get(), written ? size : 0, written)) {
        LOG_ERROR(kComponent, "FSWriteOut: writing out %s: %s (%d)", path.c_str(), strerror(err), err);
        return -1;
    }
    return 0;
}

int FSCommitJournal(const std::string& path)
{
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        const int err = errno;
        LOG_ERROR(kComponent, "FSCommitJournal: open(%s): %s (%d)", path.c_str(), strerror(err), err);
        return -1;
    }
    // Setting the entry's times to what they are changes its ctime: a change in the running
    // transaction, which the fsync then commits, and with it every transaction before it.
    struct stat status;
    bool done = ::fstat(fd.get(), &status) == 0;
    if (done) {
        const struct timespec times[2] = {status.st_atim, status.st_mtim};
        done = ::futimens(fd.get(), times) == 0 && ::fsync(fd.get()) == 0;
    }
    if (!done) {
        const int err = errno;
        LOG_ERROR(kComponent, "FSCommitJournal: %s: %s (%d)", path.c_str(), strerror(err), err);
        return -1;
    }
    return 0;
}

int FSSyncFileSystem(const std::string& path)
{
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd || ::syncfs(fd.get()) != 0) {
        const int err = errno;
        LOG_ERROR(kComponent, "FSSyncFileSystem: %s: %s (%d)", path.c_str(), strerror(err), err);
        return -1;
    }
    return 0;
}

bool isFileLocked(const std::string& path, int mode)
{
    if (::access(path.c_str(), mode) == 0)
        return false;
    return errno == EPERM || errno == EACCES;
}

bool hasFilePermission(const std::string& path, int mode)
{
    return !isFileLocked(path, mode);
}

bool isNetworkFileSystemType(int64_t type)
{
    const uint32_t magic = magicOf(type);
    return magic == kNfsMagic || magic == kCifsMagic || magic == kFuseMagic;
}

bool isMsdosFileSystemType(int64_t type)
{
    return magicOf(type) == kMsdosMagic;
}

bool isMountPoint(const std::string& path)
{
    int64_t type = 0;
    return fileSystemTypeOf(path, "isMountPoint", type) && isNetworkFileSystemType(type);
}

bool IsMSDOS(const std::string& path)
{
    int64_t type = 0;
    if (!fileSystemTypeOf(path, "IsSupportLargeFile", type) || !isMsdosFileSystemType(type))
        return false;
    LOG_WARNING(kComponent, "Detect a MSDOS platform for path '%s'.", path.c_str());
    return true;
}

int FSGetRealPath(std::string& path)
{
    LOG_DEBUG(kComponent, " org path [%s]", path.c_str());
    std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                         &std::free);
    if (!resolved)
        return -1;
    path = resolved.get();
    LOG_DEBUG(kComponent, " get full path [%s]", path.c_str());
    return 0;
}

int FSCreateSymbolicLink(const std::string& target, const std::string& linkPath)
{
    if (::symlink(target.c_str(), linkPath.c_str()) == 0)
        return 0;
    const int err = errno;
    LOG_ERROR(kComponent,
              "FSCreateSymbolicLink: Failed to create symbolic link '%s' -> '%s' (code: %d, msg: %s)",
              target.c_str(), linkPath.c_str(), err, strerror(err));
    return -1;
}

int FSReadSymbolicLink(const std::string& linkPath, std::string& out)
{
    char text[kPathBuffer] = {};
    const ssize_t length = ::readlink(linkPath.c_str(), text, sizeof(text));
    if (length < 0) {
        const int err = errno;
        LOG_ERROR(kComponent, "FSReadSymbolicLink: Failed to read symbolic link '%s' (code: %d, msg: %s)",
                  linkPath.c_str(), err, strerror(err));
        return -1;
    }
    // A text that fills the buffer may have been cut.
    if (static_cast<size_t>(length) >= sizeof(text)) {
        LOG_ERROR(kComponent, "FSReadSymbolicLink: path of '%s' is more than %d", linkPath.c_str(),
                  static_cast<int>(sizeof(text)));
        return -1;
    }
    out.assign(text, static_cast<size_t>(length));
    return 0;
}

int FSChown(const std::string& path, uint32_t uid, uint32_t gid)
{
    if (::lchown(path.c_str(), static_cast<uid_t>(uid), static_cast<gid_t>(gid)) == 0)
        return 0;
    const int err = errno;
    LOG_ERROR(kComponent, "FSChown: Failed to chown '%s' (code: %d, msg: %s)", path.c_str(), err,
              strerror(err));
    return -1;
}

int FSChmod(const std::string& path, uint32_t mode)
{
    if (::chmod(path.c_str(), static_cast<mode_t>(mode)) == 0)
        return 0;
    const int err = errno;
    LOG_ERROR(kComponent, "FSChmod: Failed to chmod '%s' (code: %d, msg: %s)", path.c_str(), err,
              strerror(err));
    return -1;
}
