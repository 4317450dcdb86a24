// File information and directory listing: the base layer of the file operations.
// Paths are byte strings used unchanged: nothing is normalised or resolved.
#pragma once

#include <dirent.h>

#include <cstdint>
#include <string>

enum FileTypeCode {
    FS_TYPE_NONE = 0,
    FS_TYPE_FILE = 1,
    FS_TYPE_DIR = 2,
    FS_TYPE_LINK = 3,
    FS_TYPE_DEVICE = 5,
    FS_TYPE_FIFO = 6,
    FS_TYPE_SOCKET = 7,
};

// Listing option: FSReadDir also takes each entry's status.
constexpr int FS_DIR_WITH_STAT = 1;

struct _FILE_INFO_tag {
    std::string path;
    std::string name;
    int32_t type = FS_TYPE_NONE;
    int32_t mtime = 0;
    int64_t size = 0;
    bool exists = false;
    uint32_t uid = 0;
    uint32_t gid = 0;
    uint32_t mode = 0;
    uint64_t dev = 0;
};
typedef _FILE_INFO_tag FILE_INFO;

// Equal when existence, size, mtime, type, path and name agree; owner, mode and device do not count.
bool operator==(const _FILE_INFO_tag& a, const _FILE_INFO_tag& b);
bool operator!=(const _FILE_INFO_tag& a, const _FILE_INFO_tag& b);

struct DIR_HANDLE {
    std::string path;
    int32_t flags = 0;
    DIR* dir = nullptr; // owned from FSOpenDir until FSCloseDir; the destructor never closes it
};

struct DIR_ENTRY {
    std::string name;
    int32_t type = FS_TYPE_NONE;
    int32_t mtime = 0;
    int64_t size = 0;
};

// Returns everything before the last "/", or "/" when there is none or it is the first byte.
std::string FSParentPath(const std::string& path);
// Returns everything after the last "/" (the whole path when there is none).
std::string FSBaseName(const std::string& path);
// Returns 0 (a missing path gives exists false), or -1 when the status cannot be taken.
int GetFileInfo(const std::string& path, _FILE_INFO_tag& info);
// Returns whether the path itself exists (a dangling link exists). The flag has no effect.
bool IsFileExist(const std::string& path, bool followLink);
// Returns 0, -1 for an empty path, -2 when the status cannot be taken. The flag has no effect.
int FSStat(const std::string& path, _FILE_INFO_tag& info, bool followLink);
// Returns 0 with the handle open, or -1 (logged).
int FSOpenDir(const std::string& path, int flags, DIR_HANDLE& handle);
// Returns 1 with the next entry, 0 at the end, -1 when the listing or an entry's status fails
// (logged).
int FSReadDir(DIR_HANDLE& handle, DIR_ENTRY& entry);
// Closes the listing; harmless on a handle that holds no open stream.
void FSCloseDir(DIR_HANDLE& handle);
