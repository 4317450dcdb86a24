// Turns the status of a path into the library's file record and wraps directory listing.
// GetFileInfo is the base: it takes the status of the path itself with lstat, so links are not
// followed, reports a missing path as a record with exists false, and maps the mode to a type
// code. IsFileExist and FSStat only check the path and pass its result on. FSOpenDir, FSReadDir
// and FSCloseDir share one DIR_HANDLE: opening fills it, each read gives one entry (with its
// status through FSStat when asked), and closing releases the stream.
#define LOG_MODULE "file-op"

#include "file-info.h"

#include "Logger.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

const char* const kComponent = "file_op_debug";

// Type code of a status mode, or -1 for a file type the library does not know.
int typeFromMode(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG: return FS_TYPE_FILE;
    case S_IFDIR: return FS_TYPE_DIR;
    case S_IFLNK: return FS_TYPE_LINK;
    case S_IFCHR:
    case S_IFBLK: return FS_TYPE_DEVICE;
    case S_IFIFO: return FS_TYPE_FIFO;
    case S_IFSOCK: return FS_TYPE_SOCKET;
    default: return -1;
    }
}

// A file system that leaves d_type unset gives DT_UNKNOWN, which falls to FS_TYPE_NONE rather than
// -1, so the entry is still listed.
int typeFromDirentHint(unsigned char hint)
{
    switch (hint) {
    case DT_REG: return FS_TYPE_FILE;
    case DT_DIR: return FS_TYPE_DIR;
    case DT_LNK: return FS_TYPE_LINK;
    case DT_CHR:
    case DT_BLK: return FS_TYPE_DEVICE;
    case DT_FIFO: return FS_TYPE_FIFO;
    case DT_SOCK: return FS_TYPE_SOCKET;
    default: return FS_TYPE_NONE;
    }
}

} // namespace

bool operator==(const _FILE_INFO_tag& a, const _FILE_INFO_tag& b)
{
    return a.exists == b.exists && a.size == b.size && a.mtime == b.mtime && a.type == b.type &&
           a.path == b.path && a.name == b.name;
}

bool operator!=(const _FILE_INFO_tag& a, const _FILE_INFO_tag& b)
{
    return !(a == b);
}

std::string FSParentPath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // "a" and "/a" both give "/", "/a/b" gives "/a", and "/a/" gives "/a".
    if (slash == std::string::npos || slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string FSBaseName(const std::string& path)
{
    // A path ending in "/" gives an empty name: "/a/b/" yields "".
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return path;
    return path.substr(slash + 1);
}

int GetFileInfo(const std::string& path, _FILE_INFO_tag& info)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0) {
        if (errno != ENOENT)
            return -1;
        // Reset first so that no field of an earlier record is left behind in info.
        info = _FILE_INFO_tag();
        info.path = path;
        info.name = FSBaseName(path);
        return 0; // a missing path is not an error
    }
    info.exists = true;
    // Keeps only the low 32 bits of the seconds, read as a signed value.
    info.mtime = static_cast<int32_t>(static_cast<uint32_t>(st.st_mtim.tv_sec));
    info.name = FSBaseName(path);
    info.path = path;
    info.size = st.st_size;
    info.mode = st.st_mode;
    info.uid = st.st_uid;
    info.gid = st.st_gid;
    info.dev = st.st_dev;

    const int type = typeFromMode(st.st_mode);
    // An unknown file type fails with -1 after the other fields of info have already been filled.
    if (type < 0)
        return -1;
    info.type = type;
    return 0;
}

bool IsFileExist(const std::string& path, bool /*followLink*/)
{
    if (path.empty())
        return false;
    _FILE_INFO_tag info;
    if (GetFileInfo(path, info) < 0)
        return false;
    return info.exists;
}

int FSStat(const std::string& path, _FILE_INFO_tag& info, bool /*followLink*/)
{
    if (path.empty())
        return -1;
    // Any GetFileInfo failure becomes -2; a missing path still returns 0, with exists false.
    return GetFileInfo(path, info) < 0 ? -2 : 0;
}

int FSOpenDir(const std::string& path, int flags, DIR_HANDLE& handle)
{
    DIR* dir = ::opendir(path.c_str());
    if (!dir) {
        LOG_ERROR(kComponent, "FSOpenDir: Failed to open directory '%s'. %s", path.c_str(),
                  std::strerror(errno));
        return -1;
    }
    handle.dir = dir;
    handle.path = path;
    handle.flags = flags;
    return 0;
}

int FSReadDir(DIR_HANDLE& handle, DIR_ENTRY& entry)
{
    // A handle that was never opened, or is already closed, reads as an empty listing.
    if (!handle.dir)
        return 0;
    // readdir gives null both at the end and on an error; only errno tells them apart.
    errno = 0;
    const struct dirent* listed = ::readdir(handle.dir);
    if (!listed) {
        if (errno == 0)
            return 0;
        const int error = errno;
        LOG_ERROR(kComponent, "FSReadDir: Failed to read directory '%s'. %s (%d)", handle.path.c_str(),
                  std::strerror(error), error);
        errno = error;
        return -1;
    }

    if (handle.flags & FS_DIR_WITH_STAT) {
        const std::string fullPath = handle.path + "/" + listed->d_name;
        _FILE_INFO_tag info;
        // An entry removed between readdir and this status is no failure: GetFileInfo reports it
        // missing, so its mtime and size come back 0. For a link, the size is the link's own.
        if (FSStat(fullPath, info, false) < 0) {
            LOG_ERROR(kComponent, "FSOpenDir: Failed to get info for '%s'", fullPath.c_str());
            return -1;
        }
        entry.mtime = info.mtime;
        entry.size = info.size;
    } else {
        entry.mtime = 0;
        entry.size = 0;
    }
    entry.name = listed->d_name;
    // The type comes from the d_type hint, even when the status was taken.
    entry.type = typeFromDirentHint(listed->d_type);
    return 1;
}

void FSCloseDir(DIR_HANDLE& handle)
{
    if (handle.dir)
        ::closedir(handle.dir);
    // Clearing the pointer makes a second FSCloseDir do nothing.
    handle.dir = nullptr;
    handle.path.clear();
}
