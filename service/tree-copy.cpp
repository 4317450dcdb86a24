#define LOG_MODULE "cloud-service"

#include "tree-copy.h"

#include "Logger.h"
#include "Notify_Adapter.h"
#include "UpgradeProgress.h"
#include "file-op.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>
#include <sys/utsname.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

const char* const kComponent = "service_debug";

// Progress counts bytes, and each entry as if it held this many more, so that a package of many
// small files still moves the bar. Writing and flushing each count half.
constexpr int64_t kEntryUnits = 4096;

// Threads that flush the written files at once.
constexpr int kFlushThreads = 8;

// Whether a link at path (relative to the top of the copy) with the given text points inside the
// copy, judged by its text alone as rsync judges a safe link: relative, and never climbing above
// the top. Every link that does not stay inside is replaced by what it points to, so a link that
// does resolves inside the copy too.
bool StaysInside(const std::string& path, const std::string& text)
{
    if (text.empty() || text[0] == '/')
        return false;
    int depth = static_cast<int>(std::count(path.begin(), path.end(), '/'));
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('/', start), text.size());
        const std::string part = text.substr(start, end - start);
        if (part == "..") {
            if (--depth < 0)
                return false;
        } else if (!part.empty() && part != ".") {
            ++depth;
        }
        start = end + 1;
    }
    return true;
}

// The file system's device, as the kernel names it ("vda1", "loop0", "dm-0"); empty if unknown.
std::string DeviceName(dev_t device)
{
    char link[64];
    std::snprintf(link, sizeof link, "/sys/dev/block/%u:%u", major(device), minor(device));
    std::string target;
    return FSReadSymbolicLink(link, target) == 0 ? FSBaseName(target) : std::string();
}

} // namespace

// How the copy is made durable once every file is written.
enum class TreeCopy::Flush {
    // An fsync of every file and folder, on a few threads at once, each file's write-back started
    // as soon as it is written.
    EachEntry,
    // One syncfs of the file system, after the data of each large file was written out on its own
    // (so that the bar moves while it goes). The small files' write-back is not started one by
    // one: syncfs hands all of it to the kernel's flusher together, which merges neighbouring
    // files into large writes; a write-back started per file goes to the disk as requests of its
    // own, and with thousands of small files those cost more than the copy (on ext4 a third more
    // than cp and sync for 8,000 files). On btrfs an fsync also writes a log tree and waits for
    // it, a few milliseconds each even for a reflinked file that holds no new data, and XFS
    // forces its log for each; syncfs commits the file system once, with everything the copy
    // wrote. It flushes what other programs wrote to that file system too, and it reports
    // write-back errors only from Linux 5.8 on, so only from there.
    WholeFileSystem,
    // Every file's data written out and waited for, then one commit of the journal: ext4 with a
    // journal before Linux 5.8. ext4 keeps one journal for the whole file system, and a commit
    // makes every change before it durable (a fast commit, where that feature is on, writes
    // every inode and entry changed since the last full commit), together with the data already
    // written. An fsync per file would commit the journal once for every few files instead.
    OneJournalCommit,
};

// ext4 without a journal goes file by file: like ext2 it leaves metadata in the block device's
// cache, which its syncfs writes out only after it has flushed the disk's own cache.
TreeCopy::Flush TreeCopy::flushFor(const std::string& folder)
{
    constexpr int64_t kBtrfsMagic = 0x9123683E;
    constexpr int64_t kXfsMagic = 0x58465342;
    constexpr int64_t kExt4Magic = 0xEF53;
    struct statfs fs;
    struct stat status;
    if (::statfs(folder.c_str(), &fs) != 0 || ::stat(folder.c_str(), &status) != 0)
        return Flush::EachEntry;
    const int64_t type = static_cast<int64_t>(fs.f_type);
    // jbd2 lists the journal of each mounted ext4 as "<device>-8".
    const bool journal = type == kExt4Magic && IsFileExist("/proc/fs/jbd2/" + DeviceName(status.st_dev) + "-8", false);
    if (type != kBtrfsMagic && type != kXfsMagic && !journal)
        return Flush::EachEntry;
    struct utsname system;
    int major = 0, minor = 0;
    const bool reportsErrors = ::uname(&system) == 0 && std::sscanf(system.release, "%d.%d", &major, &minor) == 2 &&
                               (major > 5 || (major == 5 && minor >= 8));
    return reportsErrors ? Flush::WholeFileSystem : journal ? Flush::OneJournalCommit : Flush::EachEntry;
}

