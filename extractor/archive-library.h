// libarchive, loaded when the first archive is opened. The launcher's own run never unpacks an
// archive, and loading the library with the compression libraries it needs would cost every
// login about half a millisecond of CPU.
#pragma once

#include <archive.h>
#include <archive_entry.h>

// Every libarchive function the extractor calls.
#define VR_ARCHIVE_FUNCTIONS(X)   \
    X(archive_entry_filetype)     \
    X(archive_entry_hardlink)     \
    X(archive_entry_pathname)     \
    X(archive_entry_set_hardlink) \
    X(archive_entry_set_pathname) \
    X(archive_entry_size)         \
    X(archive_entry_size_is_set)  \
    X(archive_entry_sparse_count) \
    X(archive_error_string)       \
    X(archive_filter_bytes)       \
    X(archive_read_data_block)    \
    X(archive_read_data_skip)     \
    X(archive_read_free)          \
    X(archive_read_new)           \
    X(archive_read_next_header)   \
    X(archive_read_open1)         \
    X(archive_read_open_filename) \
    X(archive_read_open_memory)   \
    X(archive_read_set_callback_data) \
    X(archive_read_set_options)   \
    X(archive_read_set_read_callback) \
    X(archive_read_append_filter) \
    X(archive_read_support_format_raw) \
    X(archive_read_support_format_tar) \
    X(archive_read_support_format_zip) \
    X(archive_write_data_block)   \
    X(archive_write_disk_new)     \
    X(archive_write_disk_set_options) \
    X(archive_write_finish_entry) \
    X(archive_write_free)         \
    X(archive_write_header)

struct ArchiveLibrary {
#define VR_ARCHIVE_POINTER(name) decltype(&::name) name = nullptr;
    VR_ARCHIVE_FUNCTIONS(VR_ARCHIVE_POINTER)
#undef VR_ARCHIVE_POINTER
};

// Returns the library's functions, loading it on the first call (from any thread), or nullptr
// when it cannot be loaded (logged). It stays loaded for the rest of the run.
const ArchiveLibrary* LoadArchiveLibrary();
