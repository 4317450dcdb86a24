/*
 * Exercises the file-operation helpers against real files in a per-test temporary folder and
 * checks both their return codes and the exact messages they write to a file logger. The fixture
 * starts the logger in SetUp and destroys it in TearDown, so each test reads only its own log and
 * an empty log means the call stayed silent. Tests that need another user either skip when not run
 * as root or run the call in a child dropped to uid 65534. A parameterized suite checks the
 * file-system-type classifiers against a table of type numbers.
 */
#include "Unprivileged.h"
#include "file-op.h"

#include "Logger.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kNobody = 65534;
// Records a failure but still returns the zeroed struct, so a test keeps running and its later
// checks fail on the zero fields instead.
struct stat lstatOf(const std::string& path)
{
    struct stat st = {};
    EXPECT_EQ(0, ::lstat(path.c_str(), &st)) << path;
    return st;
}

struct stat statOf(const std::string& path)
{
    struct stat st = {};
    EXPECT_EQ(0, ::stat(path.c_str(), &st)) << path;
    return st;
}

// Every test gets its own folder and a file logger that passes every file_op_debug message.
class FileMisc : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        dir = tmp.path().toStdString();
        ASSERT_TRUE(logDir.isValid());
        logPath = logDir.filePath("fileop.log").toStdString();
        const std::string levelPath = logDir.filePath("levels").toStdString();
        std::ofstream(levelPath) << "file_op_debug = 7\n";
        // Asserted so that no test runs without the logger; every log() check below depends on
        // this file being the one written.
        ASSERT_EQ(0, Logger::Initialize(Logger::TYPE_FILE, logPath, levelPath, 50,
                                        Logger::SCOPE_THREAD));
    }

    // Destroying the logger after each test lets the next SetUp start a fresh log file, which is
    // what makes EXPECT_EQ("", log()) meaningful.
    void TearDown() override { Logger::Destroy(); }

    // Reopens the file on every call, so it sees whatever was written since the last read.
    std::string log() const
    {
        std::ifstream in(logPath);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string path(const std::string& name) const { return dir + "/" + name; }

    void writeFile(const std::string& p, const std::string& content) const
    {
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before the next call reads them.
        std::ofstream(p) << content;
    }

    std::string readFile(const std::string& p) const
    {
        std::ifstream in(p);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    QTemporaryDir tmp;
    QTemporaryDir logDir; // apart, so that listings of dir see only the test's files
    std::string dir;
    std::string logPath;
};

// --- FSMktemp, FSCreateTempPath ---

TEST_F(FileMisc, MktempInAMissingFolderFails)
{
    // A sentinel: the call must leave its output untouched when it fails.
    std::string out = "unchanged";
    EXPECT_EQ(-1, FSMktemp(path("missing"), out));
    EXPECT_EQ("unchanged", out);
    EXPECT_NE(std::string::npos, log().find("[ERROR] file-op(")) << log();
    EXPECT_NE(std::string::npos,
              log().find("mkstemp(" + path("missing") + "/XXXXXX): No such file or directory\n"))
        << log();
}

TEST_F(FileMisc, MktempMakesAnEmptyFileOfMode0644)
{
    std::string first, second;
    ASSERT_EQ(0, FSMktemp(dir, first));
    ASSERT_EQ(0, FSMktemp(dir, second));
    EXPECT_NE(first, second);
    EXPECT_EQ(dir + "/", first.substr(0, dir.size() + 1));
    // The name is the folder, a slash and six characters standing for the XXXXXX of the template,
    // so its length is dir.size() + 7.
    EXPECT_EQ(dir.size() + 7, first.size()) << first;
    const struct stat st = lstatOf(first);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(0644u, st.st_mode & 07777);
    EXPECT_EQ(0, st.st_size);
    // Exactly two files: the two temporaries. The log lives in logDir, so it does not count here.
    EXPECT_EQ(2u, QDir(tmp.path()).entryList(QDir::Files).size());
}

// A template too long for the buffer, cut, would end in the six X of the directory's own last
// name, and the file would appear in the parent folder: such a call must make nothing.
TEST_F(FileMisc, MktempRefusesATemplateThatDoesNotFit)
{
    std::string parent = dir;
    // Builds a parent path of exactly 3994 bytes from 250-byte components plus one padding
    // component. The directory then has 3994 + 1 + 94 + 6 = 4095 bytes, and adding "/XXXXXX" makes
    // the template 4102 bytes.
    while (parent.size() + 251 < 3994)
        parent += "/" + std::string(250, 'd');
    parent += "/" + std::string(3994 - parent.size() - 1, 'e');
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(parent)));
    ASSERT_EQ(3994u, parent.size());
    const std::string directory = parent + "/" + std::string(94, 'n') + "XXXXXX";
    ASSERT_EQ(4095u, directory.size());

    std::string out = "unchanged";
    EXPECT_EQ(-1, FSMktemp(directory, out));
    EXPECT_EQ("unchanged", out);
    // The parent must stay empty, which shows that no shortened template created a file there.
    EXPECT_TRUE(QDir(QString::fromStdString(parent)).isEmpty());
    EXPECT_NE(std::string::npos, log().find("/XXXXXX): File name too long\n"));
}

