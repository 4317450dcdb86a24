#define LOG_MODULE "linux/linux-service"

#include "LinuxService.h"

#include "Config.h"
#include "Logger.h"
#include "UIPathManager.h"
#include "UpgradeProgress.h"
#include "file-descriptor.h"
#include "file-op.h"

#include <QDir>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

namespace {

const char* const kComponent = "service_debug";

// Probes, one second apart, before a client that ignores SIGTERM is killed.
const int kStopProbes = 5;

// A pid file's value names exactly one process only as a plain positive decimal number that
// fits a process id: anything else would make kill() reach a group or every process.
bool ParsePid(const std::string& text, pid_t& pid)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const long long value = std::stoll(text);
    if (value <= 0 || value > INT_MAX)
        return false;
    pid = static_cast<pid_t>(value);
    return true;
}

std::string ReadLink(const std::string& path)
{
    char buffer[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), buffer, sizeof buffer);
    return length > 0 ? std::string(buffer, static_cast<size_t>(length)) : std::string();
}

bool IsInside(const std::string& folder, const std::string& path)
{
    return !path.empty() && path != folder && FSIsParentFolder(folder, path);
}

// Whether process pid runs the client installed below folder: its program file lies there, or,
// for a client run by an interpreter, one of its first two arguments names an executable file
// there (a document merely opened from the folder does not count).
bool IsClientProcess(pid_t pid, const std::string& folder)
{
    if (pid == ::getpid())
        return false;
    const std::string proc = "/proc/" + std::to_string(pid);
    std::string exe = ReadLink(proc + "/exe");
    const std::string deleted = " (deleted)";
    if (exe.size() > deleted.size() && exe.compare(exe.size() - deleted.size(), deleted.size(), deleted) == 0)
        exe.resize(exe.size() - deleted.size());
    if (IsInside(folder, exe))
        return true;

    std::ifstream file(proc + "/cmdline", std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    const std::string cmdline = content.str();
    size_t start = 0;
    for (int word = 0; word < 2 && start < cmdline.size(); ++word) {
        const size_t end = std::min(cmdline.find('\0', start), cmdline.size());
        std::string arg = cmdline.substr(start, end - start);
        start = end + 1;
        if (arg.empty())
            continue;
        if (arg[0] != '/')
            arg = ReadLink(proc + "/cwd") + "/" + arg;
        std::string script = arg;
        if (FSGetRealPath(script) != 0)
            continue;
        struct stat status;
        if (IsInside(folder, script) && ::stat(script.c_str(), &status) == 0 &&
            S_ISREG(status.st_mode) && (status.st_mode & 0111))
            return true;
    }
    return false;
}

// One process, pinned by a pidfd where the kernel has them, so that no signal can reach a
// process that took over its id after it ended.
class ClientProcess {
public:
    explicit ClientProcess(pid_t id) : pid(id)
    {
        errno = 0;
#ifdef SYS_pidfd_open
        pidfd = FileDescriptor(static_cast<int>(::syscall(SYS_pidfd_open, id, 0)));
#endif
        if (!pidfd && errno == ESRCH)
            gone = true;
    }

    // True when the process had ended before it could be pinned.
    bool endedEarly() const { return gone; }
    bool pinned() const { return static_cast<bool>(pidfd); }

    // Whether the process has ended. An ended process that its parent has not reaped yet still
    // accepts signals, so the test is the pidfd turning readable, or the zombie state.
    bool ended() const
    {
        if (pidfd) {
            struct pollfd exited = {pidfd.get(), POLLIN, 0};
            return ::poll(&exited, 1, 0) == 1;
        }
        if (::kill(pid, 0) != 0 && errno == ESRCH)
            return true;
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string fields;
        std::getline(stat, fields);
        const size_t name_end = fields.rfind(')');
        return name_end != std::string::npos && fields.compare(name_end, 3, ") Z") == 0;
    }

    // 0, or -1 with errno set, as kill() reports.
    int signal(int number) const
    {
#ifdef SYS_pidfd_send_signal
        if (pidfd)
            return static_cast<int>(::syscall(SYS_pidfd_send_signal, pidfd.get(), number, nullptr, 0));
#endif
        return ::kill(pid, number);
    }

private:
    pid_t pid;
    FileDescriptor pidfd;
    bool gone = false;
};

// A pid file holds one short line; anything larger is not one.
const off_t kMaxPidFileSize = 4096;

const char* FileKind(mode_t mode)
{
    return S_ISDIR(mode) ? "a folder" : S_ISFIFO(mode) ? "a FIFO" : S_ISSOCK(mode) ? "a socket"
         : S_ISCHR(mode) || S_ISBLK(mode) ? "a device" : "not a regular file";
}

// Reads the client's pid file into config. Only a regular file of a pid file's size is read, and
// it is opened without following a link and without waiting (a FIFO, a device or a link to one
// would hang the run or never end); anything else means that no client is known to run, logged.
bool ReadPidFile(const std::string& path, Config& config)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        const int error = errno;
        if (error == ELOOP)
            LOG_NOTE(kComponent, "pid file '%s' is a symbolic link, not read: no running client assumed", path.c_str());
        else
            LOG_NOTE(kComponent, "Failed to read pid file '%s', not exist ? %s (%d)", path.c_str(), strerror(error), error);
        return false;
    }
    struct stat status;
    if (::fstat(fd.get(), &status) != 0) {
        const int error = errno;
        LOG_NOTE(kComponent, "Failed to read pid file '%s', not exist ? %s (%d)", path.c_str(), strerror(error), error);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        LOG_NOTE(kComponent, "pid file '%s' is %s, not read: no running client assumed", path.c_str(),
                 FileKind(status.st_mode));
        return false;
    }
    if (status.st_size > kMaxPidFileSize) {
        LOG_NOTE(kComponent, "pid file '%s' holds %lld bytes, too many for a pid file, not read: no running client assumed",
                 path.c_str(), static_cast<long long>(status.st_size));
        return false;
    }
    FILE* stream = ::fdopen(fd.get(), "r");
    if (stream)
        fd.release(); // the stream owns it now
    const std::unique_ptr<FILE, decltype(&std::fclose)> file(stream, &std::fclose);
    if (!file || config.read(file.get()) < 0) {
        LOG_NOTE(kComponent, "Failed to read pid file '%s', not exist ?", path.c_str());
        return false;
    }
    return true;
}

