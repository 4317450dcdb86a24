// What a power cut can leave depends on the order in which changes reach the disk: a change to a
// folder's entries (create, rename, unlink) is only sure to survive once that folder is flushed,
// and a file's data once the file is. These tests record the file-system calls of a real upgrade
// and of a real rollback with strace and check that every step relies only on what is on disk.
#include "ServiceTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <sys/mount.h>
#include <sys/personality.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kStrace = "/usr/bin/strace";

struct Call {
    // fsync, syncfs, rename, unlink, rmdir, mkdir; "written out" for a sync_file_range that waits
    // for the data, "write-back started" for one that does not; "touch" for times set on a
    // descriptor (which a journal commit then carries)
    std::string name;
    std::vector<std::string> paths; // what it names, descriptors resolved
    bool changes() const
    {
        return name != "fsync" && name != "fdatasync" && name != "syncfs" && name != "written out" &&
               name != "write-back started" && name != "touch";
    }
};

// One line of strace -f -y: its call and the paths it names. Calls cut in two by another
// thread ("<unfinished ...>" then "<... fsync resumed>") are joined by the caller.
Call parseCall(const std::string& line)
{
    static const QRegularExpression head(R"(^(?:\[pid\s+\d+\]\s+)?(\w+)\()");
    static const QRegularExpression descriptor(R"(\d+<([^>]*)>)");
    static const QRegularExpression quoted(R"re("((?:[^"\\]|\\.)*)")re");
    Call call;
    const QString text = QString::fromStdString(line);
    const QRegularExpressionMatch match = head.match(text);
    if (!match.hasMatch())
        return call;
    call.name = match.captured(1).toStdString();
    if (call.name == "sync_file_range") // only a wait for the data puts it on disk
        call.name = text.contains("SYNC_FILE_RANGE_WAIT_AFTER") ? "written out" : "write-back started";
    if (call.name == "utimensat")
        call.name = text.contains("utimensat(AT_FDCWD") ? "" : "touch";
    if (call.name.empty())
        return call;
    if (call.name == "renameat" || call.name == "renameat2" || call.name == "unlinkat" || call.name == "mkdirat")
        call.name = call.name.substr(0, call.name.size() - (call.name == "renameat2" ? 3 : 2));
    // Descriptors first (fsync), then quoted names; an *at call's name joins its folder.
    std::vector<std::string> folders;
    for (auto it = descriptor.globalMatch(text); it.hasNext();)
        folders.push_back(it.next().captured(1).toStdString());
    for (auto it = quoted.globalMatch(text); it.hasNext();) {
        const std::string name = it.next().captured(1).toStdString();
        if (!name.empty() && name[0] != '/' && !folders.empty())
            call.paths.push_back(folders.front() + "/" + name);
        else
            call.paths.push_back(name);
    }
    if (call.paths.empty())
        call.paths = folders;
    return call;
}

struct Traced {
    int exitCode = -1;
    std::vector<Call> calls; // completed ones, in the order they returned 0
};

// Runs the upgrade driver under strace; fileSizeLimit below the package's largest file makes
// its copy fail. With olderKernel, the driver sees a kernel release of 2.6 (as `setarch
// --uname-2.6` shows it), older than any that reports write-back errors to syncfs.
Traced traceDriver(const ServiceTree& tree, rlim_t fileSizeLimit = RLIM_INFINITY, bool olderKernel = false)
{
    int out[2];
    if (pipe(out) != 0)
        return Traced();
    const QByteArray driver = QFile::encodeName(ServiceTree::upgradeDriver());
    const QByteArray home = QFile::encodeName(tree.home());
    const QByteArray root = QFile::encodeName(tree.root());
    const pid_t pid = fork();
    if (pid == 0) {
        close(out[0]);
        dup2(out[1], STDERR_FILENO); // a pipe: not limited by the file-size limit
        // LeakSanitizer cannot work under ptrace, and would end a sanitized run with an error.
        const char* asan = getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
        if (fileSizeLimit != RLIM_INFINITY) {
            const struct rlimit limit = {fileSizeLimit, fileSizeLimit};
            signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        if (olderKernel)
            personality(PER_LINUX | UNAME26);
        execl(kStrace, kStrace, "-f", "-qq", "-y", "-e", "signal=none", "-e",
              "trace=fsync,fdatasync,syncfs,sync_file_range,utimensat,rename,renameat,renameat2,unlink,unlinkat,rmdir,"
              "mkdir,mkdirat",
              driver.constData(), home.constData(), root.constData(), nullptr);
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[65536];
    ssize_t got;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    Traced traced;
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        traced.exitCode = WEXITSTATUS(status);

    static const QRegularExpression pidOf(R"(^\[pid\s+(\d+)\])");
    std::map<std::string, std::string> unfinished; // by thread
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        std::string line = text.substr(start, end - start);
        start = end + 1;
        const std::string thread = pidOf.match(QString::fromStdString(line)).captured(1).toStdString();
        const size_t cut = line.find(" <unfinished ...>");
        if (cut != std::string::npos) {
            unfinished[thread] = line.substr(0, cut);
            continue;
        }
        const size_t resumed = line.find(" resumed>");
        if (resumed != std::string::npos) {
            line = unfinished[thread] + line.substr(resumed + 9);
            unfinished.erase(thread);
        }
        if (line.size() < 4 || line.compare(line.size() - 4, 4, " = 0") != 0)
            continue; // failed calls change nothing
        const Call call = parseCall(line);
        if (!call.name.empty())
            traced.calls.push_back(call);
    }
    return traced;
}

bool isFlushOf(const Call& call, const std::string& folder)
{
    return !call.changes() && !call.paths.empty() && call.paths.front() == folder;
}

std::string parentOf(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

// The index of the first call at or after `from` that flushes folder, or -1.
long flushAfter(const Traced& traced, size_t from, const std::string& folder)
{
    for (size_t i = from; i < traced.calls.size(); ++i) {
        if (isFlushOf(traced.calls[i], folder))
            return static_cast<long>(i);
    }
    return -1;
}

std::string describe(const Traced& traced)
{
    std::string out;
    for (const Call& call : traced.calls) {
        out += call.name;
        for (const std::string& path : call.paths)
            out += " " + path;
        out += "\n";
    }
    return out;
}

// Every rename into the per-user folder (backup, rollback, restore, the new copy's INFO aside)
// is flushed there before anything else changes; the unlink of a copy's INFO is flushed before
// the rest of that copy goes.
void expectBarriers(const Traced& traced, const std::string& userFolder)
{
    size_t renames = 0;
    for (size_t i = 0; i < traced.calls.size(); ++i) {
        const Call& call = traced.calls[i];
        std::string flushed;
        if (call.name == "rename" && call.paths.size() == 2 && parentOf(call.paths[1]) == userFolder) {
            flushed = userFolder;
            ++renames;
        } else if (call.name == "unlink" && !call.paths.empty() && call.paths[0].size() > 5 &&
                   call.paths[0].compare(call.paths[0].size() - 5, 5, "/INFO") == 0) {
            flushed = parentOf(call.paths[0]);
        } else {
            continue;
        }
        const long flush = flushAfter(traced, i + 1, flushed);
        ASSERT_GE(flush, 0) << call.name << " " << call.paths.back() << " is never flushed\n" << describe(traced);
        for (size_t j = i + 1; j < static_cast<size_t>(flush); ++j) {
            EXPECT_FALSE(traced.calls[j].changes())
                << call.name << " " << call.paths.back() << " is followed by " << traced.calls[j].name << " "
                << traced.calls[j].paths.back() << " before " << flushed << " is flushed";
        }
    }
    EXPECT_GT(renames, 0U) << describe(traced);
}

class Durability : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (access(kStrace, X_OK) != 0)
            GTEST_SKIP() << kStrace << " is missing (scripts/bootstrap installs it)";
        ASSERT_TRUE(tree.isValid());
        ASSERT_TRUE(tree.makePackage(1201));
        ASSERT_TRUE(tree.installOldCopy(1200));
        ASSERT_TRUE(tree.writeFile(tree.root() + "/log/launcher.debug", "service_debug = 7\n"));
        userFolder = QFile::encodeName(tree.userFolder()).toStdString();
        app = QFile::encodeName(tree.appFolder()).toStdString();
    }

    ServiceTree tree;
    std::string userFolder;
    std::string app;
};

// Whether every file and folder of the copy (INFO aside) is on disk before INFO arrives at index
// info: flushed on its own; or, on a file system with one journal (ext4), its data written out
// and then the journal committed by an fsync of the copy's top; or the whole file system synced
// after it was written.
void expectCopyOnDiskBefore(const Traced& traced, long info, const ServiceTree& tree, const std::string& app)
{
    long lastCommit = -1, lastSync = -1;
    for (long i = 0; i < info; ++i) {
        const Call& call = traced.calls[static_cast<size_t>(i)];
        if (isFlushOf(call, app) && call.name == "fsync")
            lastCommit = i;
        if (call.name == "syncfs")
            lastSync = i;
    }
    const auto copied = ServiceTree::snapshot(tree.appFolder());
    for (auto it = copied.begin(); it != copied.end(); ++it) {
        if (it.key() == "INFO")
            continue;
        const std::string path = app + "/" + QFile::encodeName(it.key()).toStdString();
        const bool folder = it.key().endsWith('/');
        const std::string entry = folder ? path.substr(0, path.size() - 1) : path;
        bool onDisk = false;
        long lastWrite = -1; // the entry's last change: made, or its data written out
        for (long i = 0; i < info; ++i) {
            const Call& call = traced.calls[static_cast<size_t>(i)];
            if (call.name == "fsync" && isFlushOf(call, entry))
                onDisk = true;
            if ((call.name == "written out" && isFlushOf(call, entry)) ||
                (call.name == "mkdir" && !call.paths.empty() && call.paths.front() == entry))
                lastWrite = i;
        }
        const bool committed = lastCommit > lastWrite && (folder || lastWrite >= 0);
        onDisk = onDisk || committed || lastSync >= 0;
        EXPECT_TRUE(onDisk) << path << " is not on disk before INFO arrives\n" << describe(traced);
    }
}

long infoArrival(const Traced& traced, const std::string& app)
{
    long info = -1;
    for (size_t i = 0; i < traced.calls.size(); ++i) {
        const Call& call = traced.calls[i];
        if (call.name == "rename" && call.paths.size() == 2 && call.paths[1] == app + "/INFO")
            info = static_cast<long>(i);
    }
    return info;
}

TEST_F(Durability, AnUpgradeReliesOnlyOnWhatIsOnDisk)
{
    const Traced traced = traceDriver(tree);
    ASSERT_EQ(0, traced.exitCode) << describe(traced);
    expectBarriers(traced, userFolder);

    // INFO arrives by rename, after every other file and folder of the copy is on disk; then its
    // folder, and the per-user folder, are flushed before the backup goes.
    const long info = infoArrival(traced, app);
    ASSERT_GE(info, 0) << "INFO was not renamed into place\n" << describe(traced);
    expectCopyOnDiskBefore(traced, info, tree, app);
    const long appFlush = flushAfter(traced, static_cast<size_t>(info) + 1, app);
    ASSERT_GE(appFlush, 0) << describe(traced);
    const long userFlush = flushAfter(traced, static_cast<size_t>(appFlush) + 1, userFolder);
    ASSERT_GE(userFlush, 0) << describe(traced);
    for (long i = info + 1; i < userFlush; ++i) {
        const Call& call = traced.calls[static_cast<size_t>(i)];
        EXPECT_FALSE(call.changes() && call.paths.front().rfind(app + "_tmp", 0) == 0)
            << "the backup goes before the new copy is on disk: " << call.name << " " << call.paths.front();
    }
}

// On XFS, btrfs and ext4 with its journal one syncfs of the file system flushes the copy instead
// of an fsync per file, and the small files' write-back is left to it; on ext4 under a kernel
// whose syncfs reports no write-back errors, the files' data is written out and one fsync
// commits the journal. Either comes after the last file is written and before INFO arrives, and
// no file of the copy is flushed on its own. Needs a loop-mounted image, which only root can
// mount.
TEST_F(Durability, OnEachJournalingFileSystemOneFlushCoversTheCopy)
{
    struct Case {
        const char* name;
        const char* mkfs;
        bool olderKernel; // one that reports no write-back error to syncfs
        const char* flush; // the call that covers the copy
    };
    const Case cases[] = {
        {"XFS", "mkfs.xfs -q", false, "syncfs"},
        {"ext4", "mkfs.ext4 -q -F", false, "syncfs"},
        {"ext4 before Linux 5.8", "mkfs.ext4 -q -F", true, "fsync"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServiceTree mounted;
        ASSERT_TRUE(mounted.isValid());
        ASSERT_TRUE(mounted.makePackage(1201));
        const QString large = "lib/large.bin"; // written out piece by piece, to move the bar
        ASSERT_TRUE(mounted.writeFile(mounted.package() + "/" + large, QByteArray(9 << 20, 'x')));
        ASSERT_TRUE(mounted.writeFile(mounted.root() + "/log/launcher.debug", "service_debug = 7\n"));
        const std::string home = QFile::encodeName(mounted.userFolder()).toStdString();
        const std::string copy = QFile::encodeName(mounted.appFolder()).toStdString();
        const QByteArray image = QFile::encodeName(mounted.base() + "/fs.img");
        const QByteArray mountPoint = QFile::encodeName(mounted.userFolder());
        ASSERT_TRUE(QDir(mounted.userFolder()).removeRecursively() && QDir().mkpath(mounted.userFolder()));
        if (std::system(("truncate -s 320M '" + image + "' && " + c.mkfs + " '" + image + "' 2>/dev/null >&2 && mount -o loop '" +
                         image + "' '" + mountPoint + "' 2>/dev/null")
                            .constData()) != 0)
            GTEST_SKIP() << "cannot make and mount an image of " << c.name << " here (" << c.mkfs
                         << " from xfsprogs or e2fsprogs, root, a loop device)";
        const std::unique_ptr<const QByteArray, void (*)(const QByteArray*)> unmount(
            &mountPoint, [](const QByteArray* at) { ::umount2(at->constData(), MNT_DETACH); });
        ASSERT_TRUE(mounted.installOldCopy(1200));

        const Traced traced = traceDriver(mounted, RLIM_INFINITY, c.olderKernel);
        ASSERT_EQ(0, traced.exitCode) << describe(traced);
        expectBarriers(traced, home);
        const long info = infoArrival(traced, copy);
        ASSERT_GE(info, 0) << describe(traced);
        expectCopyOnDiskBefore(traced, info, mounted, copy);
        std::set<std::string> copied; // the package's entries, INFO aside
        const auto entries = ServiceTree::snapshot(mounted.package());
        for (auto it = entries.begin(); it != entries.end(); ++it)
            if (it.key() != "INFO")
                copied.insert(copy + "/" + QFile::encodeName(it.key()).toStdString());
        const std::string largeCopy = copy + "/" + QFile::encodeName(large).toStdString();
        long covering = -1, largePieces = 0;
        for (long i = 0; i < info; ++i) {
            const Call& call = traced.calls[static_cast<size_t>(i)];
            if (call.name == c.flush && (call.name == "syncfs" || isFlushOf(call, copy)))
                covering = i;
            EXPECT_FALSE(call.name == "fsync" && copied.count(call.paths.front()))
                << "flushed on its own: " << call.paths.front();
            if (call.name == "written out" && isFlushOf(call, largeCopy)) {
                ++largePieces;
                EXPECT_LT(covering, 0) << "the large file is written out after the flush that covers it";
                continue;
            }
            // Under one syncfs a small file's write-back is left to it, which merges it with its
            // neighbours'.
            EXPECT_FALSE(c.flush == std::string("syncfs") &&
                         (call.name == "written out" || call.name == "write-back started") &&
                         copied.count(call.paths.front()))
                << call.name << " on its own: " << call.paths.front();
        }
        EXPECT_GE(covering, 0) << "no " << c.flush << " covers the copy\n" << describe(traced);
        EXPECT_GE(largePieces, 3) << "the large file's 9 MiB were not written out in pieces";
        EXPECT_EQ(ServiceTree::snapshot(mounted.package()), ServiceTree::snapshot(mounted.appFolder()));
    }
}

TEST_F(Durability, ARollbackReliesOnlyOnWhatIsOnDisk)
{
    const Traced traced = traceDriver(tree, 65536); // the package's 100 kB library cannot be written
    ASSERT_EQ(1, traced.exitCode) << describe(traced);
    expectBarriers(traced, userFolder);
    // The old copy came back by rename.
    bool restored = false;
    for (const Call& call : traced.calls)
        restored |= call.name == "rename" && call.paths.size() == 2 && call.paths[1] == app;
    EXPECT_TRUE(restored) << describe(traced);
}

} // namespace
