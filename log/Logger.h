// Process-wide, component-filtered logger writing to a size-rotated file, a standard stream
// or syslog. Call sites use the LOG_* macros at the end of this file.
#pragma once

#include <pthread.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>

class Logger {
public:
    enum Level { LEVEL_ERROR = 3, LEVEL_WARNING = 4, LEVEL_NOTE = 5, LEVEL_INFO = 6, LEVEL_DEBUG = 7 };
    enum Type { TYPE_SYSLOG = 0, TYPE_STDOUT = 1, TYPE_STDERR = 2, TYPE_FILE = 3 };
    enum SafetyScope { SCOPE_NONE = 0, SCOPE_THREAD = 1, SCOPE_PROCESS = 2 };
    enum ConfigFlag { FLAG_NEWLINE = 2, FLAG_ERRNO = 4 };

    struct InitConfig {
        Type type = TYPE_STDOUT;
        std::string log_file;
        std::string level_file;
        int rotate_count = 50;
        SafetyScope safety_scope = SCOPE_THREAD;
    };

    // A file grows past this many bytes before it is rotated.
    static constexpr int ROTATE_SIZE = 5242880;

    Logger() = delete;

    // (Re)configures the logger. 0 on success; -1 leaves it stopped.
    static int Initialize(const InitConfig& cfg);
    static int Initialize(Type type, const std::string& log_file, const std::string& level_file,
                          int rotate_count, SafetyScope scope);
    // Stops logging and releases the file, the lock and the shared data.
    static void Destroy();

    static bool IsNeedToLog(Level level, const std::string& component)
    {
        return log_initialized && static_cast<int>(level) <= GetCompLevel(component);
    }
    // The threshold of a component: its level-file value, or LEVEL_WARNING when absent.
    static int GetCompLevel(const std::string& component);

    static void LogMsg(Level level, const std::string& component, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static void LogMsg2(Level level, const std::string& component, const char* format,
                        va_list args) __attribute__((format(printf, 3, 0)));
    static void LogMsg3(Level level, const std::string& component, std::stringstream& text,
                        ConfigFlag flags);

    // Timestamp and message to the log file or stream as one write, flushed. Returns the bytes
    // written.
    static int PrintToFilePointer(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static int PrintToFilePointerV(const char* format, va_list args)
        __attribute__((format(printf, 1, 0)));
    static void FlushFileStream(long written);
    // Size of a file in bytes; 0 (and a line to the log stream) when it cannot be taken.
    static int GetFileSize(const std::string& path);
    static void ReloadLogFile();
    // Shifts the rotated files by one and starts a fresh live file. 0, or -1 when the logger
    // is left without a stream.
    static int Rotate();
    // After a write: rotates when the file is past ROTATE_SIZE, or follows another process's
    // rotation.
    static void RotateIfFileBig(int written);

    static void InitializeLock();
    static void DestroyLock();
    static void Lock();
    static void Unlock();
    static void InitializeFileLock() {}
    static void DestroyFileLock() {}
    static void InitializeSharedData();
    static void DestroySharedData();

private:
    static InitConfig config;
    static std::map<std::string, int> log_level;
    static FILE* log_fp;
    static int log_fd; // the log file, opened for appending; -1 for the other types
    static std::string log_path;
    static bool log_initialized;
    static pthread_mutex_t* log_lock;
    static int* log_size;
    static int64_t* log_rotated_count_shared;
    static int64_t log_rotated_count_private;
    static int64_t log_rotate_above; // ROTATE_SIZE, or further on after a failed rotation
};

// For callers outside C++ classes: LogMsg2 with a plain component name.
void LogMSG_c(int level, const char* component, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

// Call-site macros. A source file defines LOG_MODULE (its module name) before using them.
// A filtered message costs one table lookup and evaluates none of its arguments.
#define VR_LOG_AT(level, tag, component, fmt, ...)                                           \
    do {                                                                                      \
        if (Logger::IsNeedToLog(level, component))                                            \
            Logger::LogMsg(level, component, "(%5d:%5d) [" tag "] " LOG_MODULE "(%d): " fmt "\n", \
                           static_cast<int>(getpid()),                                        \
                           static_cast<int>(static_cast<unsigned long>(pthread_self()) % 100000UL), \
                           __LINE__, ##__VA_ARGS__);                                          \
    } while (0)

#define LOG_ERROR(component, fmt, ...) VR_LOG_AT(Logger::LEVEL_ERROR, "ERROR", component, fmt, ##__VA_ARGS__)
#define LOG_WARNING(component, fmt, ...) VR_LOG_AT(Logger::LEVEL_WARNING, "WARNING", component, fmt, ##__VA_ARGS__)
#define LOG_NOTE(component, fmt, ...) VR_LOG_AT(Logger::LEVEL_NOTE, "NOTE", component, fmt, ##__VA_ARGS__)
#define LOG_INFO(component, fmt, ...) VR_LOG_AT(Logger::LEVEL_INFO, "INFO", component, fmt, ##__VA_ARGS__)
#define LOG_DEBUG(component, fmt, ...) VR_LOG_AT(Logger::LEVEL_DEBUG, "DEBUG", component, fmt, ##__VA_ARGS__)
