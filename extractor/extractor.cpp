#define LOG_MODULE "extractor"

#include "Extractor.h"

#include "Logger.h"
#include "Notify_Adapter.h"
#include "StrTable.h"
#include "archive-library.h"
#include "file-copy.h"
#include "file-descriptor.h"
#include "file-info.h"
#include "file-misc.h"


#include <fcntl.h>
#include <locale.h>
#include <sys/stat.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <cinttypes>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

namespace {

const char* const kComponent = "extractor_debug";

// The loaded libarchive: every entry point has made sure that it loaded.
const ArchiveLibrary& la()
{
    return *LoadArchiveLibrary();
}

// Existing files are replaced, never written through; ".." is refused; and a symbolic link on
// the way to an entry is removed rather than followed, so an archive cannot place
// "lib -> /home/user" and then write "lib/.bashrc" through it. Times, owners, permissions,
// ACLs and attributes are not restored.
const int kDiskOptions = ARCHIVE_EXTRACT_UNLINK | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                         ARCHIVE_EXTRACT_MAC_METADATA | ARCHIVE_EXTRACT_SECURE_SYMLINKS;

// String-table rows of the label shown while unpacking.
const int kPreparingLabel = 807; // "%1 is initializing..."
const int kClientName = 489;     // "Vendane Ridod Client"

// Every entry is counted as taking at least this many bytes of disk, and its size is rounded up
// to it: small files and folders still take a block each.
const uint64_t kDiskBlock = 4096;

// Archives are read from the file in blocks of this size: a handful of read calls per MiB, and
// little memory however large the package.
const size_t kReadBlock = 64u << 10;

struct ReaderFree {
    void operator()(archive* a) const { la().archive_read_free(a); }
};
struct WriterFree {
    void operator()(archive* a) const { la().archive_write_free(a); }
};
using Reader = std::unique_ptr<archive, ReaderFree>;
using Writer = std::unique_ptr<archive, WriterFree>;

const char* errorText(archive* a)
{
    const char* text = la().archive_error_string(a);
    return text ? text : "";
}

std::string joinPath(const std::string& folder, const char* entryPath)
{
    return folder + "/" + entryPath;
}

// Names in archives are UTF-8 (pax and zip say so, and the package is made that way), and are
// written to disk as those bytes. libarchive converts names to the character set of the
// current locale and fails a name it cannot convert, so while this object lives the calling
// thread's character type is UTF-8 whatever the process locale is (C or POSIX, say).
class Utf8Names {
public:
    Utf8Names()
    {
        const locale_t current = duplocale(uselocale(nullptr));
        if (current == nullptr)
            return;
        utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", current);
        if (utf8 == nullptr) {
            freelocale(current);
            return;
        }
        previous = uselocale(utf8);
    }
    ~Utf8Names()
    {
        if (utf8 == nullptr)
            return;
        uselocale(previous);
        freelocale(utf8);
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t utf8 = nullptr;
    locale_t previous = nullptr;
};

// The "/"-separated components of path, empty ones included.
std::vector<std::string> components(const std::string& path)
{
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        const size_t slash = path.find('/', from);
        parts.push_back(path.substr(from, slash == std::string::npos ? std::string::npos : slash - from));
        if (slash == std::string::npos)
            return parts;
        from = slash + 1;
    }
}

bool hasParentComponent(const std::string& path)
{
    for (const std::string& part : components(path))
        if (part == "..")
            return true;
    return false;
}

// Whether an entry path names the folder it is extracted into: "", ".", "./", "/" and the like.
bool namesTheFolderItself(const std::string& path)
{
    for (const std::string& part : components(path))
        if (!part.empty() && part != ".")
            return false;
    return true;
}

// The deepest ancestor of path (path itself included) that exists, resolved by realpath, and
// the part below it that does not exist yet, as given; empty when nothing resolves.
std::pair<std::string, std::string> splitExisting(const std::string& path)
{
    std::string head = path;
    std::string tail; // empty, or "/" and the names below head
    while (!head.empty()) {
        std::string resolved = head;
        if (FSGetRealPath(resolved) == 0)
            return {resolved, tail};
        // A relative path starts in the working folder.
        const size_t slash = head.find_last_of('/');
        const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : head.substr(0, slash);
        if (parent == head)
            break;
        tail = (slash == std::string::npos ? "/" + head : head.substr(slash)) + tail;
        head = parent;
    }
    return {};
}

// The path with its deepest existing ancestor resolved. The disk writer unlinks any symbolic
// link it finds on the way to an entry, so a target reached through a link (a linked home
// folder, say) would otherwise lose that link. A path with ".." stays as given, and the disk
// writer refuses it at the first entry: what ".." means depends on the links that it crosses.
std::string resolveExisting(const std::string& path)
{
    if (hasParentComponent(path))
        return path;
    const auto [resolved, tail] = splitExisting(path);
    if (resolved.empty())
        return path;
    return resolved == "/" && !tail.empty() ? tail : resolved + tail;
}

// Bytes an archive may unpack to below folder: what its file system has free for this user,
// less a twentieth kept for everything else. The largest value when it cannot be told.
uint64_t unpackBudget(const std::string& folder)
{
    std::string existing = splitExisting(folder).first;
    struct statvfs fs;
    if (existing.empty() || ::statvfs(existing.c_str(), &fs) != 0) {
        LOG_WARNING(kComponent, "Cannot tell the free space below '%s', unpacking without a bound", folder.c_str());
        return UINT64_MAX;
    }
    const uint64_t available = static_cast<uint64_t>(fs.f_bavail) * fs.f_frsize;
    return available - available / 20;
}

// The disk space an entry of this size takes, as counted against the budget.
uint64_t diskCost(la_int64_t size)
{
    const uint64_t bytes = size > 0 ? static_cast<uint64_t>(size) : 0;
    const uint64_t blocks = bytes / kDiskBlock + (bytes % kDiskBlock ? 1 : 0);
    return (blocks ? blocks : 1) * kDiskBlock;
}

// The compression of an archive, from its first bytes: one of those a package can have (gzip,
// xz, bzip2, zstd), or none. Anything else is read as uncompressed, and so refused by the
// formats.
int compressionOf(const char* bytes, size_t size)
{
    const auto starts = [&](const char* magic, size_t length) {
        return size >= length && std::equal(magic, magic + length, bytes);
    };
    if (starts("\x1f\x8b", 2))
        return ARCHIVE_FILTER_GZIP;
    if (starts("\xfd" "7zXZ\0", 6))
        return ARCHIVE_FILTER_XZ;
    if (starts("BZh", 3))
        return ARCHIVE_FILTER_BZIP2;
    if (starts("\x28\xb5\x2f\xfd", 4))
        return ARCHIVE_FILTER_ZSTD;
    return ARCHIVE_FILTER_NONE;
}

// A reader of the formats a package can be: tar (ustar, pax, GNU) and zip, behind at most the
// one decompression given. Nothing else is tried: libarchive's guessing among all its formats and
// filters loops without end on some tiny hostile files (a gzip stream that holds itself, an ISO
// image whose entries point at each other). Names are taken as UTF-8. nullptr when none was made.
Reader newReader(int compression)
{
    Reader reader(la().archive_read_new());
    if (!reader)
        return reader;
    // Appended, not guessed: what the stream inflates to is never taken for another filter.
    if (compression != ARCHIVE_FILTER_NONE && la().archive_read_append_filter(reader.get(), compression) != ARCHIVE_OK) {
        LOG_ERROR(kComponent, "cannot read this compression: '%s'", errorText(reader.get()));
        return Reader();
    }
    la().archive_read_support_format_tar(reader.get());
    la().archive_read_support_format_zip(reader.get());
    // Raw tar and zip names carry no character set of their own.
    la().archive_read_set_options(reader.get(), "hdrcharset=UTF-8");
    return reader;
}

// The compression of the archive file at path, from its first bytes; none when they cannot be
// read (opening the archive then reports why).
int compressionOfFile(const std::string& path)
{
    const FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    char head[6];
    const ssize_t got = fd ? ::pread(fd.get(), head, sizeof head, 0) : -1;
    return got > 0 ? compressionOf(head, static_cast<size_t>(got)) : ARCHIVE_FILTER_NONE;
}

// A reader opened on the archive file, streaming it from the disk; nullptr when none could be
// made (failure logged as "Allocate archive failed") or opened (logged with its reason).
Reader openArchive(const std::string& path)
{
    Reader reader = newReader(compressionOfFile(path));
    if (!reader) {
        LOG_ERROR(kComponent, "Allocate archive failed");
        return reader;
    }
    if (la().archive_read_open_filename(reader.get(), path.c_str(), kReadBlock) != ARCHIVE_OK) {
        LOG_ERROR(kComponent, "archive_read_open_filename failed: '%s'", errorText(reader.get()));
        return Reader();
    }
    return reader;
}

// Whether the data read of an entry falls short of the size it states: a zip entry whose data
// ends early ends without a read error. Sparse files and links state more than their data.
bool endsShort(archive_entry* entry, uint64_t got)
{
    return la().archive_entry_size_is_set(entry) && la().archive_entry_size(entry) >= 0 &&
           got != static_cast<uint64_t>(la().archive_entry_size(entry)) && la().archive_entry_sparse_count(entry) == 0 &&
           la().archive_entry_filetype(entry) == AE_IFREG && !la().archive_entry_hardlink(entry);
}

// Reads the data of the reader's current entry, writing it to writer when one is given, and
// stops once more than limit bytes went. 0 at the end of the data, 1 beyond the limit, -1 when a
// read or a write fails or, with entry given, the data ends before the size it states (logged).
int copyBlocks(archive* reader, archive* writer, archive_entry* entry, uint64_t limit, uint64_t& copied)
{
    copied = 0;
    for (;;) {
        const void* buffer = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int status = la().archive_read_data_block(reader, &buffer, &size, &offset);
        if (status == ARCHIVE_EOF) {
            if (entry && endsShort(entry, copied)) {
                LOG_ERROR(kComponent, "the data of '%s' ends after %" PRIu64 " of %" PRId64 " bytes",
                          la().archive_entry_pathname(entry), copied, static_cast<int64_t>(la().archive_entry_size(entry)));
                return -1;
            }
            return 0;
        }
        if (status != ARCHIVE_OK) {
            LOG_ERROR(kComponent, "archive_read_data_block failed: '%s'", errorText(reader));
            return -1;
        }
        if (writer && la().archive_write_data_block(writer, buffer, size, offset) != ARCHIVE_OK) {
            LOG_ERROR(kComponent, "archive_write_data_block failed: '%s'", errorText(writer));
            return -1;
        }
        copied += size;
        if (copied > limit)
            return 1;
    }
}

void logTooLarge(const std::string& source, uint64_t need, uint64_t budget)
{
    LOG_ERROR(kComponent,
              "Archive '%s' unpacks to more than the free space allows (over %" PRIu64 " of %" PRIu64
              " usable bytes), refusing it",
              source.c_str(), need, budget);
}

// Counts the entries of the input, up to its end. -1 (logged) when a header or an entry's data
// cannot be read, or as soon as the entries need more than budget bytes of disk.
int countEntries(const std::string& source, uint64_t budget)
{
    const Reader reader = openArchive(source);
    if (!reader)
        return -1;
    int count = 0;
    uint64_t need = 0;
    for (;;) {
        archive_entry* entry = nullptr;
        int status = la().archive_read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            return count;
        bool readFailed = false;
        if (status == ARCHIVE_OK) {
            // Read as Extract reads it, not skipped: skipping a zip entry whose sizes follow its
            // data can fail where reading it does not, and the two must agree.
            const bool sized = la().archive_entry_size_is_set(entry);
            need += sized ? diskCost(la().archive_entry_size(entry)) : 0;
            uint64_t got = 0;
            const int read = need > budget ? 1 : copyBlocks(reader.get(), nullptr, entry, sized ? UINT64_MAX : budget - need, got);
            if (!sized)
                need += diskCost(static_cast<la_int64_t>(got));
            if (read > 0 || need > budget) {
                logTooLarge(source, need, budget);
                return -1;
            }
            readFailed = read < 0;
        }
        if (status != ARCHIVE_OK || readFailed || count == INT_MAX) {
            // A count cut short would pass for a smaller archive.
            LOG_ERROR(kComponent, "Counting the entries of '%s' failed after %d: '%s'", source.c_str(), count,
                      errorText(reader.get()));
            return -1;
        }
        ++count;
    }
}

// Whether relative, below folder, passes through or ends at a symbolic link.
bool reachesThroughLink(const std::string& folder, const std::string& relative)
{
    std::string path = folder;
    for (const std::string& part : components(relative)) {
        path += "/" + part;
        struct stat st;
        if (!part.empty() && ::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            return true;
    }
    return false;
}

// Checks an entry before it is written below folder. False (logged) for an entry that would
// replace the folder itself, or a hard link to a symbolic link: the disk writer would link
// the symbolic link and then set the mode of whatever it points to, outside the folder too.
bool isSafeEntry(archive_entry* entry, const std::string& folder, const char* path)
{
    // A folder entry for the folder itself ("./", as "tar -C dir -cf - ." writes) is harmless.
    if (namesTheFolderItself(path) && (!*path || la().archive_entry_filetype(entry) != AE_IFDIR)) {
        LOG_ERROR(kComponent, "Refusing entry '%s': it would replace the target folder itself", path);
        return false;
    }
    const char* linked = la().archive_entry_hardlink(entry);
    if (linked && reachesThroughLink(folder, linked)) {
        LOG_ERROR(kComponent, "Refusing hard link '%s' to '%s': that path is or crosses a symbolic link", path, linked);
        return false;
    }
    return true;
}

// What an extraction created, so that a failed one takes it away again: a folder or an entry is
// recorded when nothing stood at its place before. Whatever stood there before stays as the
// extraction left it (an entry replaces what it finds, and that cannot be put back).
class CreatedPaths {
public:
    explicit CreatedPaths(const std::string& target) : folder(target)
    {
        if (missing(folder)) { // everything below goes with its topmost missing folder
            std::string top = folder;
            for (std::string parent = FSParentPath(top); parent != top && missing(parent); parent = FSParentPath(top))
                top = parent;
            paths.push_back(top);
            wholeTree = true;
        }
    }

    // Records what writing the entry at path (below the folder) is about to create. Usually one
    // status: the folders of an archive come before their entries, and are known by then.
    void beforeWriting(std::string path, bool isFolder)
    {
        // An entry that climbs out is refused by the disk writer; nothing of it is ever removed.
        if (wholeTree || hasParentComponent(path.substr(folder.size())))
            return;
        while (path.size() > folder.size() + 1 && path.back() == '/')
            path.pop_back();
        const std::string parent = FSParentPath(path);
        if (parent != folder && known.count(parent) == 0)
            recordMissingFolders(parent);
        if (missing(path))
            paths.push_back(path);
        if (isFolder)
            known.insert(path);
    }

    // Removes what was recorded, newest first.
    void removeAll()
    {
        for (auto it = paths.rbegin(); it != paths.rend(); ++it)
            FSRemove(*it, false);
        paths.clear();
    }

private:
    static bool missing(const std::string& path)
    {
        struct stat st;
        return ::lstat(path.c_str(), &st) != 0 && errno == ENOENT;
    }

    // The folders on the way to an entry that the disk writer makes when the archive lists none:
    // the topmost missing one is recorded, and all of them become known.
    void recordMissingFolders(const std::string& parent)
    {
        std::string topMissing;
        for (std::string at = parent; at.size() > folder.size() && known.count(at) == 0; at = FSParentPath(at)) {
            if (missing(at))
                topMissing = at;
            known.insert(at);
        }
        if (!topMissing.empty())
            paths.push_back(topMissing);
    }

    std::string folder;
    bool wholeTree = false;
    std::unordered_set<std::string> known; // folders below the target that exist, or will
    std::vector<std::string> paths;
};

// Writes every entry of the opened reader below folder, in one pass. 0 when every entry was
// written, -1 at the first failure (logged). The disk the entries take is counted as they come:
// an entry is refused before it is written when its stated size no longer fits in budget, and
// one that states none (a zip entry written as a stream) as soon as its data passes what is
// left. Progress follows the bytes of the archive read so far.
int extractEntries(archive* reader, archive* writer, const std::string& folder, int64_t archiveSize, uint64_t budget,
                   const std::string& source, CreatedPaths& created)
{
    Notify_Adapter* notify = Notify_Adapter::GetInstance();
    int count = 0;
    int shown = -1;
    uint64_t need = 0;
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = la().archive_read_next_header(reader, &entry);
        if (status == ARCHIVE_EOF)
            break;
        if (status != ARCHIVE_OK) {
            LOG_ERROR(kComponent, "archive_read_next_header failed: '%s'", errorText(reader));
            return -1;
        }
        const char* path = la().archive_entry_pathname(entry);
        if (!path) {
            LOG_ERROR(kComponent, "archive_entry_pathname failed");
            return -1;
        }
        if (!isSafeEntry(entry, folder, path))
            return -1;
        const bool sized = la().archive_entry_size_is_set(entry);
        need += sized ? diskCost(la().archive_entry_size(entry)) : kDiskBlock;
        if (need > budget) {
            logTooLarge(source, need, budget);
            return -1;
        }
        const std::string destination = joinPath(folder, path);
        created.beforeWriting(destination, la().archive_entry_filetype(entry) == AE_IFDIR);
        la().archive_entry_set_pathname(entry, destination.c_str());
        // A hard link names another entry of the archive: it must point below the folder too,
        // not at a path relative to the working folder or anywhere else on the disk.
        if (const char* linked = la().archive_entry_hardlink(entry))
            la().archive_entry_set_hardlink(entry, joinPath(folder, linked).c_str());

        if (la().archive_write_header(writer, entry) != ARCHIVE_OK) {
            LOG_ERROR(kComponent, "archive_read_extract2 failed: '%s'", errorText(writer));
            return -1;
        }
        // An entry of no stated size (a zip entry written as a stream) is counted as its data
        // comes, and stopped once it passes what is left of the budget.
        // The disk writer would fill an entry whose data ends short with zeros and call it done.
        uint64_t copied = 0;
        const int within = copyBlocks(reader, writer, entry, sized ? UINT64_MAX : budget - need + kDiskBlock, copied);
        if (within < 0) {
            const char* text = errorText(writer);
            LOG_ERROR(kComponent, "archive_read_extract2 failed: '%s'", *text ? text : errorText(reader));
            return -1;
        }
        if (!sized) {
            need += diskCost(static_cast<la_int64_t>(copied)) - kDiskBlock;
            if (within > 0 || need > budget) {
                logTooLarge(source, need, budget);
                return -1;
            }
        }
        if (la().archive_write_finish_entry(writer) != ARCHIVE_OK) {
            LOG_ERROR(kComponent, "archive_write_finish_entry failed: '%s'", errorText(writer));
            return -1;
        }
        if (count == INT_MAX) {
            LOG_ERROR(kComponent, "Archive '%s' holds more entries than can be counted", source.c_str());
            return -1;
        }
        ++count;
        // The bytes of the archive read so far, in thousandths: one signal per step of the bar.
        const int64_t read = la().archive_filter_bytes(reader, -1);
        const int permille =
            archiveSize > 0 ? static_cast<int>(std::min<int64_t>(1000, read * 1000 / archiveSize)) : 1000;
        if (permille != shown) {
            shown = permille;
            notify->UpdateProgress(1000, permille);
        }
    }
    if (count == 0) {
        LOG_ERROR(kComponent, "Failed to calculate total file numbers, ret: %d", count);
        return -1;
    }
    if (shown != 1000)
        notify->UpdateProgress(1000, 1000);
    return 0;
}

} // namespace

