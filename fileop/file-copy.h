// Copy, make-directory, rename and remove: the functions of the file operations that change the
// file system. Each reports through its result and never rolls back a partial result.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// Returns 0, -2 when the destination's file system is full or over quota, -1 on any other failure
// (logged), a source that is not a regular file (or a link to one) among them: nothing is made
// for it, and a FIFO is never waited on. A failed copy leaves the destination as far as it was
// written.
int FSCopy(const std::string& source, const std::string& destination, bool removeSource, bool keepMode);
// Returns what FSCopy(source, destination, false, keepMode) returns, but does not wait for the
// disk: the caller flushes the copy later (FSFsync, or one syncfs), so that many files reach the
// disk together instead of one after another. With startWriteBack, the copy's write-back is
// started at once; without it, the kernel writes it back with the rest of the file system.
// copied, when given, is told the size of every piece written, so that a large file shows its
// progress.
int FSCopyFlushLater(const std::string& source, const std::string& destination, bool keepMode, bool startWriteBack,
                     const std::function<void(size_t)>& copied = nullptr);
// Returns 0 with a symbolic link at destination that has the text of the link at source (an
// existing file or link there is replaced), or -1 (logged). Copies a link as cp -a does.
int FSCopyLink(const std::string& source, const std::string& destination);
// Returns 0 when the path is a directory (made if missing), -1 for an empty path, a failed status or
// something else in its place, -2 when a creation failed (logged; errno left as it failed).
int FSMKDir(const std::string& path, bool recursive);
// Returns 0, -1 for an empty argument, -2 when the source is missing, -3 on failure, -100 for a name
// too long. Moves across file systems by copy and remove. The flag has no effect.
int FSRename(const std::string& source, const std::string& destination, bool followLink);
// Returns 0 when nothing is left (or nothing was there), -1 for an empty path or a failed status,
// -3 when a removal or a listing failed. Removes a symbolic link itself, never its target, also
// when the path ends in "/". The flag is ignored.
int FSRemove(const std::string& path, bool followLink);
// Returns whether path equals parent or continues it with a "/".
bool FSIsParentFolder(const std::string& parent, const std::string& path);
// Returns 0 after making every directory of target below the existing root one level at a time,
// or -1 (logged).
int FSMKDirFromRoot(const std::string& target, const std::string& root);
