// The single-instance lock: an exclusive flock on a file that only its user can write. The
// kernel drops the lock with its holder, so the file a crashed launcher leaves behind (empty,
// garbled or naming a process id that was since reused) never blocks the next launcher.
#pragma once

#include "file-descriptor.h"

#include <QString>

class InstanceLock {
public:
    enum class Result { Taken, HeldByOther, Failed };

    // Takes the lock on the file at path without waiting, creating the file if needed. On
    // Failed, problem says why; a file that is not a regular file of this user is never trusted.
    Result tryLock(const QString& path, QString& problem);
    bool isLocked() const { return static_cast<bool>(fd); }
    // Releases the lock; harmless when none is held.
    void unlock() { fd.reset(); }

private:
    FileDescriptor fd; // closing the last descriptor releases the flock
};