Extractor::Extractor() = default;

Extractor::~Extractor() = default;

void Extractor::SetTarget(const std::string& path)
{
    target = path;
}

void Extractor::SetSource(const std::string& path)
{
    source = path;
}

int Extractor::Extract()
{
    if (source.empty() || target.empty()) {
        LOG_ERROR(kComponent, "Invalid Argument");
        return -1;
    }
    if (!LoadArchiveLibrary())
        return -1;
    LOG_DEBUG(kComponent, "decompress from '%s' to '%s'", source.c_str(), target.c_str());
    Notify_Adapter::GetInstance()->UpdateDialogText(
        StrTable::LoadStr(kPreparingLabel).arg(StrTable::LoadStr(kClientName)));

    const Utf8Names utf8;
    const std::string folder = resolveExisting(target);
    const Reader reader = openArchive(source);
    if (!reader) {
        LOG_ERROR(kComponent, "Failed to calculate total file numbers, ret: %d", -1);
        return -1;
    }
    const Writer writer(la().archive_write_disk_new());
    if (!writer) {
        LOG_ERROR(kComponent, "Allocate extractor failed");
        return -1;
    }
    la().archive_write_disk_set_options(writer.get(), kDiskOptions);
    struct stat archiveStatus;
    const int64_t archiveSize = ::stat(source.c_str(), &archiveStatus) == 0 ? archiveStatus.st_size : 0;
    // One pass, like bsdtar: the archive is read once and never held in memory. A failed pass
    // takes away what it created, so that nothing half unpacked is left behind.
    CreatedPaths created(folder);
    const int result =
        extractEntries(reader.get(), writer.get(), folder, archiveSize, unpackBudget(folder), source, created);
    if (result != 0)
        created.removeAll();
    return result;
}

