// Copy, make-directory, rename and remove against real folders, a full device, a full file
// system, a second file system (/dev/shm) and an unprivileged user.
#include "FailingListing.h"
#include "Unprivileged.h"
#include "file-op.h"

#include "Logger.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <dlfcn.h>
#include <grp.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <csignal>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

// The calls the copy makes to share or move blocks in the kernel, counted on their way to the C
// library.
std::atomic<int> cloneCalls{0};
std::atomic<int> rangeCalls{0};

// Defined with C linkage in the test program itself, so the file-op code's calls to ioctl reach
// this function first and are passed on to the next definition found by the dynamic linker.
extern "C" int ioctl(int fd, unsigned long request, ...) noexcept
{
    // ioctl is variadic, so exactly one argument after the request is taken out and forwarded as a
    // single pointer-sized value.
    va_list args;
    va_start(args, request);
    void* argument = va_arg(args, void*);
    va_end(args);
    // Only FICLONE, the request that shares a whole file's blocks, is counted; every other request
    // passes through uncounted.
    if (request == FICLONE)
        ++cloneCalls;
    using Real = int (*)(int, unsigned long, ...);
    // The lookup runs once, on the first call. RTLD_NEXT skips this definition and finds the next
    // one in search order.
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "ioctl"));
    return real(fd, request, argument);
}

// Same interposition as ioctl. Every call is counted, whether the kernel copies anything or
// refuses.
extern "C" ssize_t copy_file_range(int in, loff_t* inOffset, int out, loff_t* outOffset, size_t length,
                                   unsigned int flags) noexcept
{
    // Counted before the real call, so a call that fails still adds one.
    ++rangeCalls;
    using Real = ssize_t (*)(int, loff_t*, int, loff_t*, size_t, unsigned int);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "copy_file_range"));
    return real(in, inOffset, out, outOffset, length, flags);
}

namespace {

// The stream is a temporary, so it is flushed and closed at the end of the statement, before chmod
// runs. Calling chmod afterwards sets the exact mode whatever the umask is, and also on a file
// that already existed.
void writeFile(const std::string& path, const std::string& content, mode_t mode = 0644)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    ::chmod(path.c_str(), mode);
}

// A file that cannot be opened gives an empty string, not an error.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// lstat does not follow links, so a dangling link counts as existing.
bool exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// stat follows links, so a link to a folder counts as a directory, and a dangling link does not.
bool isDirectory(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Keeps the setuid, setgid and sticky bits along with rwx. A path that cannot be stat'ed gives 0.
mode_t permissions(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// Bytes that differ along the file, so a skipped or repeated chunk shows.
std::string sample(size_t size)
{
    // For example, i = 0 gives 'a' and i = 1 gives 'h'. The first byte of the second 8192-byte
    // block gives 'p', where the first term alone would give 'o'. So a block copied to the wrong
    // offset does not match.
    std::string text(size, '\0');
    for (size_t i = 0; i < size; ++i)
        text[i] = static_cast<char>('a' + (i * 7 + i / 8192) % 26);
    return text;
}

// Sets the process umask for one scope.
class UmaskScope {
public:
    // umask returns the previous mask, which the destructor puts back.
    explicit UmaskScope(mode_t mask) : saved(::umask(mask)) {}
    ~UmaskScope() { ::umask(saved); }

private:
    mode_t saved;
};

// A temporary folder per test and the file-op log at DEBUG, so messages can be checked.
class FileOpTest : public ::testing::Test {
protected:
    // The log lives in its own temporary folder, so it never shows up among the entries the tests
    // create, count or remove under root.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid() && logDir.isValid());
        root = dir.path().toStdString();
        logFile = logDir.path().toStdString() + "/fileop.log";
        const std::string levels = logDir.path().toStdString() + "/levels";
        // Debug level for file_op, so the messages the tests search for are written.
        writeFile(levels, "file_op_debug=7\n");
        ASSERT_EQ(0, Logger::Initialize(Logger::TYPE_FILE, logFile, levels, 5, Logger::SCOPE_THREAD));
    }
    // Closing the logger after each test lets the next test start a new log in its own folder.
    void TearDown() override { Logger::Destroy(); }

    std::string path(const std::string& name) const { return root + "/" + name; }
    // The whole log is read on each call, and checks use find. A message from earlier in the same
    // test therefore still matches.
    std::string log() const { return readFile(logFile); }
    // The test folder opened to others, and a folder in it that only root may change.
    std::string lockedFolder()
    {
        ::chmod(root.c_str(), 0755);
        ::mkdir(path("locked").c_str(), 0755);
        // The file goes in before the mode drops to 0555, which leaves the folder with no write
        // bit for anyone. The 0755 on root lets other users reach the folder at all.
        writeFile(path("locked/keep"), "keep");
        ::chmod(path("locked").c_str(), 0555);
        return path("locked");
    }

    QTemporaryDir dir;
    QTemporaryDir logDir;
    std::string root;
    std::string logFile;
};

// ---- FSCopy ----

using FSCopyTest = FileOpTest;

TEST_F(FSCopyTest, CopiesEveryByteKeepsTheSourceAndTruncatesALongerDestination)
{
    // Sizes around the 8192-byte block: several blocks plus a tail, empty, one byte over, one
    // byte, and exactly one block. Each copy after the first lands on the longer dst of the
    // previous size. For example, 0 after 24593 checks that the destination is truncated, not
    // overwritten in place.
    for (size_t size : {3u * 8192 + 17, 0u, 8193u, 1u, 8192u}) {
        SCOPED_TRACE(size);
        const std::string content = sample(size);
        writeFile(path("src"), content);
        // As the tests use it, the third argument removes the source and the fourth keeps the
        // source's mode.
        ASSERT_EQ(0, FSCopy(path("src"), path("dst"), false, false));
        EXPECT_EQ(content, readFile(path("dst")));
        EXPECT_EQ(content, readFile(path("src")));
    }
}

TEST_F(FSCopyTest, RemoveSourceMovesTheFile)
{
    const std::string content = sample(20000);
    writeFile(path("src"), content);
    // Removing the source turns the copy into a move.
    ASSERT_EQ(0, FSCopy(path("src"), path("dst"), true, false));
    EXPECT_FALSE(exists(path("src")));
    EXPECT_EQ(content, readFile(path("dst")));
}

TEST_F(FSCopyTest, MissingSourceFailsAndCreatesNothing)
{
    // With both flags set, the failure is still -1. The message carries the errno text and number
    // from the failed open.
    EXPECT_EQ(-1, FSCopy(path("missing"), path("dst"), true, true));
    EXPECT_FALSE(exists(path("dst")));
    EXPECT_NE(std::string::npos,
              log().find("CopyFile: open(" + path("missing") + "): No such file or directory (2)"));
}

// Lies outside every value the child's exit status can map back to, so it cannot be taken for a
// result.
constexpr int kTimedOut = 1002;

// Runs op in a forked child that SIGALRM ends after 10 s, so an operation that hangs fails the
// test instead of stalling it; returns op's result (-128..126) or kTimedOut.
int runWithTimeout(const std::function<int()>& op)
{
    // The child inherits the test's state and writes the same files and log. Nothing it changes in
    // memory comes back to the parent.
    const pid_t pid = ::fork();
    // Default SIGALRM ends the child after 10 s. The +128 shift lets negative results fit the
    // 0..255 exit status: -1 leaves as 127 and is turned back into -1 below.
    if (pid == 0) {
        ::alarm(10);
        ::_exit(op() + 128);
    }
    int status = 0;
    // A failed fork or wait gives kChildDied, as does a child that ends by any signal other than
    // SIGALRM.
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid)
        return kChildDied;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM)
        return kTimedOut;
    return WIFEXITED(status) ? WEXITSTATUS(status) - 128 : kChildDied;
}