void UpgradeProgress::Report(int percent)
{
    Notify_Adapter::GetInstance()->UpdateProgress(100, percent);
}

// The files are written first, each with its write-back started, and flushed only when all are
// written: the disk then works on many at once instead of waiting for one flush after another.
// The promise stays that of a copy flushed file by file: when Run returns 0, all is on disk, and
// the last file, written only after every other one is flushed, marks a complete copy.
int TreeCopy::Run(const std::string& source, const std::string& target)
{
    if (options.reportProgress) {
        countTree(source);
        totalUnits *= 2;
    }
    copyRoot = target;
    flush = Flush::EachEntry; // until the top folder is made
    std::string realSource = source;
    FSGetRealPath(realSource); // unchanged when it cannot be resolved: the copy then reports it
    followed.assign(1, realSource);
    int result = copyTree(source, target, true);
    if (result == 0)
        result = flushWritten();
    if (result == 0 && options.lastName) {
        _FILE_INFO_tag info;
        if (FSStat(source + "/" + options.lastName, info, false) == 0 && info.exists && info.type != FS_TYPE_DIR)
            result = copyLast(source, target, info.size);
    }
    if (result == 0 && options.reportProgress)
        UpgradeProgress::Report(UpgradeProgress::kCopyEnd);
    return result;
}

// The mark of a complete copy arrives whole or not at all: it is written under a temporary name
// and flushed, renamed into place, and then its folder is flushed. Its presence thus means that
// it, and everything flushed before it, is on disk.
int TreeCopy::copyLast(const std::string& source, const std::string& target, int64_t size)
{
    const std::string from = source + "/" + options.lastName;
    const std::string to = target + "/" + options.lastName;
    std::string temporary;
    if (FSCreateTempPath(target, temporary) != 0 || FSCopy(from, temporary, false, true) < 0 ||
        FSRename(temporary, to, false) != 0 || FSFsync(target) < 0) {
        if (!temporary.empty())
            FSRemove(temporary, false);
        LOG_ERROR(kComponent, "FSCopyPath: failed to copy from '%s' to '%s'", from.c_str(), to.c_str());
        return -1;
    }
    advance(2 * (size + kEntryUnits));
    return 0;
}

int TreeCopy::copyEntry(const std::string& source, const std::string& target, const std::string& name, int type)
{
    const std::string from = source + "/" + name;
    const std::string to = target + "/" + name;
    if (StopSignal() != 0) { // the run was asked to stop: this copy fails and is rolled back
        LOG_ERROR(kComponent, "FSCopyPath: stopped by signal %d before '%s'", StopSignal(), from.c_str());
        return -1;
    }
    if (type == FS_TYPE_NONE) { // a file system that leaves the type out of its listing
        _FILE_INFO_tag info;
        if (FSStat(from, info, false) == 0)
            type = info.type;
    }
    const int result = type == FS_TYPE_DIR    ? copyTree(from, to, false)
                       : type == FS_TYPE_LINK ? copyLink(from, to)
                                              : copyFile(from, to);
    if (result < 0) {
        LOG_ERROR(kComponent, "FSCopyPath: failed to copy from '%s' to '%s'", from.c_str(), to.c_str());
        return -1;
    }
    return 0;
}

// Copies one file, to be flushed with the others (anything but a regular file is refused); its
// write-back is started at once unless one syncfs will flush it. A large file moves the bar while it is written, not only once it
// is; the bytes copied are what its flush then counts.
int TreeCopy::copyFile(const std::string& from, const std::string& to)
{
    int64_t size = 0;
    const auto copied = [this, &size](size_t bytes) {
        size += static_cast<int64_t>(bytes);
        advance(static_cast<int64_t>(bytes));
    };
    if (FSCopyFlushLater(from, to, true, flush != Flush::WholeFileSystem, copied) < 0)
        return -1;
    written.push_back(to);
    writtenUnits.push_back(size + kEntryUnits);
    advance(kEntryUnits);
    return 0;
}

