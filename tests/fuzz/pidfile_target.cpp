// The client's pid file on any bytes, and the decision to stop the client. No client runs from
// the sandbox's per-user folder, so StopService must return without signalling anything: kill()
// and the signal-sending system calls are defined here, ahead of the C library's, and a signal
// sent while StopService runs breaks the oracle.
//
// The input is the file's content, where "@self", "@parent" and "@init" stand for the pid of this
// process, of its parent and 1, so that the checks of a real process of this user are reached.
// A first line "@link", "@fifo", "@folder" or "@none" makes ui.pid a symbolic link to a file with
// the rest, a FIFO, a folder, or leaves it out.
#include "LinuxService.h"
#include "Logger.h"
#include "Oracle.h"
#include "Sandbox.h"
#include "ServicePaths.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdarg>

namespace {

bool stopping = false; // StopService is running: nothing may be signalled

// target: a process id, or for pidfd_send_signal a descriptor.
void refuse(const char* call, long target, long number)
{
    if (stopping && number != 0) // signal 0 only asks whether the process exists
        oracleBroken(std::string(call) + "(" + std::to_string(target) + ", " + std::to_string(number) +
                     ") sent a signal, and no client runs");
}

void replaceAll(std::string& text, const std::string& token, const std::string& by)
{
    for (size_t at = text.find(token); at != std::string::npos; at = text.find(token, at + by.size()))
        text.replace(at, token.size(), by);
}

struct Home {
    Sandbox sandbox;
    std::string userFolder = sandbox.path() + "/home/.VendaneRidod";

    Home()
    {
        registerServicePaths(QString::fromStdString(sandbox.path() + "/home"),
                             QString::fromStdString(sandbox.path() + "/root"));
        std::error_code error;
        if (!std::filesystem::create_directories(userFolder + "/VendaneRidod.app/bin", error) ||
            Logger::Initialize(Logger::TYPE_FILE, "/dev/null", "", 50, Logger::SCOPE_THREAD) != 0)
            setUpFailed("cannot make " + userFolder + " or start the logger");
    }
};

} // namespace

extern "C" int kill(pid_t pid, int number) noexcept
{
    refuse("kill", pid, number);
    static const auto real = reinterpret_cast<int (*)(pid_t, int)>(::dlsym(RTLD_NEXT, "kill"));
    return real(pid, number);
}

// The arguments are passed on as six, however many the caller gave: reading past the ones given
// is what every forwarding syscall() does, but AddressSanitizer would report it.
extern "C" __attribute__((no_sanitize("address"))) long syscall(long call, ...) noexcept
{
    va_list list;
    va_start(list, call);
    long a[6];
    for (long& argument : a)
        argument = va_arg(list, long);
    va_end(list);
    switch (call) {
    case SYS_pidfd_send_signal: refuse("pidfd_send_signal", a[0], a[1]); break;
    case SYS_kill: refuse("syscall kill", a[0], a[1]); break;
    case SYS_tkill: refuse("tkill", a[0], a[1]); break;
    case SYS_tgkill: refuse("tgkill", a[1], a[2]); break;
    case SYS_rt_sigqueueinfo: refuse("rt_sigqueueinfo", a[0], a[1]); break;
    case SYS_rt_tgsigqueueinfo: refuse("rt_tgsigqueueinfo", a[1], a[2]); break;
    default: break;
    }
    static const auto real = reinterpret_cast<long (*)(long, ...)>(::dlsym(RTLD_NEXT, "syscall"));
    return real(call, a[0], a[1], a[2], a[3], a[4], a[5]);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Home home;
    std::string content(reinterpret_cast<const char*>(data), size);
    replaceAll(content, "@self", std::to_string(::getpid()));
    replaceAll(content, "@parent", std::to_string(::getppid()));
    replaceAll(content, "@init", "1");

    const std::string pidFile = home.userFolder + "/ui.pid";
    const std::string linked = home.userFolder + "/linked.pid";
    ::unlink(pidFile.c_str());
    ::rmdir(pidFile.c_str());
    const auto directive = [&](const std::string& line) {
        if (content.compare(0, line.size() + 1, line + "\n") != 0)
            return false;
        content.erase(0, line.size() + 1);
        return true;
    };
    bool made = true;
    if (directive("@link")) {
        writeFile(linked, content);
        made = ::symlink(linked.c_str(), pidFile.c_str()) == 0;
    } else if (directive("@fifo")) {
        made = ::mkfifo(pidFile.c_str(), 0600) == 0;
    } else if (directive("@folder")) {
        made = ::mkdir(pidFile.c_str(), 0700) == 0;
    } else if (!directive("@none")) {
        writeFile(pidFile, content);
    }
    if (!made)
        setUpFailed("cannot make " + pidFile);

    LinuxService service;
    stopping = true;
    service.StopService(); // a call that never returns is a timeout, which libFuzzer records too
    stopping = false;
    return 0;
}