// What is not a regular file (or a link to one) is refused before anything is made: a FIFO would
// otherwise block the copy forever waiting for a writer, a folder fail half way.
TEST_F(FSCopyTest, RefusesWhatIsNotARegularFileWithoutWaiting)
{
    ASSERT_EQ(0, ::mkdir(path("folder").c_str(), 0755));
    ASSERT_EQ(0, ::mkfifo(path("fifo").c_str(), 0644));
    ASSERT_EQ(0, ::symlink("fifo", path("link-to-fifo").c_str()));
    ASSERT_EQ(0, ::symlink("folder", path("link-to-folder").c_str()));
    writeFile(path("file"), "content");
    ASSERT_EQ(0, ::symlink("file", path("link-to-file").c_str()));
    const struct {
        std::string source;
        int result;
    } cases[] = {
        {path("folder"), -1}, {path("fifo"), -1}, {path("link-to-fifo"), -1}, {path("link-to-folder"), -1},
        {"/dev/null", -1},    {path("link-to-file"), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        ::unlink(path("dst").c_str());
        // Run in a child under a time limit, because a copy that opened the FIFO would wait
        // forever for a writer.
        EXPECT_EQ(c.result, runWithTimeout([&] { return FSCopy(c.source, path("dst"), false, true); }));
        if (c.result == 0) {
            EXPECT_EQ("content", readFile(path("dst")));
        } else {
            EXPECT_FALSE(exists(path("dst")));
            EXPECT_NE(std::string::npos, log().find("CopyFile: '" + c.source + "' is not a regular file"));
        }
    }
}

TEST_F(FSCopyTest, RefusesToCopyAFileOntoItself)
{
    const std::string content = sample(10000);
    writeFile(path("src"), content);
    ASSERT_EQ(0, ::link(path("src").c_str(), path("hardlink").c_str()));
    // The same file under three names: itself, a second hard link to its inode, and a path with a
    // "." component. Even with removeSource set, the source must keep its content.
    for (const std::string& destination : {path("src"), path("hardlink"), root + "/./src"}) {
        SCOPED_TRACE(destination);
        EXPECT_EQ(-1, FSCopy(path("src"), destination, true, false));
        EXPECT_EQ(content, readFile(path("src")));
        EXPECT_NE(std::string::npos, log().find("CopyFile: '" + destination + "' is the source itself"));
    }
}

// Each file goes by the cheapest means its two file systems allow (a reflink, an in-kernel copy,
// reading and writing), and a means a file system refuses is tried once for it, not per file.
// The bytes arrive whatever the means, and a large file tells its progress in pieces.
TEST_F(FSCopyTest, CopiesByTheCheapestMeansAndFallsBackPerFileSystem)
{
    // /dev/shm may be missing, in which case the folder is invalid and only the same-file-system
    // pair runs.
    QTemporaryDir shm(QStringLiteral("/dev/shm/vr-fileop-XXXXXX"));
    struct stat here, there;
    // Different st_dev values mean the two folders are on different file systems.
    const bool twoFileSystems = shm.isValid() && ::stat(root.c_str(), &here) == 0 &&
                                ::stat(shm.path().toStdString().c_str(), &there) == 0 && here.st_dev != there.st_dev;
    struct Pair {
        const char* name;
        std::string from;
    };
    std::vector<Pair> pairs = {{"same file system", path("source")}};
    if (twoFileSystems)
        pairs.push_back({"tmpfs to this one", shm.path().toStdString()});
    ASSERT_EQ(0, ::mkdir(path("source").c_str(), 0755));
    for (const Pair& pair : pairs) {
        // The counters are global and only grow, so each pair's calls are measured as a
        // difference.
        const int clonesBefore = cloneCalls;
        const int rangesBefore = rangeCalls;
        // Four files of 100000 to 100003 bytes. A means that is refused should show up once per
        // pair, not four times.
        for (int i = 0; i < 4; ++i) {
            const std::string content = sample(100000 + static_cast<size_t>(i));
            const std::string source = pair.from + "/f" + std::to_string(i);
            // The "a" and "b" prefixes keep the two pairs' copies from landing on each other.
            const std::string target = path(std::string("copy-") + (pair.from == path("source") ? "a" : "b") +
                                            std::to_string(i));
            writeFile(source, content);
            ASSERT_EQ(0, FSCopy(source, target, false, true)) << pair.name;
            EXPECT_EQ(content, readFile(target)) << pair.name;
        }
        const int clones = cloneCalls - clonesBefore;
        const int ranges = rangeCalls - rangesBefore;
        // Four clone calls means every file was offered to FICLONE. A file system that took them
        // needs no in-kernel copy as well.
        if (clones == 4) { // a file system that shares blocks (XFS, btrfs): nothing else is needed
            EXPECT_EQ(0, ranges) << pair.name;
        } else if (pair.from == path("source")) {
            // Refused (ext4), once at most and then remembered; the kernel copies every file.
            EXPECT_LE(clones, 1) << pair.name;
            // At least one in-kernel copy per file, and possibly more for a file copied in several
            // ranges.
            EXPECT_GE(ranges, 4) << pair.name;
        } else {
            // Across file systems both are refused, each once; the files are read and written.
            EXPECT_LE(clones, 1) << pair.name;
            EXPECT_LE(ranges, 1) << pair.name;
        }
    }

    // A large file moves the progress in pieces of a few MiB, adding up to its size.
    const std::string large = sample(9u << 20);
    writeFile(path("large"), large);
    std::vector<size_t> pieces;
    // The callback receives each piece's byte count. Their sum is compared with the file size
    // below.
    ASSERT_EQ(0, FSCopyFlushLater(path("large"), path("large-copy"), true, true, [&](size_t bytes) { pieces.push_back(bytes); }));
    EXPECT_EQ(large, readFile(path("large-copy")));
    size_t total = 0;
    for (const size_t piece : pieces) {
        total += piece;
        EXPECT_LE(piece, 4u << 20);
    }
    EXPECT_EQ(large.size(), total);
    EXPECT_GE(pieces.size(), 3u);
}

TEST_F(FSCopyTest, FullDeviceReturnsMinus2AndKeepsTheSource)
{
    const std::string content = sample(20000);
    writeFile(path("src"), content);
    // Every write to /dev/full fails with ENOSPC. That is -2 here, and the source stays although
    // removeSource is set.
    EXPECT_EQ(-2, FSCopy(path("src"), "/dev/full", true, false));
    EXPECT_EQ(content, readFile(path("src")));
    EXPECT_NE(std::string::npos, log().find("CopyFile: write: No space left on device (28)"));
}

// A real file system that fills up: a 64 KiB tmpfs mounted in a mount namespace of a child's own.
TEST_F(FSCopyTest, FullFileSystemReturnsMinus2AndLeavesAPartialDestination)
{
    // 256 KiB cannot fit in the 64 KiB tmpfs, so the copy must fail part way.
    const std::string content = sample(256 * 1024);
    writeFile(path("src"), content);
    ASSERT_EQ(0, ::mkdir(path("mnt").c_str(), 0755));

    // Sent back as raw bytes through the pipe, since an exit status cannot carry these three
    // values. Parent and child share one program image, so the layout matches.
    struct Outcome {
        int result;
        off_t destinationSize;
        bool sourceKept;
    } outcome{};
    int channel[2];
    ASSERT_EQ(0, ::pipe(channel));
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(channel[0]);
        // The mount namespace is made private first, so the tmpfs mount is not seen outside the
        // child. Exit code 2 means the setup failed, and the parent turns that into a skip.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("tmpfs", path("mnt").c_str(), "tmpfs", 0, "size=64k") != 0)
            ::_exit(2);
        Outcome o{};
        o.result = FSCopy(path("src"), path("mnt/dst"), true, false);
        struct stat st;
        // -1 means no destination exists. The checks below expect a partial file instead.
        o.destinationSize = ::stat(path("mnt/dst").c_str(), &st) == 0 ? st.st_size : -1;
        o.sourceKept = exists(path("src"));
        ::_exit(::write(channel[1], &o, sizeof o) == sizeof o ? 0 : 3);
    }
    ::close(channel[1]);
    // Blocks until the child writes or exits, since the parent closed its own write end.
    const ssize_t got = ::read(channel[0], &outcome, sizeof outcome);
    ::close(channel[0]);
    int status = 0;
    ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
    // Checked before the byte count, so a missing mount skips rather than fails.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 2)
        GTEST_SKIP() << "cannot mount a small tmpfs in a private mount namespace here";
    ASSERT_EQ(static_cast<ssize_t>(sizeof outcome), got);
    EXPECT_EQ(-2, outcome.result);
    EXPECT_GT(outcome.destinationSize, 0);
    // A partial destination: more than zero bytes, less than the whole source.
    EXPECT_LT(outcome.destinationSize, static_cast<off_t>(content.size()));
    EXPECT_TRUE(outcome.sourceKept);
    EXPECT_EQ(content, readFile(path("src")));
}