TEST_F(FileMisc, CreateTempPathNamesWithoutCreating)
{
    std::string out;
    EXPECT_EQ(0, FSCreateTempPath(dir, out));
    // A slash and eight characters follow the folder, so the length is dir.size() + 9.
    ASSERT_EQ(dir.size() + 9, out.size()) << out;
    EXPECT_EQ(dir + "/", out.substr(0, dir.size() + 1));
    EXPECT_FALSE(IsFileExist(out, false));
    // Only a name is produced, so the folder stays empty.
    EXPECT_TRUE(QDir(tmp.path()).isEmpty());
}

// --- FSFsync ---

TEST_F(FileMisc, FsyncOfMissingFileAndOfFile)
{
    writeFile(path("data"), "some bytes");
    // A missing file gives 1, not -1, and writes no message (the log check below).
    EXPECT_EQ(1, FSFsync(path("missing")));
    EXPECT_EQ(0, FSFsync(path("data")));
    EXPECT_EQ("", log());
}

// A flush that tells its progress tells a file's bytes in pieces, all of them and each once; a
// folder or a missing file has none to tell.
TEST_F(FileMisc, FsyncTellsTheBytesOfAFileAsTheyReachTheDisk)
{
    const size_t size = (9 << 20) + 123; // more than two pieces, the last a short one
    writeFile(path("large"), std::string(size, 'x'));
    writeFile(path("empty"), "");
    struct Case {
        std::string name;
        int result;
        size_t bytes;
        size_t pieces;
    };
    // The empty name makes path() return the folder itself followed by a slash. Like an empty
    // file, it succeeds without reporting any piece.
    for (const Case& c : {Case{"large", 0, size, 3}, Case{"empty", 0, 0, 0}, Case{"", 0, 0, 0}, Case{"missing", 1, 0, 0}}) {
        std::vector<size_t> told;
        EXPECT_EQ(c.result, FSFsync(path(c.name), [&told](size_t bytes) { told.push_back(bytes); })) << c.name;
        EXPECT_EQ(c.pieces, told.size()) << c.name;
        EXPECT_EQ(c.bytes, std::accumulate(told.begin(), told.end(), size_t{0})) << c.name;
    }
    EXPECT_EQ("", log());
}

