// Temporary files and names, times, flushing, access tests, file-system kinds, path resolution,
// symbolic links, owner and mode changes. Thin wrappers over one system call each; paths are
// byte strings used unchanged, and a failure leaves every out argument unchanged.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

// Returns 0 with out set to a new empty file of mode 0644 in directory, or -1 (logged).
int FSMktemp(const std::string& directory, std::string& out);
// Returns 0 with out set to directory, "/" and eight random characters; nothing is created.
int FSCreateTempPath(const std::string& directory, std::string& out);
// Returns 0 with both times of the path itself (not a link's target) set, or -1.
int FSUTime(const std::string& path, int64_t accessTime, int64_t modificationTime);
// Returns whether the two times are exactly equal.
bool FSTimeEqual(int64_t a, int64_t b);
// What FSFsync and FSWriteOut wait for at a time when they tell how far a flush got: under half a
// second on a disk that writes 10 MB/s.
constexpr int64_t kFSFlushPiece = 4 << 20;
// Returns 0 when the file was flushed to disk, 1 when it does not exist, -1 on failure (logged).
// With flushed given, a file's data goes out piece by piece first, and flushed is told the bytes
// of each piece once they are on the disk: a long flush can then be shown as it goes.
int FSFsync(const std::string& path, const std::function<void(size_t)>& flushed = nullptr);
// Returns 0 when the data of a regular file of size bytes has been written to the disk and waited
// for, 1 when it does not exist, -1 on a write-back error (logged). Neither its metadata nor the
// disk's own cache is flushed: on a journaling file system a later commit does that (see
// FSCommitJournal). written, when given, is told the bytes of each piece as they get there.
int FSWriteOut(const std::string& path, int64_t size, const std::function<void(size_t)>& written = nullptr);
// Returns 0 when the journal of path's file system has committed every change made on it so far,
// -1 on failure (logged). Only where the file system has one journal for all its changes (ext4
// with a journal); the ctime of path (a folder or a file) changes.
int FSCommitJournal(const std::string& path);
// Returns 0 when everything written to the file system that holds the folder path is on disk,
// -1 on failure (logged). Write-back errors reach it only from Linux 5.8 on.
int FSSyncFileSystem(const std::string& path);
// Returns true only when the real user is denied mode on the path (EACCES or EPERM).
bool isFileLocked(const std::string& path, int mode);
// Returns !isFileLocked(path, mode): a missing path counts as permitted.
bool hasFilePermission(const std::string& path, int mode);
// Returns whether the path lies on a network or user-space file system (false, logged, on error).
bool isMountPoint(const std::string& path);
// Returns whether the path lies on a FAT file system (a warning when so; false, logged, on error).
bool IsMSDOS(const std::string& path);
// Returns 0 with path replaced by its absolute form free of links, "." and "..", or -1.
int FSGetRealPath(std::string& path);
// Returns 0 with a symbolic link at linkPath whose text is target, or -1 (logged).
int FSCreateSymbolicLink(const std::string& target, const std::string& linkPath);
// Returns 0 with out set to the link's text, or -1 (logged).
int FSReadSymbolicLink(const std::string& linkPath, std::string& out);
// Returns 0 with owner and group of the path itself (not a link's target) changed, or -1 (logged).
int FSChown(const std::string& path, uint32_t uid, uint32_t gid);
// Returns 0 with the mode bits of the path (a link's target) set, or -1 (logged).
int FSChmod(const std::string& path, uint32_t mode);

// Returns whether a file-system type magic (statfs f_type) is NFS, CIFS or FUSE.
bool isNetworkFileSystemType(int64_t type);
// Returns whether a file-system type magic (statfs f_type) is the FAT family.
bool isMsdosFileSystemType(int64_t type);