struct ModeCase {
    bool keepMode;
    mode_t umask;
    mode_t existingMode; // 0: no destination before the copy
    mode_t expected;
};

std::ostream& operator<<(std::ostream& out, const ModeCase& c)
{
    // std::oct also affects the modes and the umask, so they print as octal. keepMode prints as 0
    // or 1.
    return out << std::oct << "keepMode " << c.keepMode << " umask " << c.umask << " existing " << c.existingMode;
}

class FSCopyMode : public FileOpTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(FSCopyMode, NewDestinationTakesTheModeLessTheUmaskAnExistingOneKeepsItsOwn)
{
    const ModeCase& c = GetParam();
    // The existing destination below is longer than this text, so the content check also tests
    // truncation.
    writeFile(path("src"), "#!/bin/sh\n", 0755);
    if (c.existingMode)
        writeFile(path("dst"), "an older and much longer destination", c.existingMode);
    {
        // The inner scope restores the umask before the mode is read.
        UmaskScope mask(c.umask);
        ASSERT_EQ(0, FSCopy(path("src"), path("dst"), false, c.keepMode));
    }
    EXPECT_EQ(c.expected, permissions(path("dst")));
    EXPECT_EQ("#!/bin/sh\n", readFile(path("dst")));
}

// A new destination takes the source's 0755 less the umask when keeping the mode: with 027 that is
// 0750. Otherwise it takes 0666 less the umask: with 027 that is 0640. An existing destination
// keeps its own 0600 or 0700 either way.
INSTANTIATE_TEST_SUITE_P(Modes, FSCopyMode, ::testing::Values(
    ModeCase{true, 022, 0, 0755},
    ModeCase{true, 027, 0, 0750},
    ModeCase{false, 022, 0, 0644},
    ModeCase{false, 027, 0, 0640},
    ModeCase{true, 022, 0600, 0600},
    ModeCase{false, 022, 0700, 0700}));

