// The extractor on any bytes as the package archive, unpacked into a fresh target folder of a
// sandbox that also holds sentinels beside the target: "outside" with a file, a folder and a
// link, two empty folders, and the archive itself. Oracles:
//  - nothing in the sandbox but the target changes, appears or goes (per path: type and mode,
//    owner, inode and link count, modification and change times, content or link text);
//  - no file below the target is a hard link to a file anywhere else: its link count is no more
//    than its names below the target;
//  - the target, where there is one, is still a real folder;
//  - Extract() never succeeds where Count() found no entry.
// The sandbox is the working folder while they run, so that an archive can name it with an
// absolute path, "/proc/self/cwd/outside" (as the generated seeds do). An input of odd size finds
// its target folder already made, one of even size finds none.
#include "Extractor.h"
#include "Logger.h"
#include "Oracle.h"
#include "Sandbox.h"
#include "StrTable.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>

namespace {

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Per path below folder (skip left out), what a change there would show.
void snapshot(const std::string& folder, const std::string& skip, std::map<std::string, std::string>& entries,
              const std::string& below = "")
{
    std::error_code error;
    for (const auto& listed : std::filesystem::directory_iterator(folder + below, error)) {
        const std::string relative = below + "/" + listed.path().filename().string();
        if (relative == skip)
            continue;
        const std::string path = folder + relative;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        std::ostringstream record;
        record << std::oct << st.st_mode << std::dec << " " << st.st_uid << ":" << st.st_gid << " inode " << st.st_ino
               << " links " << st.st_nlink << " modified " << st.st_mtim.tv_sec << "." << st.st_mtim.tv_nsec
               << " changed " << st.st_ctim.tv_sec << "." << st.st_ctim.tv_nsec;
        if (S_ISREG(st.st_mode))
            record << " " << shown(readFile(path));
        if (S_ISLNK(st.st_mode)) {
            std::error_code unread;
            record << " -> " << std::filesystem::read_symlink(path, unread).string();
        }
        entries[relative] = record.str();
        if (S_ISDIR(st.st_mode))
            snapshot(folder, skip, entries, relative);
    }
}

struct FileId {
    dev_t device;
    ino_t inode;
    bool operator<(const FileId& other) const
    {
        return device != other.device ? device < other.device : inode < other.inode;
    }
};

struct Names {
    nlink_t links = 0;  // the file's link count
    nlink_t inside = 0; // its names below the folder
    std::string path;   // one of them
};

// Every file below folder, folders aside.
void collectFiles(const std::string& folder, std::map<FileId, Names>& files)
{
    std::error_code error;
    for (const auto& listed : std::filesystem::directory_iterator(folder, error)) {
        const std::string path = listed.path().string();
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            collectFiles(path, files);
            continue;
        }
        Names& names = files[FileId{st.st_dev, st.st_ino}];
        names.links = st.st_nlink;
        ++names.inside;
        names.path = path;
    }
}

struct Layout {
    Sandbox sandbox;
    std::string root = sandbox.path();
    std::string archive = root + "/package.kpg";
    std::string target = root + "/app";
    int home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); // the working folder to return to

    Layout()
    {
        const std::string outside = root + "/outside";
        if (::mkdir(outside.c_str(), 0755) != 0 || ::mkdir((outside + "/folder").c_str(), 0700) != 0 ||
            ::mkdir((root + "/x").c_str(), 0755) != 0 || ::mkdir((root + "/y").c_str(), 0755) != 0 ||
            ::symlink("secret.txt", (outside + "/link").c_str()) != 0 || home < 0)
            setUpFailed("cannot lay out the sandbox " + root);
        writeFile(outside + "/secret.txt", "secret");
        writeFile(outside + "/folder/kept", "kept");
        ::chmod((outside + "/secret.txt").c_str(), 0600);
        Logger::Initialize(Logger::TYPE_FILE, "/dev/null", "", 50, Logger::SCOPE_THREAD);
        StrTable::InitStrTable();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Layout layout;
    writeFile(layout.archive, std::string(reinterpret_cast<const char*>(data), size));
    removeTree(layout.target);
    if (size % 2 == 1)
        ::mkdir(layout.target.c_str(), 0755);
    std::map<std::string, std::string> before, after;
    snapshot(layout.root, "/app", before);

    if (::chdir(layout.root.c_str()) != 0)
        setUpFailed("cannot enter " + layout.root);
    Extractor extractor;
    extractor.SetSource(layout.archive);
    extractor.SetTarget(layout.target);
    const int count = extractor.Count();
    const int extracted = extractor.Extract();
    if (::fchdir(layout.home) != 0)
        setUpFailed("cannot return to the working folder");

    snapshot(layout.root, "/app", after);
    for (const auto& [path, record] : before) {
        const auto found = after.find(path);
        if (found == after.end())
            oracleBroken("outside the target, " + path + " went");
        if (found->second != record)
            oracleBroken("outside the target, " + path + " changed: " + record + " became " + found->second);
    }
    for (const auto& [path, record] : after)
        if (!before.count(path))
            oracleBroken("outside the target, " + path + " appeared: " + record);

    struct stat st;
    if (::lstat(layout.target.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode))
            oracleBroken("the target folder was replaced");
        std::map<FileId, Names> files;
        collectFiles(layout.target, files);
        for (const auto& [id, names] : files)
            if (names.links > names.inside)
                oracleBroken(names.path + " is a hard link to a file outside the target (" +
                             std::to_string(names.links) + " links, " + std::to_string(names.inside) + " inside)");
    }
    if (extracted == 0 && count <= 0)
        oracleBroken("Extract() succeeded where Count() gave " + std::to_string(count));
    return 0;
}