int Extractor::Count()
{
    if (target.empty() || source.empty()) {
        LOG_ERROR(kComponent, "Invalid argument");
        return -1;
    }
    if (!LoadArchiveLibrary())
        return -1;
    const Utf8Names utf8;
    return countEntries(source, unpackBudget(resolveExisting(target)));
}

int Extractor::List()
{
    if (target.empty() || source.empty()) {
        LOG_ERROR(kComponent, "Invalid argument");
        return -1;
    }
    if (!LoadArchiveLibrary())
        return -1;
    const Utf8Names utf8;
    const Reader reader = openArchive(source);
    if (!reader)
        return -1;
    archive_entry* entry = nullptr;
    while (la().archive_read_next_header(reader.get(), &entry) == ARCHIVE_OK) {
        const char* path = la().archive_entry_pathname(entry);
        std::printf("%s\n", path ? path : "");
        std::fflush(stdout);
        la().archive_read_data_skip(reader.get());
    }
    return 0;
}

int Extractor::copy_data(archive* reader, archive* writer)
{
    if (!reader || !writer || !LoadArchiveLibrary()) {
        LOG_ERROR(kComponent, "Invalid Argument");
        return -1;
    }
    uint64_t copied = 0;
    return copyBlocks(reader, writer, nullptr, UINT64_MAX, copied) == 0 ? 0 : -1;
}