TEST_F(FSCopyTest, PermissionDenialsFailWithoutCreatingAnything)
{
    const std::string locked = lockedFolder();
    // mkdir is subject to the umask, so chmod sets 0777 again.
    ASSERT_EQ(0, ::mkdir(path("open").c_str(), 0777));
    ::chmod(path("open").c_str(), 0777);
    writeFile(path("secret"), "secret", 0600);
    writeFile(path("public"), "public", 0644);

    const struct {
        std::string source;
        std::string destination;
        std::string deniedPath;
    } cases[] = {
        {path("secret"), path("open/copy"), path("secret")},
        {path("public"), locked + "/copy", locked + "/copy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.destination);
        // Run as another user. Even with removeSource set, a denied copy must leave the source and
        // create nothing.
        const int result = runUnprivileged([&] { return FSCopy(c.source, c.destination, true, false); });
        if (result == kCannotDrop)
            GTEST_SKIP() << "cannot run a child as uid 65534 here";
        EXPECT_EQ(-1, result);
        EXPECT_FALSE(exists(c.destination));
        EXPECT_TRUE(exists(c.source));
        EXPECT_NE(std::string::npos, log().find("CopyFile: open(" + c.deniedPath + "): Permission denied (13)"));
    }
}

// ---- FSCopyLink ----

TEST_F(FileOpTest, FSCopyLinkMakesTheSameLinkAndReplacesAFileInItsPlace)
{
    ASSERT_EQ(0, ::mkdir(path("lib").c_str(), 0755));
    ASSERT_EQ(0, ::mkdir(path("lib/deep").c_str(), 0755));
    writeFile(path("lib/deep/file"), "deep");
    ASSERT_EQ(0, ::mkdir(path("copy").c_str(), 0755));
    writeFile(path("copy/in-the-way"), "old");
    const struct {
        std::string link;
        std::string text;
        std::string destination;
    } cases[] = {
        {"folder-link", "lib/deep", "copy/folder-link"},
        {"file-link", "lib/deep/file", "copy/file-link"},
        {"dangling", "nowhere", "copy/dangling"},
        {"absolute", path("lib"), "copy/in-the-way"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        ASSERT_EQ(0, ::symlink(c.text.c_str(), path(c.link).c_str()));
        ASSERT_EQ(0, FSCopyLink(path(c.link), path(c.destination)));
        char text[4096];
        const ssize_t size = ::readlink(path(c.destination).c_str(), text, sizeof text);
        EXPECT_EQ(c.text, std::string(text, size > 0 ? static_cast<size_t>(size) : 0));
    }
    // Copying links never touched what they point to.
    EXPECT_EQ("deep", readFile(path("lib/deep/file")));
    // A real folder is not a link, so nothing is made.
    EXPECT_EQ(-1, FSCopyLink(path("lib"), path("copy/not-a-link")));
    EXPECT_FALSE(exists(path("copy/not-a-link")));
    // An existing folder in the destination's place is refused and stays a folder.
    EXPECT_EQ(-1, FSCopyLink(path("file-link"), path("copy")));
    EXPECT_TRUE(isDirectory(path("copy")));
}

// ---- FSMKDir ----

struct MkdirCase {
    const char* path; // below the test folder; "" stands for the empty path itself
    bool recursive;
    int result;
    bool directoryAfter; // the path (links followed) is a directory afterwards
    const char* logged;  // expected message, "@" standing for the test folder; null: none checked
    int error = 0;       // errno after a failed creation
};

std::ostream& operator<<(std::ostream& out, const MkdirCase& c)
{
    return out << '"' << c.path << "\" recursive " << c.recursive;
}

// A folder, a file, a link to the folder and a dangling link, which the path cases below run into.
class FSMKDirTest : public FileOpTest, public ::testing::WithParamInterface<MkdirCase> {
protected:
    void SetUp() override
    {
        FileOpTest::SetUp();
        ASSERT_EQ(0, ::mkdir(path("dir").c_str(), 0755));
        writeFile(path("file"), "x");
        ASSERT_EQ(0, ::symlink("dir", path("link").c_str()));
        ASSERT_EQ(0, ::symlink("nowhere", path("dangling").c_str()));
    }
};

TEST_P(FSMKDirTest, MakesTheDirectoryOrReportsWhatIsInTheWay)
{
    const MkdirCase& c = GetParam();
    // An empty c.path stands for the empty string itself, not for the test folder.
    const std::string target = *c.path ? path(c.path) : std::string();
    errno = 0;
    const int result = FSMKDir(target, c.recursive);
    // errno is taken right after the call, because the checks and log reads below can change it.
    const int error = errno;
    EXPECT_EQ(c.result, result);
    if (c.result == -2) {
        EXPECT_EQ(c.error, error); // left as the failed creation set it
    }
    if (!target.empty()) {
        EXPECT_EQ(c.directoryAfter, isDirectory(target));
    }
    if (c.logged) {
        std::string expected = c.logged;
        // Only the first "@" is replaced, which is all any expected message holds.
        expected.replace(expected.find('@'), 1, root);
        EXPECT_NE(std::string::npos, log().find(expected)) << log();
    }
}

INSTANTIATE_TEST_SUITE_P(Paths, FSMKDirTest, ::testing::Values(
    MkdirCase{"", true, -1, false, nullptr},
    MkdirCase{"dir", false, 0, true, nullptr},
    MkdirCase{"dir", true, 0, true, nullptr},
    MkdirCase{"file", false, -1, false,
              "FSMKDir: Create a folder but local file system is not directory '@/file' (1)"},
    MkdirCase{"file", true, -1, false, nullptr},
    MkdirCase{"link", true, -1, true,
              "FSMKDir: Create a folder but local file system is not directory '@/link' (3)"},
    MkdirCase{"link/", false, 0, true, nullptr},
    MkdirCase{"file/sub", true, -1, false, "FSMKDir: Failed to to file info '@/file/sub'"},
    MkdirCase{"a/b/c", false, -2, false, "path = @/a/b/c errno : No such file or directory", ENOENT},
    MkdirCase{"a/b/c", true, 0, true, nullptr},
    MkdirCase{"a/b/c/", true, 0, true, nullptr},
    MkdirCase{"a//b//c", true, 0, true, nullptr},
    MkdirCase{"a//b//c//", true, 0, true, nullptr},
    MkdirCase{"dir/new/", false, 0, true, nullptr},
    MkdirCase{"a/b//", false, -2, false, nullptr, ENOENT},
    MkdirCase{"dangling/", false, -2, false, "path = @/dangling/ errno : File exists", EEXIST},
    MkdirCase{"dangling/", true, -2, false, "path = @/dangling/ errno : File exists", EEXIST}));

TEST_F(FileOpTest, FSMKDirIsDeniedInAFolderOthersMayNotChange)
{
    const std::string locked = lockedFolder();
    for (const bool recursive : {false, true}) {
        SCOPED_TRACE(recursive);
        const std::string target = locked + "/new/sub";
        // A new folder in the locked folder is denied to the child. The -2 holds whether one level
        // or every level is asked for, and nothing appears below locked.
        const int result = runUnprivileged([&] { return FSMKDir(target, recursive); });
        if (result == kCannotDrop)
            GTEST_SKIP() << "cannot run a child as uid 65534 here";
        EXPECT_EQ(-2, result);
        EXPECT_FALSE(exists(locked + "/new"));
    }
    EXPECT_NE(std::string::npos, log().find("path = " + locked + "/new/sub errno : Permission denied"));
}

// ---- FSRename ----

struct RenameCase {
    std::string source; // below the test folder; "" stands for the empty path itself
    std::string destination;
    int result;
};

std::ostream& operator<<(std::ostream& out, const RenameCase& c)
{
    return out << '"' << c.source << "\" to \"" << c.destination << '"';
}

class FSRenameTest : public FileOpTest, public ::testing::WithParamInterface<RenameCase> {
protected:
    // Keeps "" as the empty path rather than turning it into root + "/".
    std::string at(const std::string& name) const { return name.empty() ? name : path(name); }
};

TEST_P(FSRenameTest, RenamesWithinAFileSystem)
{
    const RenameCase& c = GetParam();
    writeFile(path("file"), "content");
    ASSERT_EQ(0, ::mkdir(path("dir").c_str(), 0755));
    writeFile(path("dir/inner"), "inner");

    EXPECT_EQ(c.result, FSRename(at(c.source), at(c.destination), false));
    // An empty or missing source leaves nothing whose place can be checked.
    if (c.source.empty() || c.source == "missing")
        return;
    // The source remains exactly when the rename failed.
    EXPECT_EQ(c.result != 0, exists(at(c.source)));
    if (c.result == 0) {
        EXPECT_TRUE(exists(at(c.destination)));
    }
}

// -1 for an empty argument, -2 for a missing source, -3 for a missing destination folder or a
// folder onto a file, -100 for a 300-byte name, longer than the 255-byte name limit of the usual
// Linux file systems.
INSTANTIATE_TEST_SUITE_P(Cases, FSRenameTest, ::testing::Values(
    RenameCase{"", "moved", -1},
    RenameCase{"file", "", -1},
    RenameCase{"missing", "moved", -2},
    RenameCase{"file", "moved", 0},
    RenameCase{"dir", "moved", 0},
    RenameCase{"file", "no-such-folder/moved", -3},
    RenameCase{"dir", "file", -3},
    RenameCase{"file", std::string(300, 'n'), -100}));

// Moves from the test folder to /dev/shm, which is another file system on most machines.
class FSRenameAcross : public FileOpTest {
protected:
    void SetUp() override
    {
        FileOpTest::SetUp();
        struct stat here, there;
        // A skip in SetUp also skips the test body. far is set only when the test goes on.
        if (!other.isValid() || ::stat(root.c_str(), &here) != 0 ||
            ::stat(other.path().toStdString().c_str(), &there) != 0 || here.st_dev == there.st_dev)
            GTEST_SKIP() << "/dev/shm is missing or on the same file system as " << root;
        far = other.path().toStdString();
    }

    // Constructed with the fixture, before SetUp checks it.
    QTemporaryDir other{QStringLiteral("/dev/shm/vr-fileop-XXXXXX")};
    std::string far;
};

TEST_F(FSRenameAcross, MovesAFileWithItsMode)
{
    UmaskScope mask(022);
    for (const mode_t mode : {0755u, 0600u}) {
        SCOPED_TRACE(mode);
        // std::to_string prints the mode in decimal, so the names are "/file493" for 0755 and
        // "/file384" for 0600.
        const std::string name = "/file" + std::to_string(mode);
        const std::string content = sample(30000);
        writeFile(root + name, content, mode);
        // A umask of 022 would not strip either mode, so a mode that differs afterwards was not
        // carried across.
        ASSERT_EQ(0, FSRename(root + name, far + name, false));
        EXPECT_FALSE(exists(root + name));
        EXPECT_EQ(content, readFile(far + name));
        EXPECT_EQ(mode, permissions(far + name));
    }
}

TEST_F(FSRenameAcross, MergesATreeIntoAnExistingFolderAndRemovesTheSource)
{
    ASSERT_EQ(0, ::mkdir(path("tree").c_str(), 0755));
    ASSERT_EQ(0, ::mkdir(path("tree/sub").c_str(), 0755));
    ASSERT_EQ(0, ::mkdir(path("tree/sub/deeper").c_str(), 0755));
    ASSERT_EQ(0, ::mkdir(path("tree/empty").c_str(), 0755));
    writeFile(path("tree/a"), sample(9000));
    writeFile(path("tree/sub/b"), "b");
    writeFile(path("tree/sub/deeper/c"), "c");
    ASSERT_EQ(0, ::mkdir((far + "/tree").c_str(), 0755));
    writeFile(far + "/tree/other", "already there");

    // The third argument is set only here, where the source merges into a destination folder that
    // already holds a file.
    ASSERT_EQ(0, FSRename(path("tree"), far + "/tree", true));
    EXPECT_FALSE(exists(path("tree")));
    EXPECT_EQ(sample(9000), readFile(far + "/tree/a"));
    EXPECT_EQ("b", readFile(far + "/tree/sub/b"));
    EXPECT_EQ("c", readFile(far + "/tree/sub/deeper/c"));
    EXPECT_TRUE(isDirectory(far + "/tree/empty"));
    // The file already at the destination survives the merge.
    EXPECT_EQ("already there", readFile(far + "/tree/other"));
}

TEST_F(FSRenameAcross, ASymbolicLinkStopsTheMoveAndLosesNothing)
{
    ASSERT_EQ(0, ::mkdir(path("tree").c_str(), 0755));
    const int files = 6;
    for (int i = 0; i < files; ++i)
        writeFile(path("tree/f" + std::to_string(i)), "file " + std::to_string(i));
    ASSERT_EQ(0, ::symlink("f0", path("tree/link").c_str()));

    // A symbolic link in the tree stops the move with -3. The source folder and the link stay.
    EXPECT_EQ(-3, FSRename(path("tree"), far + "/tree", false));
    EXPECT_TRUE(isDirectory(path("tree")));
    EXPECT_TRUE(exists(path("tree/link")));
    EXPECT_FALSE(exists(far + "/tree/link"));
    // The order in which entries are moved is not fixed, so each file may already be at the
    // destination or still at the source. It must be in exactly one of the two, with its content.
    for (int i = 0; i < files; ++i) {
        const std::string name = "/tree/f" + std::to_string(i);
        SCOPED_TRACE(name);
        EXPECT_NE(exists(root + name), exists(far + name)); // in exactly one place
        const std::string kept = exists(root + name) ? root + name : far + name;
        EXPECT_EQ("file " + std::to_string(i), readFile(kept));
    }
    // A link moved on its own across file systems is refused the same way.
    EXPECT_EQ(-3, FSRename(path("tree/link"), far + "/link", false));
    EXPECT_TRUE(exists(path("tree/link")));
}

// ---- FSRemove ----

using FSRemoveTest = FileOpTest;

TEST_F(FSRemoveTest, RemovesFilesLinksAndWholeTrees)
{
    writeFile(path("file"), "x");
    ASSERT_EQ(0, ::symlink("nowhere", path("dangling").c_str()));
    ASSERT_EQ(0, ::mkdir(path("tree").c_str(), 0755));
    ASSERT_EQ(0, ::mkdir(path("tree/sub").c_str(), 0755));
    ASSERT_EQ(0, ::mkdir(path("tree/sub/empty").c_str(), 0755));
    writeFile(path("tree/a"), "a");
    // A read-only file still goes, since removing it depends on its folder's mode, not its own.
    writeFile(path("tree/sub/b"), "b", 0400);
    ASSERT_EQ(0, ::symlink("../a", path("tree/sub/link").c_str()));

    // A missing path also counts as removed and returns 0.
    for (const char* name : {"file", "dangling", "tree", "missing"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(0, FSRemove(path(name), false));
        EXPECT_FALSE(exists(path(name)));
    }
    EXPECT_EQ(-1, FSRemove("", false));
}

TEST_F(FSRemoveTest, RemovesALinkToAFolderAndNotTheFolder)
{
    ASSERT_EQ(0, ::mkdir(path("target").c_str(), 0755));
    writeFile(path("target/kept"), "kept");
    ASSERT_EQ(0, ::symlink("target", path("link").c_str()));
    // Only the link goes, even with the second argument set.
    EXPECT_EQ(0, FSRemove(path("link"), true));
    EXPECT_FALSE(exists(path("link")));
    EXPECT_EQ("kept", readFile(path("target/kept")));
}

// A trailing "/" never makes the removal follow a link: the link goes, what it points to stays.
TEST_F(FSRemoveTest, ATrailingSlashRemovesTheLinkNotWhatItPointsTo)
{
    ASSERT_EQ(0, ::mkdir(path("target").c_str(), 0755));
    writeFile(path("target/kept"), "kept");
    for (const char* name : {"link/", "link//"}) {
        SCOPED_TRACE(name);
        // The link is made again for each name, since the previous iteration removed it.
        ASSERT_EQ(0, ::symlink("target", path("link").c_str()));
        EXPECT_EQ(0, FSRemove(path(name), false));
        EXPECT_FALSE(exists(path("link")));
        EXPECT_EQ("kept", readFile(path("target/kept")));
    }
    ASSERT_EQ(0, ::mkdir(path("tree").c_str(), 0755));
    writeFile(path("tree/a"), "a");
    // On a real folder, a trailing slash still removes the whole tree.
    EXPECT_EQ(0, FSRemove(path("tree/"), false));
    EXPECT_FALSE(exists(path("tree")));
}

// A listing that fails part way is a failed removal, logged with its errno, never an emptied
// folder; the folder and what was not reached stay.
TEST_F(FSRemoveTest, AListingErrorFailsTheRemoval)
{
    ASSERT_EQ(0, ::mkdir(path("tree").c_str(), 0755));
    ASSERT_EQ(0, ::mkdir(path("tree/sub").c_str(), 0755));
    for (const char* name : {"tree/sub/a", "tree/sub/b", "tree/sub/c"})
        writeFile(path(name), "x");
    // Makes listing tree/sub fail with EIO, until stopFailingListings.
    ASSERT_TRUE(failListingOf(path("tree/sub"), 0));
    const int result = FSRemove(path("tree"), false);
    stopFailingListings();

    // The listing failure surfaces as -3 from the removal of the outer tree. The files are not
    // deleted.
    EXPECT_EQ(-3, result);
    EXPECT_EQ("x", readFile(path("tree/sub/a")));
    EXPECT_EQ("x", readFile(path("tree/sub/c")));
    EXPECT_NE(std::string::npos,
              log().find("FSReadDir: Failed to read directory '" + path("tree/sub") + "'. Input/output error (5)"));
}

TEST_F(FSRemoveTest, StatusFailureBelowAFileReturnsMinus1)
{
    writeFile(path("file"), "x");
    // Stat'ing a path below a regular file fails, which gives -1. The file stays.
    EXPECT_EQ(-1, FSRemove(path("file/below"), false));
    EXPECT_TRUE(exists(path("file")));
}

TEST_F(FSRemoveTest, AnEntryThatCannotBeRemovedStopsWithMinus3)
{
    lockedFolder();
    // A second entry, so the locked folder holds more than one thing the child cannot remove.
    writeFile(path("locked/second"), "second");
    ASSERT_EQ(0, ::mkdir(path("tree").c_str(), 0777));
    ::chmod(path("tree").c_str(), 0777);
    // The locked folder moves into an open tree, so the child can remove the tree's own entries
    // but nothing inside locked.
    ASSERT_EQ(0, ::rename(path("locked").c_str(), path("tree/locked").c_str()));

    // Stops with -3 at the locked folder, which keeps both files.
    const int result = runUnprivileged([&] { return FSRemove(path("tree"), false); });
    if (result == kCannotDrop)
        GTEST_SKIP() << "cannot run a child as uid 65534 here";
    EXPECT_EQ(-3, result);
    EXPECT_TRUE(isDirectory(path("tree/locked")));
    EXPECT_EQ("keep", readFile(path("tree/locked/keep")));
    EXPECT_EQ("second", readFile(path("tree/locked/second")));
}

// ---- FSIsParentFolder ----

struct ParentCase {
    const char* parent;
    const char* path;
    bool expected;
};

std::ostream& operator<<(std::ostream& out, const ParentCase& c)
{
    return out << '"' << c.parent << "\" of \"" << c.path << '"';
}

class FSIsParentFolderTest : public ::testing::TestWithParam<ParentCase> {};

TEST_P(FSIsParentFolderTest, MatchesTheFolderAndWhatLiesBelowIt)
{
    EXPECT_EQ(GetParam().expected, FSIsParentFolder(GetParam().parent, GetParam().path));
}

// Matching is by whole components. "/a" is parent of itself and "/a/b" but not "/ab". A parent
// with a trailing slash does not match. An empty parent matches "" and absolute paths, but not the
// relative "a".
INSTANTIATE_TEST_SUITE_P(Paths, FSIsParentFolderTest, ::testing::Values(
    ParentCase{"/a", "/a", true},
    ParentCase{"/a", "/ab", false},
    ParentCase{"/a", "/a/b", true},
    ParentCase{"/a/", "/a/b", false},
    ParentCase{"/a", "/", false},
    ParentCase{"/", "/a", false},
    ParentCase{"/b", "/a/b", false},
    ParentCase{"", "/a", true},
    ParentCase{"", "", true},
    ParentCase{"", "a", false}));

// ---- FSMKDirFromRoot ----

using FSMKDirFromRootTest = FileOpTest;

TEST_F(FSMKDirFromRootTest, CreatesEachLevelBelowTheRootInOrder)
{
    ASSERT_EQ(0, ::mkdir(path("r").c_str(), 0755));
    // The root must already exist; only the levels below it are made.
    ASSERT_EQ(0, FSMKDirFromRoot(path("r/x/y"), path("r")));
    EXPECT_TRUE(isDirectory(path("r/x/y")));
    const std::string text = log();
    // Logged paths are relative to the root. The second line is searched after the first, so the
    // check also proves the order.
    const size_t first = text.find("FSMKDirFromRoot: create /x\n");
    EXPECT_NE(std::string::npos, first);
    EXPECT_NE(std::string::npos, text.find("FSMKDirFromRoot: create /x/y\n", first));
}

TEST_F(FSMKDirFromRootTest, RefusesTargetsOutsideTheRootAndAMissingRoot)
{
    ASSERT_EQ(0, ::mkdir(path("r").c_str(), 0755));
    const struct {
        std::string target;
        std::string root;
        int result;
        std::string logged;
    } cases[] = {
        {path("r"), path("r"), 0, ""},
        {path("r"), path("r/x"), -1,
         "Giving a root '" + path("r/x") + "' whose length is larger then target's '" + path("r") + "'."},
        {path("rx/y"), path("r"), -1,
         "root '" + path("r") + "' is not a parent folder of target '" + path("rx/y") + "'"},
        {path("missing/x"), path("missing"), -1, "path = " + path("missing/x") + " errno : No such file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target + " below " + c.root);
        EXPECT_EQ(c.result, FSMKDirFromRoot(c.target, c.root));
        if (!c.logged.empty()) {
            EXPECT_NE(std::string::npos, log().find(c.logged));
        }
    }
    // No refused case created anything.
    EXPECT_FALSE(exists(path("rx")));
    EXPECT_FALSE(exists(path("missing")));
    EXPECT_FALSE(exists(path("r/x")));
}

} // namespace
