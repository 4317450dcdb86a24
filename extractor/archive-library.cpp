// Loads libarchive by its soname on the first request and fills one static table of function
// pointers by looking up each listed name; the table, or null on any failure, is then returned for
// the rest of the run.
#define LOG_MODULE "extractor"

#include "archive-library.h"

#include "Logger.h"

#include <dlfcn.h>

namespace {

const char* const kComponent = "extractor_debug";

// The library whose interface archive.h describes: version 3 has the soname of ABI 13.
static_assert(ARCHIVE_VERSION_NUMBER >= 3000000 && ARCHIVE_VERSION_NUMBER < 4000000,
              "libarchive 3 is loaded as libarchive.so.13");
const char* const kSoname = "libarchive.so.13";

const ArchiveLibrary* load()
{
    // RTLD_NOW resolves the library's own symbols at once, and RTLD_LOCAL keeps them out of the
    // global namespace.
    void* handle = ::dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        LOG_ERROR(kComponent, "cannot load %s: %s", kSoname, ::dlerror());
        return nullptr;
    }
    static ArchiveLibrary library;
#define VR_ARCHIVE_RESOLVE(name)                                                          \
    library.name = reinterpret_cast<decltype(&::name)>(::dlsym(handle, #name));            \
    if (!library.name) {                                                                   \
        LOG_ERROR(kComponent, "%s has no function %s", kSoname, #name);                    \
        return nullptr;                                                                    \
    }
    VR_ARCHIVE_FUNCTIONS(VR_ARCHIVE_RESOLVE)
#undef VR_ARCHIVE_RESOLVE
    return &library;
}

} // namespace

const ArchiveLibrary* LoadArchiveLibrary()
{
    // A failed load is kept too, so later calls return null without trying again.
    static const ArchiveLibrary* const loaded = load(); // once, even with several threads
    return loaded;
}