// Opening a FIFO for reading would wait for a writer; the call must fail instead. The child's
// alarm only ends a hung call, so that a fault shows as a failure rather than a stuck suite.
TEST_F(FileMisc, FsyncOfAFifoFailsWithoutWaitingForAWriter)
{
    const std::string fifo = path("fifo");
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    // The child runs the call. Its exit status is 0 only if FSFsync returned -1. If the alarm
    // kills it, WIFEXITED is false and the parent reports a hang instead of blocking.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::alarm(30);
        ::_exit(FSFsync(fifo) == -1 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "FSFsync hung on a FIFO";
    EXPECT_EQ(0, WEXITSTATUS(status));
    // The parent reads the message that the child wrote to the shared log file.
    EXPECT_NE(std::string::npos, log().find("FSFsync: fsync(" + fifo + "): Invalid argument (22)\n"))
        << log();
}

// --- FSWriteOut, FSCommitJournal, FSSyncFileSystem ---

// Writing out tells the bytes it was given in pieces, like the flush; a missing file is 1, and
// what has no data to write out (a FIFO) fails with a message, without waiting for a writer.
TEST_F(FileMisc, WriteOutTellsTheGivenBytesAndRefusesWhatHasNoData)
{
    const size_t size = (9 << 20) + 123;
    writeFile(path("large"), std::string(size, 'x'));
    ASSERT_EQ(0, ::mkfifo(path("fifo").c_str(), 0600));
    struct Case {
        std::string name;
        int64_t size;
        int result;
        size_t pieces;
    };
    // The second "large" case asks for 0 bytes, so nothing is reported even though the file has
    // data.
    for (const Case& c : {Case{"large", static_cast<int64_t>(size), 0, 3}, Case{"large", 0, 0, 0},
                          Case{"missing", 10, 1, 0}, Case{"fifo", 0, -1, 0}}) {
        std::vector<size_t> told;
        EXPECT_EQ(c.result, FSWriteOut(path(c.name), c.size, [&told](size_t bytes) { told.push_back(bytes); })) << c.name;
        EXPECT_EQ(c.pieces, told.size()) << c.name;
        // On success the pieces must add up to the size that was asked for; on failure nothing may
        // be reported.
        EXPECT_EQ(static_cast<size_t>(c.result == 0 ? c.size : 0), std::accumulate(told.begin(), told.end(), size_t{0}))
            << c.name;
    }
    EXPECT_NE(std::string::npos, log().find("FSWriteOut: writing out " + path("fifo") + ": Illegal seek (29)\n"))
        << log();
}

// The commit leaves the folder's times as they were (only its ctime moves), and a folder that
// is not there fails with a message.
TEST_F(FileMisc, CommitJournalKeepsTheFolderTimes)
{
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("copy"))));
    // utimensat takes the access time first and the modification time second, so old[0] is the
    // atime and old[1] is the mtime checked below.
    const struct timespec old[2] = {{1000000000, 5}, {1200000000, 7}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, path("copy").c_str(), old, 0));
    EXPECT_EQ(0, FSCommitJournal(path("copy")));
    struct stat status;
    ASSERT_EQ(0, ::stat(path("copy").c_str(), &status));
    EXPECT_EQ(old[1].tv_sec, status.st_mtim.tv_sec);
    EXPECT_EQ(old[1].tv_nsec, status.st_mtim.tv_nsec);
    EXPECT_EQ(old[0].tv_sec, status.st_atim.tv_sec);
    EXPECT_EQ("", log());
    EXPECT_EQ(-1, FSCommitJournal(path("gone")));
    EXPECT_NE(std::string::npos, log().find("FSCommitJournal: open(" + path("gone") + "): No such file or directory (2)\n"))
        << log();
}

// A file system is synced through a folder on it; what is not a folder fails with a message.
TEST_F(FileMisc, SyncFileSystemNeedsAFolder)
{
    writeFile(path("plain"), "x");
    // The temporary folder succeeds silently; a regular file is refused with ENOTDIR.
    EXPECT_EQ(0, FSSyncFileSystem(dir));
    EXPECT_EQ("", log());
    EXPECT_EQ(-1, FSSyncFileSystem(path("plain")));
    EXPECT_NE(std::string::npos, log().find("FSSyncFileSystem: " + path("plain") + ": Not a directory (20)\n")) << log();
}

// --- FSReadSymbolicLink, FSCreateSymbolicLink ---

