/*
 * Checks the file-op helpers against real files made in a fresh temporary folder for each test:
 * path splitting, the info calls on each kind of path, comparison of info records, 32-bit
 * modification times and folder listing. Listing follows a fixed order: FSOpenDir, then FSReadDir
 * until it stops returning 1, then FSCloseDir. listAll drives that order and checks the handle's
 * state after closing. The info calls describe symbolic links themselves, not their targets.
 */
#include "file-op.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <fstream>
#include <map>

namespace {

class FileInfoTest : public ::testing::Test {
protected:
    // Each fixture owns its own QTemporaryDir, so names such as "file" never clash between tests
    // and are removed along with the folder.
    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    void writeFile(const std::string& name, const std::string& content) const
    {
        // The unnamed stream is flushed and closed at the end of this statement, so the file is
        // complete before the test goes on.
        std::ofstream(path(name), std::ios::binary) << content;
    }
    QTemporaryDir dir;
};

TEST(FilePaths, ParentAndBaseName)
{
    struct Case {
        const char* path;
        const char* parent;
        const char* base;
    };
    // Relative and empty inputs get "/" as their parent, and a trailing slash gives an empty base
    // name, e.g. "/a/b/" splits into "/a/b" and "".
    const Case cases[] = {
        {"/a/b", "/a", "b"}, {"/a", "/", "a"},   {"a", "/", "a"},       {"a/b", "a", "b"},
        {"/a/b/", "/a/b", ""}, {"/", "/", ""},   {"", "/", ""},         {"//a", "/", "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.parent, FSParentPath(c.path)) << c.path;
        EXPECT_EQ(c.base, FSBaseName(c.path)) << c.path;
    }
}

TEST_F(FileInfoTest, TypesAndResultsByKindOfPath)
{
    writeFile("file", "12345");
    ASSERT_EQ(0, mkdir(path("dir").c_str(), 0755));
    ASSERT_EQ(0, symlink(path("dir").c_str(), path("dirlink").c_str()));
    ASSERT_EQ(0, symlink(path("nowhere").c_str(), path("dangling").c_str()));
    ASSERT_EQ(0, mkfifo(path("fifo").c_str(), 0644));

    struct Case {
        std::string name;
        int result;
        bool exists;
        int type;
    };
    // A missing path still succeeds with exists false. Only "file/below", which passes through a
    // regular file, makes GetFileInfo fail with -1.
    const Case cases[] = {
        {"file", 0, true, FS_TYPE_FILE},
        {"dir", 0, true, FS_TYPE_DIR},
        {"dirlink", 0, true, FS_TYPE_LINK},
        {"dangling", 0, true, FS_TYPE_LINK},
        {"missing", 0, false, FS_TYPE_NONE},
        {"file/below", -1, false, FS_TYPE_NONE},
        {"fifo", 0, true, FS_TYPE_FIFO},
    };
    for (const Case& c : cases) {
        _FILE_INFO_tag info;
        EXPECT_EQ(c.result, GetFileInfo(path(c.name), info)) << c.name;
        EXPECT_EQ(c.exists, IsFileExist(path(c.name), false)) << c.name;
        // FSStat reports that failing case as -2, while the empty-path test below shows it returns
        // -1 for an empty input.
        EXPECT_EQ(c.result < 0 ? -2 : 0, FSStat(path(c.name), info, true)) << c.name;
        if (c.result < 0)
            continue;
        EXPECT_EQ(c.exists, info.exists) << c.name;
        EXPECT_EQ(c.type, info.type) << c.name;
        EXPECT_EQ(path(c.name), info.path);
        EXPECT_EQ(FSBaseName(c.name), info.name);
    }

    _FILE_INFO_tag file;
    ASSERT_EQ(0, GetFileInfo(path("file"), file));
    EXPECT_EQ(5, file.size);
    EXPECT_EQ(getuid(), file.uid);
    EXPECT_TRUE(S_ISREG(file.mode));
    EXPECT_NE(0u, file.dev);

    _FILE_INFO_tag link;
    ASSERT_EQ(0, GetFileInfo(path("dangling"), link));
    EXPECT_EQ(static_cast<int64_t>(path("nowhere").size()), link.size); // the link's own text

    _FILE_INFO_tag missing;
    // The preset 99 shows that a missing path clears the size rather than keeping the old value.
    missing.size = 99;
    ASSERT_EQ(0, GetFileInfo(path("missing"), missing));
    EXPECT_EQ(0, missing.size);
    EXPECT_EQ(0, missing.mtime);
}

TEST_F(FileInfoTest, EmptyPath)
{
    _FILE_INFO_tag info;
    info.path = "untouched";
    EXPECT_EQ(-1, FSStat("", info, false));
    EXPECT_EQ("untouched", info.path);
    EXPECT_FALSE(IsFileExist("", false));
}

TEST_F(FileInfoTest, EqualityIgnoresModeButNotContent)
{
    writeFile("file", "abc");
    _FILE_INFO_tag before, afterChmod, afterWrite;
    ASSERT_EQ(0, GetFileInfo(path("file"), before));
    ASSERT_EQ(0, chmod(path("file").c_str(), 0600));
    ASSERT_EQ(0, GetFileInfo(path("file"), afterChmod));
    // chmod changes only the mode, so the records still compare equal. The rewrite changes the
    // size from 3 to 6 bytes, which makes them differ.
    EXPECT_TRUE(before == afterChmod);
    writeFile("file", "abcdef");
    ASSERT_EQ(0, GetFileInfo(path("file"), afterWrite));
    EXPECT_TRUE(before != afterWrite);
}

TEST_F(FileInfoTest, ModificationTimePast2038KeepsLow32Bits)
{
    writeFile("future", "x");
    const int64_t seconds = 5000000000LL; // the year 2128
    const struct timeval times[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(0, utimes(path("future").c_str(), times));
    _FILE_INFO_tag info;
    ASSERT_EQ(0, GetFileInfo(path("future"), info));
    // Only the low 32 bits are kept: 5000000000 minus 2^32 is 705032704, which still fits in a
    // positive int32.
    EXPECT_EQ(static_cast<int32_t>(static_cast<uint32_t>(seconds)), info.mtime);
}

// Lists a folder into name -> entry.
std::map<std::string, DIR_ENTRY> listAll(const std::string& folder, int flags, int* lastResult)
{
    std::map<std::string, DIR_ENTRY> entries;
    DIR_HANDLE handle;
    if (FSOpenDir(folder, flags, handle) != 0) {
        *lastResult = -2;
        return entries;
    }
    DIR_ENTRY entry;
    int r;
    while ((r = FSReadDir(handle, entry)) == 1)
        entries[entry.name] = entry;
    *lastResult = r;
    FSCloseDir(handle);
    // Closing clears the folder pointer and the path but keeps the flags as they were passed,
    // including bits beyond FS_DIR_WITH_STAT.
    EXPECT_EQ(nullptr, handle.dir);
    EXPECT_TRUE(handle.path.empty());
    EXPECT_EQ(flags, handle.flags);
    return entries;
}

TEST_F(FileInfoTest, ListingWithAndWithoutStatus)
{
    writeFile("a.txt", "hello world");
    ASSERT_EQ(0, mkdir(path("sub").c_str(), 0755));
    ASSERT_EQ(0, symlink("a.txt", path("link").c_str()));

    int last = 0;
    const auto plain = listAll(dir.path().toStdString(), 0, &last);
    EXPECT_EQ(0, last);
    ASSERT_EQ(5u, plain.size()); // ".", ".." and the three entries
    EXPECT_EQ(FS_TYPE_FILE, plain.at("a.txt").type);
    EXPECT_EQ(FS_TYPE_DIR, plain.at("sub").type);
    EXPECT_EQ(FS_TYPE_LINK, plain.at("link").type);
    for (const auto& [name, entry] : plain) {
        // Without FS_DIR_WITH_STAT, entries carry only name and type, so size and mtime stay zero.
        EXPECT_EQ(0, entry.size) << name;
        EXPECT_EQ(0, entry.mtime) << name;
    }

    const auto withStat = listAll(dir.path().toStdString(), FS_DIR_WITH_STAT | 8, &last);
    EXPECT_EQ(0, last);
    _FILE_INFO_tag file;
    ASSERT_EQ(0, GetFileInfo(path("a.txt"), file));
    EXPECT_EQ(11, withStat.at("a.txt").size);
    EXPECT_EQ(file.mtime, withStat.at("a.txt").mtime);
    EXPECT_EQ(5, withStat.at("link").size); // the link itself ("a.txt"), not its target
}

TEST_F(FileInfoTest, EmptyFolderListsDotEntriesOnly)
{
    ASSERT_EQ(0, mkdir(path("empty").c_str(), 0755));
    // Starting at 1 lets the check below prove that listAll wrote the end-of-listing result.
    int last = 1;
    const auto entries = listAll(path("empty"), 0, &last);
    EXPECT_EQ(0, last);
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ(1u, entries.count("."));
    EXPECT_EQ(1u, entries.count(".."));
}

TEST_F(FileInfoTest, OpenFailureLeavesTheHandle)
{
    writeFile("file", "x");
    // A missing folder, a regular file and an empty string must all fail to open.
    for (const std::string& bad : {path("missing"), path("file"), std::string()}) {
        DIR_HANDLE handle;
        handle.path = "before";
        EXPECT_EQ(-1, FSOpenDir(bad, 0, handle)) << bad;
        // A failed open leaves the handle's earlier path in place and sets no folder pointer.
        EXPECT_EQ("before", handle.path);
        EXPECT_EQ(nullptr, handle.dir);
    }
}

TEST_F(FileInfoTest, CloseDirOnHandleNeverOpened)
{
    DIR_HANDLE handle;
    // Closing twice is accepted, and reading from a handle that was never opened returns 0 without
    // touching the entry.
    FSCloseDir(handle);
    FSCloseDir(handle);
    EXPECT_EQ(nullptr, handle.dir);
    EXPECT_TRUE(handle.path.empty());
    DIR_ENTRY entry;
    entry.name = "kept";
    EXPECT_EQ(0, FSReadDir(handle, entry));
    EXPECT_EQ("kept", entry.name);
}

} // namespace