// A link that is relative and stays inside the package is made again as a link (as cp -a
// does). Any other link is copied as what it points to, as rsync's --copy-unsafe-links does: a
// link into the system installation would make the user's copy change with it and break
// without it, and a link that leaves the package would dangle in the user's copy.
int TreeCopy::copyLink(const std::string& from, const std::string& to)
{
    std::string text;
    if (FSReadSymbolicLink(from, text) < 0)
        return -1;
    if (StaysInside(to.substr(copyRoot.size() + 1), text)) {
        if (FSCopyLink(from, to) < 0)
            return -1;
        advance(static_cast<int64_t>(text.size()) + kEntryUnits); // a link's size is its text
        return 0;
    }
    std::string resolved = from;
    if (FSGetRealPath(resolved) < 0) {
        LOG_ERROR(kComponent, "FSCopyPath: the link '%s' leaves the package and what it points to, '%s', is missing",
                  from.c_str(), text.c_str());
        return -1;
    }
    _FILE_INFO_tag info;
    if (FSStat(resolved, info, false) < 0)
        return -1;
    if (info.type != FS_TYPE_DIR)
        return copyFile(resolved, to);
    // A folder reached again through its own content would be copied for ever.
    for (const std::string& folder : followed) {
        if (FSIsParentFolder(resolved, folder)) {
            LOG_ERROR(kComponent, "FSCopyPath: the link '%s' leads back into '%s'", from.c_str(), resolved.c_str());
            return -1;
        }
    }
    followed.push_back(resolved);
    const int result = copyTree(resolved, to, false);
    followed.pop_back();
    return result;
}

int TreeCopy::copyTree(const std::string& source, const std::string& target, bool top)
{
    LOG_DEBUG(kComponent, "copy from '%s' to '%s'", source.c_str(), target.c_str());
    _FILE_INFO_tag info;
    if (FSStat(source, info, false) < 0) {
        LOG_ERROR(kComponent, "FSCopyPath: failed to stat source '%s'", source.c_str());
        return -1;
    }
    if (!info.exists) {
        LOG_ERROR(kComponent, "FSCopyPath: source path '%s' does not exist", source.c_str());
        return -1;
    }
    if (info.type != FS_TYPE_DIR)
        return FSCopy(source, target, false, false) < 0 ? -1 : 0;
    if (FSMKDir(target, true) < 0) {
        LOG_ERROR(kComponent, "FSCopyPath: failed to create dest folder '%s'", target.c_str());
        return -1;
    }
    if (top)
        flush = flushFor(target);
    // The listing's types suffice: a file's size comes from its copy.
    DIR_HANDLE handle;
    if (FSOpenDir(source, 0, handle) < 0) {
        // A folder that cannot be read is a failed copy, never an empty folder counted as done:
        // a copy that lacks it must not replace a working client.
        LOG_WARNING(kComponent, "FSCopyPath: failed to create handle  for src '%s' failed", source.c_str());
        return -1;
    }
    int result = 0;
    DIR_ENTRY entry;
    int listed = 0;
    while ((listed = FSReadDir(handle, entry)) > 0) {
        if (entry.name == "." || entry.name == "..")
            continue;
        if (top && options.lastName && entry.name == options.lastName && entry.type != FS_TYPE_DIR)
            continue; // copied by Run, after everything else is on disk
        if (copyEntry(source, target, entry.name, entry.type) < 0) {
            result = -1;
            break;
        }
    }
    if (listed < 0) { // a listing cut short must not pass for a complete copy
        LOG_ERROR(kComponent, "FSCopyPath: failed to list src '%s'", source.c_str());
        result = -1;
    }
    FSCloseDir(handle);
    // The folder is flushed after its entries, with the files.
    written.push_back(target);
    writtenUnits.push_back(0);
    return result;
}