TEST_F(FileMisc, ReadSymbolicLinkOfARegularFileFails)
{
    writeFile(path("plain"), "x");
    std::string out = "unchanged";
    // readlink on a regular file gives EINVAL, and the output string stays as it was.
    EXPECT_EQ(-1, FSReadSymbolicLink(path("plain"), out));
    EXPECT_EQ("unchanged", out);
    EXPECT_NE(std::string::npos,
              log().find("FSReadSymbolicLink: Failed to read symbolic link '" + path("plain") +
                         "' (code: 22, msg: Invalid argument)\n"))
        << log();
}

TEST_F(FileMisc, SymbolicLinkTextsUpTo4095BytesRoundTrip)
{
    // 819 copies of "part/" make exactly 4095 bytes, so resize only guards the length.
    std::string longest;
    while (longest.size() < 4095)
        longest += "part/";
    longest.resize(4095);
    // Covers a plain name, a relative text with a space and a multibyte UTF-8 character, and the
    // longest text.
    for (const std::string& text : {std::string("target"), std::string("../a b/ü"), longest}) {
        const std::string link = path("link");
        ::unlink(link.c_str());
        ASSERT_EQ(0, FSCreateSymbolicLink(text, link));
        std::string out;
        ASSERT_EQ(0, FSReadSymbolicLink(link, out)) << log();
        EXPECT_EQ(text, out);
    }
}

TEST_F(FileMisc, CreateSymbolicLinkOntoAnExistingPathFails)
{
    writeFile(path("taken"), "keep me");
    EXPECT_EQ(-1, FSCreateSymbolicLink("elsewhere", path("taken")));
    // The existing regular file must survive both in type and in content.
    EXPECT_TRUE(S_ISREG(lstatOf(path("taken")).st_mode));
    EXPECT_EQ("keep me", readFile(path("taken")));
    EXPECT_NE(std::string::npos,
              log().find("FSCreateSymbolicLink: Failed to create symbolic link 'elsewhere' -> '" +
                         path("taken") + "' (code: 17, msg: File exists)\n"))
        << log();
}

// --- FSGetRealPath ---

TEST_F(FileMisc, RealPathResolvesLinksAndDotDot)
{
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(path("real/sub"))));
    ASSERT_EQ(0, ::symlink(path("real").c_str(), path("via").c_str()));
    // The canonical path comes from Qt, so the comparison still holds if the temporary folder
    // itself lies behind a symbolic link.
    const std::string expected =
        QFileInfo(QString::fromStdString(path("real/sub"))).canonicalFilePath().toStdString();

    std::string p = path("via/sub/../sub/.");
    const std::string asPassed = p;
    EXPECT_EQ(0, FSGetRealPath(p));
    EXPECT_EQ(expected, p);
    EXPECT_NE(std::string::npos, log().find("[DEBUG] file-op("));
    // The message has two spaces after the closing parenthesis.
    EXPECT_NE(std::string::npos, log().find("):  org path [" + asPassed + "]\n")) << log();
    EXPECT_NE(std::string::npos, log().find("):  get full path [" + expected + "]\n")) << log();
}

TEST_F(FileMisc, RealPathOfAMissingPathKeepsTheInput)
{
    // The path cannot be resolved because "missing" does not exist, even though ".." would cancel
    // it out textually.
    std::string p = path("missing/..");
    EXPECT_EQ(-1, FSGetRealPath(p));
    EXPECT_EQ(path("missing/.."), p);
    // No "get full path" line is written when resolution fails.
    EXPECT_EQ(std::string::npos, log().find("get full path"));
}

// --- FSUTime, FSTimeEqual ---

