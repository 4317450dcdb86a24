#define LOG_MODULE "extractor"

#include "Extractor.h"

#include "Logger.h"
#include "Notify_Adapter.h"
#include "StrTable.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>
#include <cstdlib>

namespace {

const char* const kComponent = "extractor_debug";

// Archives are read in blocks of this many bytes.
const size_t kBlockSize = 10240;

// Existing files are replaced, never written through; ".." is refused; and a symbolic link on
// the way to an entry is removed rather than followed, so an archive cannot place
// "lib -> /home/user" and then write "lib/.bashrc" through it. Times, owners, permissions,
// ACLs and attributes are not restored.
const int kDiskOptions = ARCHIVE_EXTRACT_UNLINK | ARCHIVE_EXTRACT_SECURE_NODOTDOT |
                         ARCHIVE_EXTRACT_MAC_METADATA | ARCHIVE_EXTRACT_SECURE_SYMLINKS;

// String-table rows of the label shown while unpacking.
const int kPreparingLabel = 807; // "%1 is initializing..."
const int kClientName = 489;     // "Vendane Ridod Client"

const char* errorText(archive* a)
{
    const char* text = archive_error_string(a);
    return text ? text : "";
}

std::string joinPath(const std::string& folder, const char* entryPath)
{
    return folder + "/" + entryPath;
}

// The path with its deepest existing ancestor resolved by realpath; the part that does not
// exist yet is kept as given. The disk writer unlinks any symbolic link it finds on the way
// to an entry, so a target reached through a link (a linked home folder, say) would otherwise
// lose that link.
std::string resolveExisting(const std::string& path)
{
    std::string head = path;
    std::string tail;
    while (!head.empty()) {
        if (char* real = realpath(head.c_str(), nullptr)) {
            std::string resolved = std::string(real) + tail;
            std::free(real);
            return resolved;
        }
        const size_t slash = head.find_last_of('/');
        if (slash == std::string::npos)
            break;
        tail = head.substr(slash) + tail;
        head.erase(slash);
    }
    return path;
}

// A reader with every filter and format, opened on source; nullptr after logging the failure.
archive* openReader(const std::string& target, const std::string& source)
{
    if (target.empty() || source.empty()) {
        LOG_ERROR(kComponent, "Invalid argument");
        return nullptr;
    }
    archive* reader = archive_read_new();
    if (!reader) {
        LOG_ERROR(kComponent, "Allocate archive failed");
        return nullptr;
    }
    archive_read_support_filter_all(reader);
    archive_read_support_format_all(reader);
    if (archive_read_open_filename(reader, source.c_str(), kBlockSize) != ARCHIVE_OK) {
        LOG_ERROR(kComponent, "archive_read_open_filename failed: '%s'", errorText(reader));
        archive_read_free(reader);
        return nullptr;
    }
    return reader;
}

// Calls visit (when given) for every entry up to the end of the archive or the first header
// that cannot be read, skipping the data; returns the number of entries visited.
int visitEntries(archive* reader, void (*visit)(archive_entry*))
{
    int count = 0;
    archive_entry* entry = nullptr;
    while (archive_read_next_header(reader, &entry) == ARCHIVE_OK) {
        ++count;
        if (visit)
            visit(entry);
        archive_read_data_skip(reader);
    }
    return count;
}

void printPath(archive_entry* entry)
{
    const char* path = archive_entry_pathname(entry);
    std::printf("%s\n", path ? path : "");
    std::fflush(stdout);
}

// Writes every entry of the opened reader below folder. 0 at the end of the archive, -1 at
// the first failure.
int extractEntries(archive* reader, archive* writer, const std::string& folder, int total)
{
    Notify_Adapter* notify = Notify_Adapter::GetInstance();
    int current = 0;
    for (;;) {
        archive_entry* entry = nullptr;
        const int status = archive_read_next_header(reader, &entry);
        if (status == ARCHIVE_EOF)
            return 0;
        if (status != ARCHIVE_OK) {
            LOG_ERROR(kComponent, "archive_read_next_header failed: '%s'", errorText(reader));
            return -1;
        }
        const char* path = archive_entry_pathname(entry);
        if (!path) {
            LOG_ERROR(kComponent, "archive_entry_pathname failed");
            return -1;
        }
        archive_entry_set_pathname(entry, joinPath(folder, path).c_str());
        // A hard link names another entry of the archive: it must point below the folder too,
        // not at a path relative to the working folder or anywhere else on the disk.
        if (const char* linked = archive_entry_hardlink(entry))
            archive_entry_set_hardlink(entry, joinPath(folder, linked).c_str());

        if (archive_read_extract2(reader, entry, writer) != ARCHIVE_OK) {
            // A data read error is recorded on the reader only.
            const char* text = errorText(writer);
            LOG_ERROR(kComponent, "archive_read_extract2 failed: '%s'", *text ? text : errorText(reader));
            return -1;
        }
        ++current;
        notify->UpdateProgress(total, current);
        if (archive_write_finish_entry(writer) != ARCHIVE_OK) {
            LOG_ERROR(kComponent, "archive_write_finish_entry failed: '%s'", errorText(writer));
            return -1;
        }
    }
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
    LOG_DEBUG(kComponent, "decompress from '%s' to '%s'", source.c_str(), target.c_str());
    Notify_Adapter::GetInstance()->UpdateDialogText(
        StrTable::LoadStr(kPreparingLabel).arg(StrTable::LoadStr(kClientName)));

    const int total = Count();
    if (total <= 0) {
        LOG_ERROR(kComponent, "Failed to calculate total file numbers, ret: %d", total);
        return -1;
    }

    archive* reader = archive_read_new();
    if (!reader) {
        LOG_ERROR(kComponent, "Allocate extractor failed");
        return -1;
    }
    archive* writer = archive_write_disk_new();
    if (!writer) {
        LOG_ERROR(kComponent, "Allocate extractor failed");
        archive_read_free(reader);
        return -1;
    }
    archive_write_disk_set_options(writer, kDiskOptions);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    archive_read_support_compression_all(reader);
#pragma GCC diagnostic pop
    archive_read_support_format_all(reader);

    int result = -1;
    if (archive_read_open_filename(reader, source.c_str(), kBlockSize) != ARCHIVE_OK)
        LOG_ERROR(kComponent, "Failed to read file '%s' ('%s')", source.c_str(), errorText(reader));
    else
        result = extractEntries(reader, writer, resolveExisting(target), total);

    archive_read_free(reader);
    archive_write_free(writer);
    return result;
}

int Extractor::Count()
{
    archive* reader = openReader(target, source);
    if (!reader)
        return -1;
    // A damaged header ends the count without a message; Extract reports it.
    const int count = visitEntries(reader, nullptr);
    archive_read_free(reader);
    return count;
}

int Extractor::List()
{
    archive* reader = openReader(target, source);
    if (!reader)
        return -1;
    visitEntries(reader, printPath);
    archive_read_close(reader);
    archive_read_free(reader);
    return 0;
}

int Extractor::copy_data(archive* reader, archive* writer)
{
    if (!reader || !writer) {
        LOG_ERROR(kComponent, "Invalid Argument");
        return -1;
    }
    for (;;) {
        const void* buffer = nullptr;
        size_t size = 0;
        la_int64_t offset = 0;
        const int status = archive_read_data_block(reader, &buffer, &size, &offset);
        if (status == ARCHIVE_EOF)
            return 0;
        if (status != ARCHIVE_OK) {
            LOG_ERROR(kComponent, "archive_read_data_block failed: '%s'", errorText(reader));
            return -1;
        }
        if (archive_write_data_block(writer, buffer, size, offset) != ARCHIVE_OK) {
            LOG_ERROR(kComponent, "archive_write_data_block failed: '%s'", errorText(writer));
            return -1;
        }
    }
}
