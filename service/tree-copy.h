// The recursive copy that installs the package folder.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

class TreeCopy {
public:
    struct Options {
        // A file of this name at the top of the tree is copied, and flushed, after all the rest:
        // the mark of a complete copy.
        const char* lastName = nullptr;
        // Move the progress bar from the end of the stop step to the end of the copy.
        bool reportProgress = false;
    };

    explicit TreeCopy(const Options& chosen) : options(chosen) {}

    // Returns 0 when source (a folder, or a single file) was copied to target and every file and
    // folder written is on disk, else -1 (logged).
    int Run(const std::string& source, const std::string& target);

private:
    int copyTree(const std::string& source, const std::string& target, bool top);
    int copyEntry(const std::string& source, const std::string& target, const std::string& name, int type);
    int copyFile(const std::string& from, const std::string& to);
    int copyLink(const std::string& from, const std::string& to);
    int copyLast(const std::string& source, const std::string& target, int64_t size);
    int flushWritten();
    enum class Flush; // how the copy is made durable once written, by file system
    static Flush flushFor(const std::string& folder);
    void countTree(const std::string& folder);
    void advance(int64_t units);

    Options options;
    std::string copyRoot;              // the target: a link that stays inside it is kept as a link
    std::vector<std::string> followed; // folders being copied through links, and the source
    // Files and folders written, flushed together once the writing is done.
    std::vector<std::string> written;
    std::vector<int64_t> writtenUnits;
    Flush flush; // chosen for the target's file system
    int64_t totalUnits = 0;
    std::mutex progressLock; // over the two below
    int64_t doneUnits = 0;
    int shownPercent = -1;
};