TEST_F(FileMisc, UTimeOfALinkChangesTheLinkNotItsTarget)
{
    writeFile(path("target"), "x");
    ASSERT_EQ(0, ::symlink("target", path("link").c_str()));
    // The target gets known old times, so any change made through the link would show up on it.
    const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
    ASSERT_EQ(0, ::utimensat(AT_FDCWD, path("target").c_str(), old, 0));

    EXPECT_EQ(0, FSUTime(path("link"), 1500000000, 1600000000));
    const struct stat link = lstatOf(path("link"));
    EXPECT_EQ(1500000000, link.st_atim.tv_sec);
    EXPECT_EQ(1600000000, link.st_mtim.tv_sec);
    EXPECT_EQ(0, link.st_mtim.tv_nsec);
    const struct stat target = statOf(path("target"));
    EXPECT_EQ(1000000000, target.st_atim.tv_sec);
    EXPECT_EQ(1000000000, target.st_mtim.tv_sec);

    EXPECT_EQ(-1, FSUTime(path("missing"), 1, 2));
    // Only these two facts are checked: equal seconds compare true, and seconds one apart compare
    // false.
    EXPECT_TRUE(FSTimeEqual(1600000000, link.st_mtim.tv_sec));
    EXPECT_FALSE(FSTimeEqual(1600000000, 1600000001));
}

// --- FSChown, FSChmod ---

TEST_F(FileMisc, ChownOfALinkChangesTheLink)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "changing an owner to another user needs root";
    writeFile(path("target"), "x");
    ASSERT_EQ(0, ::symlink("target", path("link").c_str()));

    EXPECT_EQ(0, FSChown(path("link"), kNobody, kNobody));
    EXPECT_EQ(static_cast<uid_t>(kNobody), lstatOf(path("link")).st_uid);
    EXPECT_EQ(static_cast<gid_t>(kNobody), lstatOf(path("link")).st_gid);
    // The target keeps root as its owner, since the test runs only as root.
    EXPECT_EQ(0u, statOf(path("target")).st_uid);
    EXPECT_EQ(0u, statOf(path("target")).st_gid);
}

TEST_F(FileMisc, ChmodOfALinkChangesItsTarget)
{
    writeFile(path("target"), "x");
    ASSERT_EQ(0, ::chmod(path("target").c_str(), 0600));
    ASSERT_EQ(0, ::symlink("target", path("link").c_str()));

    EXPECT_EQ(0, FSChmod(path("link"), 0640));
    // The mode lands on the target, while the link itself is still a link.
    EXPECT_EQ(0640u, statOf(path("target")).st_mode & 07777);
    EXPECT_TRUE(S_ISLNK(lstatOf(path("link")).st_mode));
}

TEST_F(FileMisc, ChownAndChmodOfAMissingPathFailAndSaySo)
{
    const std::string missing = path("missing");
    EXPECT_EQ(-1, FSChown(missing, 0, 0));
    EXPECT_EQ(-1, FSChmod(missing, 0644));
    EXPECT_NE(std::string::npos, log().find("FSChown: Failed to chown '" + missing +
                                            "' (code: 2, msg: No such file or directory)\n"))
        << log();
    EXPECT_NE(std::string::npos, log().find("FSChmod: Failed to chmod '" + missing +
                                            "' (code: 2, msg: No such file or directory)\n"))
        << log();
}

// --- isFileLocked, hasFilePermission ---

TEST_F(FileMisc, AMissingFileIsNeitherLockedNorForbidden)
{
    // Each mode, including a combined one, must say "not locked" and "permitted" for a missing
    // path, and must not log anything.
    for (int mode : {F_OK, R_OK, W_OK, X_OK, R_OK | W_OK}) {
        EXPECT_FALSE(isFileLocked(path("missing"), mode)) << mode;
        EXPECT_TRUE(hasFilePermission(path("missing"), mode)) << mode;
    }
    EXPECT_EQ("", log());
}

