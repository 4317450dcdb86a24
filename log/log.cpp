#include "Logger.h"

#include "Config.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

Logger::InitConfig Logger::config;
std::map<std::string, int> Logger::log_level;
FILE* Logger::log_fp = stderr;
int Logger::log_fd = -1;
std::string Logger::log_path;
bool Logger::log_initialized = true;
pthread_mutex_t* Logger::log_lock = nullptr;
int* Logger::log_size = nullptr;
int64_t* Logger::log_rotated_count_shared = nullptr;
int64_t Logger::log_rotated_count_private = 0;
int64_t Logger::log_rotate_above = Logger::ROTATE_SIZE;

namespace {

// A level-file value read as a formatted extraction into an int reads it: leading blanks and a
// sign, then decimal digits; no number gives 0, "7x" gives 7, and a number out of range the
// nearest int. strtol does the same without the stream library's locale set-up, which would cost
// more than the rest of the logger's start.
int parseThreshold(const std::string& text)
{
    const long value = std::strtol(text.c_str(), nullptr, 10);
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string rotatedName(const std::string& path, int index)
{
    return path + "_" + std::to_string(index);
}

// Each write(2) to a file opened for appending lands whole at its end, whoever else appends.
int openAppending(const std::string& path)
{
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
}

void closeFile(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Where the last write to fd ended, which with O_APPEND is the size of the file then; -1 when
// unknown. Unlike fstat, it leaves the file's timestamps unasked: a stat between two writes makes
// the next write store a fine-grained time in the inode, which doubles what a line costs.
int64_t endOfLastWrite(int fd)
{
    return ::lseek(fd, 0, SEEK_CUR);
}

// Whether the path now names another file than fd: another process has rotated the log, and fd
// names what is now launcher.log_0. A missing path is no rotation.
bool replacedAtPath(int fd, const std::string& path)
{
    struct stat open, named;
    if (::fstat(fd, &open) != 0 || ::stat(path.c_str(), &named) != 0)
        return false;
    return open.st_dev != named.st_dev || open.st_ino != named.st_ino;
}

// An flock on "<log>.lock" that every process logging to the file takes before it rotates, so
// that a crossing is rotated once. The kernel releases it when its holder dies. Where the lock
// file cannot be made (a read-only folder, where no rotation succeeds either) rotation goes on
// unlocked.
class RotationLock {
public:
    explicit RotationLock(const std::string& logPath)
        : fd_(::open((logPath + ".lock").c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666))
    {
        while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~RotationLock() { closeFile(fd_); } // closing releases the lock
    RotationLock(const RotationLock&) = delete;
    RotationLock& operator=(const RotationLock&) = delete;

private:
    int fd_;
};

// Writes the "%Y-%m-%dT%H:%M:%S " stamp of now to out (32 bytes) and returns its length. Local
// time is converted once a second per thread, as it costs about as much as a line's own
// formatting.
size_t formatStamp(char* out)
{
    thread_local time_t second = -1;
    thread_local char stamp[32];
    thread_local size_t bytes = 0;
    const time_t now = std::time(nullptr);
    if (now != second) {
        struct tm local;
        localtime_r(&now, &local);
        bytes = std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S ", &local);
        second = now;
    }
    std::memcpy(out, stamp, bytes);
    return bytes;
}

// The sink: the whole line in one write to the file, or else to the stream. The bytes written,
// or -1.
int writeLine(int fd, FILE* stream, const char* line, size_t size)
{
    if (fd >= 0) {
        ssize_t written;
        do
            written = ::write(fd, line, size);
        while (written < 0 && errno == EINTR);
        return written < 0 ? -1 : static_cast<int>(written);
    }
    return std::fwrite(line, 1, size, stream) == size ? static_cast<int>(size) : -1;
}

} // namespace

int Logger::Initialize(Type type, const std::string& log_file, const std::string& level_file,
                       int rotate_count, SafetyScope scope)
{
    InitConfig cfg;
    cfg.type = type;
    cfg.log_file = log_file;
    cfg.level_file = level_file;
    cfg.rotate_count = rotate_count;
    cfg.safety_scope = scope;
    return Initialize(cfg);
}

int Logger::Initialize(const InitConfig& cfg)
{
    Destroy();

    config = cfg;
    log_path = cfg.log_file;
    if (config.type != TYPE_FILE)
        config.safety_scope = SCOPE_NONE; // streams and syslog never lock

    InitializeLock();
    InitializeSharedData();
    if (!log_size || !log_rotated_count_shared)
        return -1;

    log_level["default_component"] = LEVEL_WARNING;
    std::vector<int> longLines;
    if (!config.level_file.empty()) {
        Config levels;
        levels.read(config.level_file); // a bad file applies nothing; logging goes on
        for (const auto& [component, value] : levels.values())
            log_level[component] = parseThreshold(value);
        longLines = levels.skippedLongLines();
    }
    // Said once the log is open, whatever the thresholds: the file was not read as written.
    const auto noteLongLines = [&longLines] {
        for (const int line : longLines)
            PrintToFilePointer("[NOTE] level file '%s': line %d is longer than 8 KiB, skipped\n",
                               config.level_file.c_str(), line);
    };

    if (config.type == TYPE_SYSLOG || config.type == TYPE_STDOUT || config.type == TYPE_STDERR) {
        log_fp = config.type == TYPE_SYSLOG ? nullptr : config.type == TYPE_STDOUT ? stdout : stderr;
        log_path.clear();
        *log_size = -1;
        *log_rotated_count_shared = 0;
        log_rotated_count_private = 0;
        log_initialized = true;
        noteLongLines();
        return 0;
    }

    if (log_path.empty())
        return -1;
    const int fd = openAppending(log_path);
    if (fd < 0)
        return -1;
    log_fd = fd;
    log_fp = nullptr;
    *log_rotated_count_shared = 0;
    log_rotated_count_private = 0;
    log_rotate_above = ROTATE_SIZE;
    *log_size = GetFileSize(log_path);
    log_initialized = true;
    noteLongLines();
    return 0;
}

void Logger::Destroy()
{
    log_initialized = false;
    if (config.type == TYPE_FILE) {
        closeFile(log_fd);
        log_fp = stdout;
        log_path.clear();
    }
    DestroySharedData();
    DestroyLock();
}

int Logger::GetCompLevel(const std::string& component)
{
    const auto found = log_level.find(component);
    return found == log_level.end() ? LEVEL_WARNING : found->second;
}

void Logger::LogMsg(Level level, const std::string& component, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    LogMsg2(level, component, format, args);
    va_end(args);
}

void Logger::LogMsg2(Level level, const std::string& component, const char* format, va_list args)
{
    if (!log_initialized)
        return;
    if (static_cast<int>(level) > GetCompLevel(component))
        return;

    Lock();
    ReloadLogFile();
    // Tested under the lock: while another thread rotates, the file is briefly closed, and
    // a message that looked at it then would be lost.
    if (config.type != TYPE_SYSLOG && log_fd < 0 && !log_fp) {
        Unlock();
        return;
    }
    int written = 0;
    switch (config.type) {
    case TYPE_SYSLOG:
        vsyslog(LOG_ERR, format, args);
        break;
    case TYPE_STDOUT:
    case TYPE_STDERR:
    case TYPE_FILE:
        written = PrintToFilePointerV(format, args);
        break;
    default:
        std::vfprintf(stderr, format, args);
        break;
    }
    RotateIfFileBig(written);
    Unlock();
}

void Logger::LogMsg3(Level level, const std::string& component, std::stringstream& text,
                     ConfigFlag flags)
{
    const int savedErrno = errno;
    if ((flags & FLAG_ERRNO) && savedErrno != 0)
        text << ", err=" << savedErrno << ":" << std::strerror(savedErrno);
    if (flags & FLAG_NEWLINE)
        LogMsg(level, component, "%s\n", text.str().c_str());
    else
        LogMsg(level, component, "%s", text.str().c_str());
}

int Logger::PrintToFilePointer(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int written = PrintToFilePointerV(format, args);
    va_end(args);
    return written;
}

int Logger::PrintToFilePointerV(const char* format, va_list args)
{
    if (log_fd < 0 && !log_fp)
        return 0;
    // The whole line goes into one buffer and out in one write: written in pieces, it could be
    // split by another process's line, or cut short by a crash between the pieces.
    char shortLine[1024];
    const size_t stampBytes = formatStamp(shortLine);

    va_list again;
    va_copy(again, args);
    const int messageBytes = std::vsnprintf(shortLine + stampBytes, sizeof shortLine - stampBytes, format, args);
    const size_t size = stampBytes + static_cast<size_t>(messageBytes > 0 ? messageBytes : 0);
    std::vector<char> longLine; // rare: a line of a long path or listing
    if (size >= sizeof shortLine) {
        longLine.resize(size + 1);
        std::memcpy(longLine.data(), shortLine, stampBytes);
        std::vsnprintf(longLine.data() + stampBytes, longLine.size() - stampBytes, format, again);
    }
    va_end(again);
    if (messageBytes < 0)
        return -1; // nothing written, and no rotation
    const int written = writeLine(log_fd, log_fp, longLine.empty() ? shortLine : longLine.data(), size);
    FlushFileStream(written);
    return written;
}

void Logger::FlushFileStream(long /*written*/)
{
    if (log_fp)
        std::fflush(log_fp);
}

int Logger::GetFileSize(const std::string& path)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) {
        const int error = errno;
        PrintToFilePointer("stat(%s): %s (%d)\n", path.c_str(), std::strerror(error), error);
        return 0;
    }
    // A file beyond 2 GiB (written by someone else) must still count as big, never negative.
    return st.st_size > INT_MAX ? INT_MAX : static_cast<int>(st.st_size);
}

void Logger::ReloadLogFile()
{
    if (config.type != TYPE_FILE || config.safety_scope < SCOPE_PROCESS)
        return;
    if (log_rotated_count_private == *log_rotated_count_shared)
        return;
    closeFile(log_fd);
    log_fd = openAppending(log_path);
    if (log_fd < 0)
        return;
    *log_size = GetFileSize(log_path);
    log_rotated_count_private = *log_rotated_count_shared;
}

void Logger::RotateIfFileBig(int written)
{
    if (config.type != TYPE_FILE || written < 0 || log_fd < 0 || !log_size)
        return;
    // Other launchers append to the same file, so only the file knows its size. The shared lock
    // is taken only past the size, never for every line.
    const int64_t size = endOfLastWrite(log_fd);
    *log_size = size > INT_MAX ? INT_MAX : static_cast<int>(size);
    if (size <= log_rotate_above)
        return;
    const RotationLock shared(log_path);
    if (replacedAtPath(log_fd, log_path)) {
        // Another process rotated first: this line went to its rotated file, the next go to the
        // live one.
        closeFile(log_fd);
        log_fd = openAppending(log_path);
    } else if (Rotate() != 0) {
        // Tried again after as much again, not on every line.
        log_rotate_above = endOfLastWrite(log_fd) + ROTATE_SIZE;
        return;
    }
    log_rotate_above = ROTATE_SIZE;
}

int Logger::Rotate()
{
    const int count = config.rotate_count;
    for (int i = count - 2; i >= 0; --i)
        std::rename(rotatedName(log_path, i).c_str(), rotatedName(log_path, i + 1).c_str());
    std::remove(rotatedName(log_path, count - 1).c_str());

    closeFile(log_fd);
    if (std::rename(log_path.c_str(), rotatedName(log_path, 0).c_str()) != 0) {
        // A log that cannot be rotated (deleted meanwhile, or a read-only folder) can still be
        // appended to: no later line may be lost.
        const int error = errno;
        log_fd = openAppending(log_path);
        PrintToFilePointer("log rotation failed: %s (%d), writing on to '%s'\n", std::strerror(error),
                           error, log_path.c_str());
        return -1;
    }
    log_fd = openAppending(log_path);
    if (log_fd < 0)
        return -1;
    ++*log_rotated_count_shared;
    ++log_rotated_count_private;
    return 0;
}

void Logger::InitializeLock()
{
    InitializeFileLock();
    if (config.safety_scope > SCOPE_NONE && !log_lock) {
        log_lock = new pthread_mutex_t;
        pthread_mutex_init(log_lock, nullptr);
    }
}

void Logger::DestroyLock()
{
    DestroyFileLock();
    if (log_lock) {
        pthread_mutex_destroy(log_lock);
        delete log_lock;
        log_lock = nullptr;
    }
}

void Logger::Lock()
{
    if (log_lock)
        pthread_mutex_lock(log_lock);
}

void Logger::Unlock()
{
    if (log_lock)
        pthread_mutex_unlock(log_lock);
}

void Logger::InitializeSharedData()
{
    if (log_size && log_rotated_count_shared)
        return;
    DestroySharedData();
    log_size = new int(0);
    log_rotated_count_shared = new int64_t(0);
}

void Logger::DestroySharedData()
{
    delete log_size;
    log_size = nullptr;
    delete log_rotated_count_shared;
    log_rotated_count_shared = nullptr;
}

void LogMSG_c(int level, const char* component, const char* format, va_list args)
{
    Logger::LogMsg2(static_cast<Logger::Level>(level), std::string(component), format, args);
}
