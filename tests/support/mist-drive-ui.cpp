// A stand-in for the per-user client, for tests that stop it. Installed as bin/mist-drive-ui in
// a per-user application folder, it writes "pid=N" to the per-user ui.pid (three folders up from
// its own file, or MIST_CLIENT_PID_FILE) and then waits for SIGTERM.
//
// Mode, from the first argument or else MIST_CLIENT_MODE:
//   exit    ends at once on SIGTERM (the default)
//   slow    ends 1.5 s after SIGTERM
//   ignore  ignores SIGTERM
// Exit code 0 after SIGTERM; 3 when nobody stopped it within a minute; 2 on a set-up failure.
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

volatile sig_atomic_t terminated = 0;

void onTerminate(int)
{
    terminated = 1;
}

std::string defaultPidFile()
{
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return std::string();
    std::string path(self, static_cast<size_t>(length));
    for (int up = 0; up < 3; ++up)
        path.erase(path.rfind('/'));
    return path + "/ui.pid";
}

// Written under a temporary name and renamed, so a reader never sees half a file.
bool writePidFile(const std::string& path)
{
    const std::string temporary = path + ".part";
    FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file)
        return false;
    std::fprintf(file, "pid=%d\n", static_cast<int>(getpid()));
    return std::fclose(file) == 0 && std::rename(temporary.c_str(), path.c_str()) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    const char* fromEnv = std::getenv("MIST_CLIENT_MODE");
    const std::string mode = argc > 1 ? argv[1] : fromEnv ? fromEnv : "exit";
    const char* pidFile = std::getenv("MIST_CLIENT_PID_FILE");

    std::signal(SIGTERM, mode == "ignore" ? SIG_IGN : onTerminate);
    if (!writePidFile(pidFile ? pidFile : defaultPidFile()))
        return 2;

    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::minutes(1);
    while (!terminated && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!terminated)
        return 3;
    if (mode == "slow")
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return 0;
}