TEST_F(FileMisc, AReadOnlyFileOfAnotherUserIsLockedForWriting)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "the file of another user is made by root for uid 65534";
    const std::string file = path("readonly");
    writeFile(file, "x");
    ASSERT_EQ(0, ::chmod(file.c_str(), 0444));
    ASSERT_EQ(0, ::chmod(dir.c_str(), 0755)); // the unprivileged child must reach the file

    // One bit per answer the child gives.
    const int answers = runUnprivileged([&file] {
        // Each answer sets one bit. The expected result is 1 | 8 | 16 = 25: locked for writing,
        // readable, and locked for read-write.
        return (isFileLocked(file, W_OK) ? 1 : 0) | (hasFilePermission(file, W_OK) ? 2 : 0) |
               (isFileLocked(file, R_OK) ? 4 : 0) | (hasFilePermission(file, R_OK) ? 8 : 0) |
               (isFileLocked(file, R_OK | W_OK) ? 16 : 0);
    });
    // runUnprivileged returns sentinel values. kCannotDrop turns into a skip, while kChildDied is
    // a test failure.
    if (answers == kCannotDrop)
        GTEST_SKIP() << "could not drop to uid/gid 65534";
    ASSERT_NE(kChildDied, answers);
    EXPECT_TRUE(answers & 1) << "W_OK must be locked";
    EXPECT_FALSE(answers & 2) << "W_OK must not be permitted";
    EXPECT_FALSE(answers & 4) << "R_OK must not be locked";
    EXPECT_TRUE(answers & 8) << "R_OK must be permitted";
    EXPECT_TRUE(answers & 16) << "R_OK|W_OK must be locked";
}

// --- isMountPoint, IsMSDOS ---

struct FsTypeCase {
    const char* name;
    int64_t type;
    bool network;
    bool msdos;
};

std::ostream& operator<<(std::ostream& out, const FsTypeCase& c)
{
    return out << c.name;
}

class FileSystemType : public ::testing::TestWithParam<FsTypeCase> {};

TEST_P(FileSystemType, MapsToTheAnswers)
{
    EXPECT_EQ(GetParam().network, isNetworkFileSystemType(GetParam().type));
    EXPECT_EQ(GetParam().msdos, isMsdosFileSystemType(GetParam().type));
}

// The "cifs_sign_extended" case passes the same 32-bit type as a negative int64_t, which must
// still be classified as network. A type of zero matches neither class.
INSTANTIATE_TEST_SUITE_P(Kinds, FileSystemType, ::testing::Values(
    FsTypeCase{"nfs", 0x6969, true, false},
    FsTypeCase{"cifs", 0xFF534D42, true, false},
    FsTypeCase{"cifs_sign_extended", static_cast<int32_t>(0xFF534D42), true, false},
    FsTypeCase{"fuse", 0x65735546, true, false},
    FsTypeCase{"msdos_vfat", 0x4D44, false, true},
    FsTypeCase{"ext4", 0xEF53, false, false},
    FsTypeCase{"tmpfs", 0x01021994, false, false},
    FsTypeCase{"overlay", 0x794C7630, false, false},
    FsTypeCase{"btrfs", 0x9123683E, false, false},
    FsTypeCase{"exfat", 0x2011BAB0, false, false},
    FsTypeCase{"zero", 0, false, false}));

TEST_F(FileMisc, LocalFolderIsNeitherNetworkNorMsdos)
{
    struct statfs fs = {};
    ASSERT_EQ(0, ::statfs(dir.c_str(), &fs));
    // The assertions below hold only on a local disk file system, so the test skips elsewhere.
    if (isNetworkFileSystemType(fs.f_type) || isMsdosFileSystemType(fs.f_type))
        GTEST_SKIP() << "the temporary folder is not on a local disk file system";
    // The temporary folder is a subfolder, not the root of a mount.
    EXPECT_FALSE(isMountPoint(dir));
    EXPECT_FALSE(IsMSDOS(dir));
    EXPECT_EQ("", log());
}

TEST_F(FileMisc, FileSystemQueriesOfAMissingPathLogAndSayNo)
{
    const std::string missing = path("missing");
    EXPECT_FALSE(isMountPoint(missing));
    EXPECT_FALSE(IsMSDOS(missing));
    EXPECT_NE(std::string::npos, log().find("isMountPoint: Failed to get file system info '" +
                                            missing + "'. No such file or directory\n"))
        << log();
    // IsMSDOS reports a failed query under the IsSupportLargeFile prefix, and this is the text the
    // test expects.
    EXPECT_NE(std::string::npos, log().find("IsSupportLargeFile: Failed to get file system info '" +
                                            missing + "'. No such file or directory\n"))
        << log();
}

} // namespace
