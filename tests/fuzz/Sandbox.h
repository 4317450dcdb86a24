// The targets' files: a private folder below $TMPDIR for one fuzzing process, removed when the
// process ends normally (scripts/fuzz gives each target a TMPDIR of its own and removes what a
// crash leaves there), and the helpers that fill and empty it.
#pragma once

#include "Oracle.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

// Removes path and everything below it, links as links. Folders are opened up first: an
// unpacked folder may have come without any permission, which stops everyone but root.
inline void removeTree(const std::string& path)
{
    struct stat st;
    if (::lstat(path.c_str(), &st) != 0)
        return;
    if (S_ISDIR(st.st_mode)) {
        ::chmod(path.c_str(), 0700);
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(path, error))
            removeTree(entry.path().string());
    }
    std::error_code error;
    std::filesystem::remove(path, error);
}

// Writes content to path, making the folders on the way.
inline void writeFile(const std::string& path, const std::string& content)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    if (!out.flush())
        setUpFailed("cannot write " + path);
}

class Sandbox {
public:
    Sandbox()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vr-fuzz.XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            setUpFailed("cannot make a sandbox below " + std::filesystem::temp_directory_path().string());
        folder = pattern;
    }
    ~Sandbox() { removeTree(folder); }
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    const std::string& path() const { return folder; }

private:
    std::string folder;
};
