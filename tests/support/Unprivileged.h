// Permission bits do not stop root, and CI runs as root: a test of a denial runs the operation in
// a forked child that has dropped to uid/gid 65534.
#pragma once

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

constexpr int kCannotDrop = 1000; // the child could not take uid/gid 65534: skip the test
constexpr int kChildDied = 1001;  // the child ended without returning op's result

// Runs op in a forked child, as uid/gid 65534 when this process is root and as the current user
// otherwise, and returns op's result, which must lie in -128..126.
inline int runUnprivileged(const std::function<int()>& op)
{
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(255);
        ::_exit(op() + 128);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return kChildDied;
    return WEXITSTATUS(status) == 255 ? kCannotDrop : WEXITSTATUS(status) - 128;
}
