#include "Logger.h"

#include "Config.h"

#include <sys/stat.h>
#include <syslog.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

Logger::InitConfig Logger::config;
std::map<std::string, int> Logger::log_level;
FILE* Logger::log_fp = stderr;
std::string Logger::log_path;
bool Logger::log_initialized = true;
pthread_mutex_t* Logger::log_lock = nullptr;
int* Logger::log_size = nullptr;
int64_t* Logger::log_rotated_count_shared = nullptr;
int64_t Logger::log_rotated_count_private = 0;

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
    if (!config.level_file.empty()) {
        Config levels;
        levels.read(config.level_file); // a bad file applies nothing; logging goes on
        for (const auto& [component, value] : levels.values())
            log_level[component] = parseThreshold(value);
    }

    if (config.type == TYPE_SYSLOG || config.type == TYPE_STDOUT || config.type == TYPE_STDERR) {
        log_fp = config.type == TYPE_SYSLOG ? nullptr : config.type == TYPE_STDOUT ? stdout : stderr;
        log_path.clear();
        *log_size = -1;
        *log_rotated_count_shared = 0;
        log_rotated_count_private = 0;
        log_initialized = true;
        return 0;
    }

    if (log_path.empty())
        return -1;
    FILE* file = std::fopen(log_path.c_str(), "ae");
    if (!file)
        return -1;
    log_fp = file;
    *log_rotated_count_shared = 0;
    log_rotated_count_private = 0;
    *log_size = GetFileSize(log_path);
    log_initialized = true;
    return 0;
}

void Logger::Destroy()
{
    log_initialized = false;
    if (config.type == TYPE_FILE) {
        if (log_fp && log_fp != stdout && log_fp != stderr)
            std::fclose(log_fp);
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
    // Tested under the lock: while another thread rotates, the stream is briefly closed, and
    // a message that looked at it then would be lost.
    if (config.type != TYPE_SYSLOG && !log_fp) {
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
    if (!log_fp)
        return 0;
    char stamp[512];
    const time_t now = std::time(nullptr);
    struct tm local;
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%S ", &local);

    const int stampBytes = std::fprintf(log_fp, "%s", stamp);
    const int messageBytes = std::vfprintf(log_fp, format, args);
    FlushFileStream(stampBytes + messageBytes);
    if (stampBytes < 0 || messageBytes < 0)
        return -1; // a failed write leaves the running size as it was
    return stampBytes + messageBytes;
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
    if (log_fp)
        std::fclose(log_fp);
    log_fp = std::fopen(log_path.c_str(), "ae");
    if (!log_fp)
        return;
    *log_size = GetFileSize(log_path);
    log_rotated_count_private = *log_rotated_count_shared;
}

void Logger::RotateIfFileBig(int written)
{
    if (config.type != TYPE_FILE || written < 0 || !log_size)
        return;
    // Counted in 64 bits so that a size near the int limit cannot wrap.
    const int64_t size = static_cast<int64_t>(*log_size) + written;
    *log_size = size > INT_MAX ? INT_MAX : static_cast<int>(size);
    if (size > ROTATE_SIZE) {
        Rotate();
        *log_size = 0;
    }
}

int Logger::Rotate()
{
    const int count = config.rotate_count;
    for (int i = count - 2; i >= 0; --i)
        std::rename(rotatedName(log_path, i).c_str(), rotatedName(log_path, i + 1).c_str());
    std::remove(rotatedName(log_path, count - 1).c_str());

    if (log_fp)
        std::fclose(log_fp);
    log_fp = nullptr;
    if (std::rename(log_path.c_str(), rotatedName(log_path, 0).c_str()) != 0) {
        // A log that cannot be rotated (deleted meanwhile, or a read-only folder) can still be
        // appended to: no later line may be lost.
        const int error = errno;
        log_fp = std::fopen(log_path.c_str(), "ae");
        PrintToFilePointer("log rotation failed: %s (%d), writing on to '%s'\n", std::strerror(error),
                           error, log_path.c_str());
        return -1;
    }
    log_fp = std::fopen(log_path.c_str(), "ae");
    if (!log_fp)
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
