// An open file descriptor, closed when its owner goes: no exit path can leak it.
#pragma once

#include <unistd.h>

class FileDescriptor {
public:
    explicit FileDescriptor(int opened = -1) : fd(opened) {}
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : fd(other.fd) { other.fd = -1; }
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other) {
            if (fd >= 0)
                ::close(fd);
            fd = other.fd;
            other.fd = -1;
        }
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd; }
    explicit operator bool() const { return fd >= 0; }
    // Closes now, for a caller that must close before a later step.
    void reset() { *this = FileDescriptor(); }
    // Hands the descriptor to a new owner (a stdio stream, say) and forgets it.
    int release()
    {
        const int handed = fd;
        fd = -1;
        return handed;
    }

private:
    int fd;
};