// The real user of a process, from /proc; false when it cannot be read (the process ended).
bool ProcessOwner(pid_t pid, uid_t& owner)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.compare(0, 4, "Uid:") == 0) {
            owner = static_cast<uid_t>(std::strtoul(line.c_str() + 4, nullptr, 10));
            return true;
        }
    }
    return false;
}

// Whether path is a regular file that can be opened for reading (a FIFO is never waited on).
bool IsReadableFile(const std::string& path)
{
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status;
    return fd && ::fstat(fd.get(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

LinuxService::LinuxService()
{
    timeout = 10000;
    app_path = UIPathManager::getInstance()->getNativePath("user_vendane_ridod_app_path");
}

LinuxService::~LinuxService() = default;

void LinuxService::StopService()
{
    const std::string pidFile = UIPathManager::getInstance()->getNativePath("user_vendane_ridod_path") + "/ui.pid";
    if (!IsFileExist(pidFile, false)) {
        LOG_DEBUG(kComponent, "pid file '%s' does not exist, no need to terminate", pidFile.c_str());
        return;
    }
    Config config;
    if (!ReadPidFile(pidFile, config))
        return;
    const std::string value = config["pid"];
    pid_t pid = 0;
    if (!ParsePid(value, pid)) {
        LOG_NOTE(kComponent, "pid file '%s' names no process (pid = '%s'), nothing to terminate",
                 pidFile.c_str(), value.c_str());
        return;
    }

    // The id may have passed to another program since the client wrote it. The identity is
    // checked after pinning: a pinned process that still answers is the one that was checked.
    ClientProcess process(pid);
    if (process.endedEarly())
        return;
    std::string folder = UIPathManager::getInstance()->getNativePath("user_vendane_ridod_path");
    FSGetRealPath(folder); // unchanged when it cannot be resolved
    uid_t owner = 0;
    if (!ProcessOwner(pid, owner))
        return; // it ended meanwhile
    if (owner != ::getuid()) {
        LOG_NOTE(kComponent, "process %d named in '%s' is not this user's (uid %lu), nothing to terminate",
                 static_cast<int>(pid), pidFile.c_str(), static_cast<unsigned long>(owner));
        return;
    }
    if (!IsClientProcess(pid, folder)) {
        LOG_NOTE(kComponent, "process %d named in '%s' is not the client, nothing to terminate",
                 static_cast<int>(pid), pidFile.c_str());
        return;
    }

    if (process.signal(SIGTERM) != 0) {
        if (errno == ESRCH)
            return;
        LOG_ERROR(kComponent, "kill: %s (%d)", strerror(errno), errno);
    }
    for (int probe = 0; probe < kStopProbes; ++probe) {
        if (process.ended())
            return;
        // Waiting for the client is a step of its own on the progress bar.
        UpgradeProgress::Report(UpgradeProgress::kStopEnd * (probe + 1) / (kStopProbes + 1));
        sleep(1);
    }
    if (!process.pinned() && !IsClientProcess(pid, folder)) {
        LOG_NOTE(kComponent, "process %d named in '%s' is not the client, nothing to terminate",
                 static_cast<int>(pid), pidFile.c_str());
        return;
    }
    process.signal(SIGKILL);
}

int LinuxService::HandlePackageUpgrade()
{
    // A package without its version file could only ever be installed as a half copy, which
    // the next run would delete: the user's copy stays as it is, and its client running.
    const std::string package = UIPathManager::getInstance()->getNativePath("root_resource_path") + "/package/misthaven";
    if (!IsReadableFile(package + "/INFO")) {
        LOG_ERROR(kComponent, "the package '%s' has no readable version file INFO, not installing it",
                  package.c_str());
        return -1;
    }
    SetRunStep("stopping the client");
    if (PerUserBinPathExist()) {
        LOG_DEBUG(kComponent, "local appdata exist");
        StopService();
    }
    if (StopSignal() != 0)
        return -1; // the run was asked to stop: the copy in place stays
    UpgradeProgress::Report(UpgradeProgress::kStopEnd);
    SetRunStep("copying the package");
    return PrepareUserEnv();
}

int LinuxService::PostUpgrade()
{
    return LaunchPerUserBin();
}

void LinuxService::PreUpgrade()
{
    LoadTargetVerInfo();
    LoadSourceVerInfo();
    LOG_DEBUG(kComponent, "Source version: ('%s', '%s')", source_version.build_version.c_str(),
              source_version.icon_overlay_version.c_str());
    LOG_DEBUG(kComponent, "Target version: ('%s', '%s')", target_version.build_version.c_str(),
              target_version.icon_overlay_version.c_str());
}

bool LinuxService::IsNeedUpgrade()
{
    // 64 bits, saturating: a build number beyond any int still compares right. What is no number
    // reads as 0, and a number followed by other text as that number, as atoi reads them.
    const auto build = [](const std::string& text) { return text.empty() ? 0LL : std::strtoll(text.c_str(), nullptr, 10); };
    const long long source = build(source_version.build_version);
    const long long target = build(target_version.build_version);
    LOG_DEBUG(kComponent, "source version = %lld, target version = %lld", source, target);
    bool upgrade = target > source;
    if (!PerUserBinPathExist())
        upgrade = true;
    return upgrade;
}

void LinuxService::LoadSourceVerInfo()
{
    Service::LoadSourceVersion();
}

void LinuxService::LoadTargetVerInfo()
{
    Service::LoadTargetVersion();
}

bool LinuxService::PerUserBinPathExist()
{
    const std::string path = UIPathManager::getInstance()->getNativePath("user_vendane_ridod_ui_path");
    return access(path.c_str(), F_OK) == 0;
}

int LinuxService::LaunchPerUserBin()
{
    const std::string script = app_path + "/package/start-stop";
    if (!IsCompleteCopy(app_path)) { // a copy another launcher is still writing, or a half copy
        LOG_NOTE(kComponent, "no client to start: '%s' holds no complete copy", app_path.c_str());
        return 0;
    }
    if (!IsFileExist(script, false)) {
        LOG_NOTE(kComponent, "no client to start: '%s' is missing", script.c_str());
        return 0;
    }
    // Run and waited for, its exit code ignored. Spawned directly rather than through QProcess,
    // whose set-up costs more than the rest of a login that has nothing to upgrade. The program
    // and its argument are passed apart, so a folder name with a blank still runs.
    char start[] = "start";
    char* const argv[] = {const_cast<char*>(script.c_str()), start, nullptr};
    // The client it starts outlives us: it must not inherit our descriptors. Qt's D-Bus thread may
    // be between pipe() and its close-on-exec flag, and a pipe held open by the client would keep
    // that thread, and with it this launcher, waiting for ever.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // Nor our signal dispositions: the launcher ignores SIGXFSZ so that a write past the
    // file-size limit fails instead of killing it, and the client must not inherit that.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGXFSZ);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, script.c_str(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        LOG_NOTE(kComponent, "cannot run '%s': %s (%d)", script.c_str(), strerror(error), error);
        return 0;
    }
    clientStarted = true;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return 0;
}