// Flushes on a few threads at once: the file system then commits many flushes together instead
// of one after another. The calling thread takes part. Every thread moves the progress bar, piece
// by piece of a large file, so that the bar keeps moving while the disk catches up. Where one
// syncfs or one journal commit makes the copy durable (see Flush), the threads only write out
// the data that must go first, and what that last step covers moves the bar once it is done.
int TreeCopy::flushWritten()
{
    if (written.empty())
        return 0;
    const std::string top = written.back(); // folders follow their entries: the copy's top
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::atomic<int64_t> leftToTheEnd{0};
    auto flushSome = [&]() {
        for (size_t i = next++; i < written.size() && !failed; i = next++) {
            if (StopSignal() != 0) {
                failed = true;
                break;
            }
            const bool folder = writtenUnits[i] == 0;
            const int64_t size = folder ? 0 : writtenUnits[i] - kEntryUnits;
            const bool writeOut = !folder && (flush == Flush::OneJournalCommit || size >= kFSFlushPiece);
            if (flush != Flush::EachEntry && !writeOut) {
                leftToTheEnd += writtenUnits[i];
                continue;
            }
            int64_t told = 0;
            const auto flushed = [&](size_t bytes) {
                told += static_cast<int64_t>(bytes);
                advance(static_cast<int64_t>(bytes));
            };
            const std::function<void(size_t)> progress = options.reportProgress ? flushed : std::function<void(size_t)>();
            const int flushedOne = writeOut ? FSWriteOut(written[i], size, progress) : FSFsync(written[i], progress);
            if (flushedOne != 0) {
                LOG_ERROR(kComponent, "FSCopyPath: failed to flush '%s'", written[i].c_str());
                failed = true;
            }
            advance(writtenUnits[i] - told);
        }
    };
    std::vector<std::thread> helpers;
    try {
        for (int t = 1; t < kFlushThreads; ++t)
            helpers.emplace_back(flushSome);
    } catch (const std::system_error&) {
        // Out of threads: those started and this one flush it all, only more slowly.
    }
    flushSome();
    for (std::thread& helper : helpers)
        helper.join();
    written.clear();
    writtenUnits.clear();
    if (failed)
        return -1;
    if (flush == Flush::OneJournalCommit && FSCommitJournal(top) != 0) {
        LOG_ERROR(kComponent, "FSCopyPath: failed to commit the copy '%s'", top.c_str());
        return -1;
    }
    if (flush == Flush::WholeFileSystem && FSSyncFileSystem(top) != 0) {
        LOG_ERROR(kComponent, "FSCopyPath: failed to flush the file system of '%s'", top.c_str());
        return -1;
    }
    advance(leftToTheEnd);
    return 0;
}

// What the copy will write, counted before it starts: sizes from the listing, no file opened.
void TreeCopy::countTree(const std::string& folder)
{
    DIR_HANDLE handle;
    if (FSOpenDir(folder, FS_DIR_WITH_STAT, handle) < 0)
        return; // the copy itself reports it
    DIR_ENTRY entry;
    while (FSReadDir(handle, entry) > 0) {
        if (entry.name == "." || entry.name == "..")
            continue;
        if (entry.type == FS_TYPE_DIR)
            countTree(folder + "/" + entry.name);
        else
            totalUnits += entry.size + kEntryUnits;
    }
    FSCloseDir(handle);
}

void TreeCopy::advance(int64_t units)
{
    if (!options.reportProgress || totalUnits <= 0)
        return;
    // The flushing threads all report; one at a time, so that the bar only ever rises.
    const std::lock_guard<std::mutex> hold(progressLock);
    doneUnits += units;
    const int64_t span = UpgradeProgress::kCopyEnd - UpgradeProgress::kStopEnd;
    // Short of the end until Run has flushed the last file.
    const int percent = static_cast<int>(
        std::min<int64_t>(UpgradeProgress::kStopEnd + span * doneUnits / totalUnits, UpgradeProgress::kCopyEnd - 1));
    if (percent != shownPercent) { // one queued signal per step of the bar, not per file
        shownPercent = percent;
        UpgradeProgress::Report(percent);
    }
}
