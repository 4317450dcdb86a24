/*
 * Makes the listing of one folder fail part way by defining readdir, readdir64 and closedir in the
 * test program itself, ahead of the C library's. Each of them resolves the library's own function
 * through dlsym(RTLD_NEXT) once and forwards to it. failListingOf records the folder by device and
 * inode, so any path to it is caught, and shouldFail counts the calls made on each open stream
 * under one mutex.
 */
#include "FailingListing.h"

#include <dirent.h>
#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <mutex>

namespace {

std::mutex guard;
bool failing = false;
dev_t failingDevice = 0;
ino_t failingInode = 0;
int failAfter = 0;
std::map<DIR*, int> listedSoFar;

template <typename Function>
Function next(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

// Whether this call on dir is to fail; counts the entries handed out otherwise.
bool shouldFail(DIR* dir)
{
    std::lock_guard<std::mutex> lock(guard);
    if (!failing)
        return false;
    struct stat st;
    if (::fstat(::dirfd(dir), &st) != 0 || st.st_dev != failingDevice || st.st_ino != failingInode)
        return false;
    // The count is per stream and includes the end-of-listing call: with failAfter 2, the first
    // two calls go through, and the third and every later one return null with EIO.
    return listedSoFar[dir]++ >= failAfter;
}

} // namespace

bool failListingOf(const std::string& path, int after)
{
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    std::lock_guard<std::mutex> lock(guard);
    failing = true;
    failingDevice = st.st_dev;
    failingInode = st.st_ino;
    failAfter = after;
    // Streams opened earlier start their counts again from zero.
    listedSoFar.clear();
    return true;
}

void stopFailingListings()
{
    std::lock_guard<std::mutex> lock(guard);
    failing = false;
    listedSoFar.clear();
}

extern "C" {

struct dirent* readdir(DIR* dir)
{
    static const auto real = next<struct dirent* (*)(DIR*)>("readdir");
    if (shouldFail(dir)) {
        errno = EIO;
        return nullptr;
    }
    return real(dir);
}

struct dirent64* readdir64(DIR* dir)
{
    static const auto real = next<struct dirent64* (*)(DIR*)>("readdir64");
    if (shouldFail(dir)) {
        errno = EIO;
        return nullptr;
    }
    return real(dir);
}

int closedir(DIR* dir)
{
    static const auto real = next<int (*)(DIR*)>("closedir");
    {
        std::lock_guard<std::mutex> lock(guard);
        // Forgets the stream's count, so a later stream that gets the same DIR* address starts
        // from zero.
        listedSoFar.erase(dir);
    }
    return real(dir);
}
}
