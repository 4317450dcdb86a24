// Runs of the whole service cut short by SIGKILL, as a logout or a crash does, one after another;
// and copies that fail after such runs, or on a full disk. Each run is a real process.
#include "ServiceTree.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <memory>
#include <csignal>
#include <thread>

namespace {

// Appends the build of the copy it belongs to to the per-user folder's "started": which client
// the run started, if any.
const QByteArray kStartScript = R"(#!/bin/sh
app=$(cd "$(dirname "$0")/.." && pwd)
sed -n 's/^build_version=//p' "$app/INFO" >> "$app/../started"
)";

struct DriverOptions {
    rlim_t fileSizeLimit = RLIM_INFINITY; // a lower limit makes writing a larger file fail
    int lockWaitMs = 60000;               // the wait for another run's lock on the per-user folder
};

pid_t startDriver(const ServiceTree& tree, const DriverOptions& options = DriverOptions())
{
    const QByteArray program = QFile::encodeName(ServiceTree::upgradeDriver());
    const QByteArray home = QFile::encodeName(tree.home());
    const QByteArray root = QFile::encodeName(tree.root());
    const pid_t pid = fork();
    if (pid == 0) {
        if (options.fileSizeLimit != RLIM_INFINITY) {
            const struct rlimit limit = {options.fileSizeLimit, options.fileSizeLimit};
            signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        const std::string wait = std::to_string(options.lockWaitMs);
        execl(program.constData(), program.constData(), home.constData(), root.constData(), wait.c_str(), nullptr);
        _exit(127);
    }
    return pid;
}

int runDriver(const ServiceTree& tree, const DriverOptions& options = DriverOptions())
{
    const pid_t pid = startDriver(tree, options);
    int status = 0;
    if (pid <= 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

int countBulkFiles(const QString& folder)
{
    int files = 0;
    for (QDirIterator it(folder, {"f*.bin"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    return files;
}

QByteArray driverLog(const ServiceTree& tree)
{
    QFile file(tree.home() + "/driver.log");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList backupsLeft(const ServiceTree& tree)
{
    return QDir(tree.userFolder()).entryList({"VendaneRidod.app_tmp*"}, QDir::AllEntries | QDir::Hidden);
}

QByteArray lastStarted(const ServiceTree& tree)
{
    QFile file(tree.userFolder() + "/started");
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
    return lines.last();
}

// A package with bulk beside its version file, so that a copy takes a moment and can be cut
// anywhere in it, and an installed older copy; both start scripts record what they start.
class InterruptedUpgrade : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.isValid());
        ASSERT_TRUE(tree.makePackage(1201));
        const QByteArray block(32768, 'p');
        for (int i = 0; i < 400; ++i) {
            ASSERT_TRUE(tree.writeFile(tree.package() + QString("/f%1.bin").arg(i), block + QByteArray::number(i)));
        }
        ASSERT_TRUE(writeStartScript(tree.package()));
        ASSERT_TRUE(tree.installOldCopy(1200));
        ASSERT_TRUE(writeStartScript(tree.appFolder()));
        ASSERT_TRUE(tree.writeFile(tree.root() + "/log/launcher.debug", "service_debug = 7\n"));
    }

    static bool writeStartScript(const QString& copy)
    {
        const QString script = copy + "/package/start-stop";
        return ServiceTree::writeFile(script, kStartScript) &&
               QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner);
    }

    // Starts a run and kills it once its copy holds at least `files` bulk files (or at once for 0).
    void killDuringCopy(int files)
    {
        const pid_t pid = startDriver(tree);
        ASSERT_GT(pid, 0);
        int status = 0;
        for (int i = 0; i < 20000 && countBulkFiles(tree.appFolder()) < files; ++i) {
            if (waitpid(pid, &status, WNOHANG) == pid)
                return; // ended before the moment came: a run that was not cut short
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        kill(pid, SIGKILL);
        ASSERT_EQ(pid, waitpid(pid, &status, 0));
    }

    ServiceTree tree;
};

// Eleven runs in a row, each killed at another moment of its copy, used to leave ten half
// copies under every backup name and the user locked out for good.
TEST_F(InterruptedUpgrade, AfterElevenKillsTheNextRunInstallsAndStartsTheClient)
{
    for (int files : {0, 2, 10, 30, 60, 100, 150, 220, 300, 5, 380})
        killDuringCopy(files);

    const int result = runDriver(tree);
    EXPECT_TRUE(result == 0 || result == 2) << result; // 2: a killed run had finished the copy
    EXPECT_EQ(ServiceTree::snapshot(tree.package()), ServiceTree::snapshot(tree.appFolder()));
    EXPECT_EQ(QStringList(), backupsLeft(tree));
    EXPECT_EQ("1201", lastStarted(tree));
    const QByteArray log = driverLog(tree);
    EXPECT_TRUE(log.contains("restoring the copy left in")) << log.constData();
    EXPECT_FALSE(log.contains("at max retries")) << log.constData();
}

// Killed once in the middle of the copy: the version file, the mark of a complete copy, is
// still written last by the run that completes it.
TEST_F(InterruptedUpgrade, TheVersionFileIsWrittenLast)
{
    killDuringCopy(40);
    ASSERT_FALSE(QFileInfo::exists(tree.appFolder() + "/INFO")) << "the copy was complete when killed";
    ASSERT_TRUE(QFileInfo::exists(tree.appFolder() + "_tmp/INFO")) << "the old copy was not set aside";

    EXPECT_EQ(0, runDriver(tree));
    EXPECT_EQ(ServiceTree::snapshot(tree.package()), ServiceTree::snapshot(tree.appFolder()));
    QFileInfo newest;
    for (QDirIterator it(tree.appFolder(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        if (it.fileName() != "INFO" && (!newest.exists() || it.fileInfo().lastModified() > newest.lastModified()))
            newest = it.fileInfo();
    }
    EXPECT_LE(newest.lastModified().toMSecsSinceEpoch(),
              QFileInfo(tree.appFolder() + "/INFO").lastModified().toMSecsSinceEpoch())
        << newest.filePath().toStdString() << " was written after INFO";
    EXPECT_EQ(QStringList(), backupsLeft(tree));
}

// After runs cut short, a copy that fails gives back the newest complete copy there is, not an
// older leftover and never a half copy, and starts it.
TEST_F(InterruptedUpgrade, AFailedCopyAfterKillsBringsBackTheNewestCompleteCopy)
{
    const auto oldCopy = ServiceTree::snapshot(tree.appFolder());
    for (int files : {20, 80, 200})
        killDuringCopy(files);
    // An even older complete copy under a backup name, from some run long ago.
    const QString ancient = tree.appFolder() + "_tmp7";
    ASSERT_TRUE(tree.writeFile(ancient + "/INFO", ServiceTree::versionFile("1100")));
    ASSERT_TRUE(writeStartScript(ancient));
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-30);
    QFile info(ancient + "/INFO");
    ASSERT_TRUE(info.open(QIODevice::ReadWrite) && info.setFileTime(longAgo, QFileDevice::FileModificationTime));
    info.close();

    DriverOptions smallFiles; // the package's 100 kB library cannot be written
    smallFiles.fileSizeLimit = 65536;
    EXPECT_EQ(1, runDriver(tree, smallFiles));

    EXPECT_EQ(oldCopy, ServiceTree::snapshot(tree.appFolder()));
    EXPECT_EQ(QStringList(), backupsLeft(tree));
    EXPECT_EQ("1200", lastStarted(tree));
}

// A run that holds the per-user folder's lock and makes no progress (stopped, or hung on a dead
// network mount) keeps the next one waiting only so long: that one then changes nothing, starts
// the complete copy that is there, and says why.
TEST_F(InterruptedUpgrade, AStoppedLockHolderIsWaitedForOnlySoLong)
{
    const QByteArray lockFile = QFile::encodeName(tree.userFolder() + "/upgrade.lock");
    const pid_t holder = fork();
    if (holder == 0) {
        const int fd = open(lockFile.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0 || flock(fd, LOCK_EX) != 0)
            _exit(1);
        raise(SIGSTOP);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(holder, waitpid(holder, &status, WUNTRACED));
    ASSERT_TRUE(WIFSTOPPED(status));
    const auto before = ServiceTree::snapshot(tree.appFolder());

    DriverOptions shortWait;
    shortWait.lockWaitMs = 1000;
    EXPECT_EQ(3, runDriver(tree, shortWait));
    kill(holder, SIGKILL);
    waitpid(holder, &status, 0);

    EXPECT_EQ(before, ServiceTree::snapshot(tree.appFolder()));
    EXPECT_EQ(QStringList(), backupsLeft(tree));
    EXPECT_EQ("1200", lastStarted(tree));
    const QByteArray log = driverLog(tree);
    EXPECT_TRUE(log.contains("waiting for another launcher")) << log.constData();
    EXPECT_TRUE(log.contains("[WARNING] cloud-service")) << log.constData();
    EXPECT_TRUE(log.contains("changing nothing, starting the copy that is there")) << log.constData();

    // With the holder gone, the next run upgrades at once.
    EXPECT_EQ(0, runDriver(tree, shortWait));
    EXPECT_EQ(ServiceTree::snapshot(tree.package()), ServiceTree::snapshot(tree.appFolder()));
}

// The same holder stopped in the middle of its copy: the run that gives up touches neither the
// half copy nor the backup, and starts nothing; the holder, let go, finishes its upgrade.
TEST_F(InterruptedUpgrade, AHolderStoppedMidCopyIsLeftToFinish)
{
    const pid_t holder = startDriver(tree);
    ASSERT_GT(holder, 0);
    for (int i = 0; i < 20000 && countBulkFiles(tree.appFolder()) < 50; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    kill(holder, SIGSTOP);
    int status = 0;
    ASSERT_EQ(holder, waitpid(holder, &status, WUNTRACED));
    ASSERT_TRUE(WIFSTOPPED(status)) << "the run ended before it could be stopped";
    const auto halfCopy = ServiceTree::snapshot(tree.appFolder());
    const auto backup = ServiceTree::snapshot(tree.appFolder() + "_tmp");
    ASSERT_FALSE(backup.isEmpty());

    DriverOptions shortWait;
    shortWait.lockWaitMs = 1000;
    EXPECT_EQ(3, runDriver(tree, shortWait));
    EXPECT_EQ(halfCopy, ServiceTree::snapshot(tree.appFolder()));
    EXPECT_EQ(backup, ServiceTree::snapshot(tree.appFolder() + "_tmp"));
    EXPECT_EQ("", lastStarted(tree));

    kill(holder, SIGCONT);
    ASSERT_EQ(holder, waitpid(holder, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ServiceTree::snapshot(tree.package()), ServiceTree::snapshot(tree.appFolder()));
    EXPECT_EQ(QStringList(), backupsLeft(tree));
    EXPECT_EQ("1201", lastStarted(tree));
}

// A first installation onto a full disk: nothing half-copied stays to be started, and the next
// run, with room, installs. Needs a small tmpfs, which only root may mount.
TEST(FullDisk, AFailedFirstInstallLeavesNothingAndTheNextRunInstalls)
{
    ServiceTree tree;
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(tree.makePackage(1201));
    const QByteArray block(65536, 'p');
    for (int i = 0; i < 64; ++i) { // 4 MiB
        ASSERT_TRUE(tree.writeFile(tree.package() + QString("/f%1.bin").arg(i), block + QByteArray::number(i)));
    }
    // The per-user folder is the small file system; the driver's log stays outside it.
    ASSERT_TRUE(QDir().mkpath(tree.userFolder()));
    const QByteArray small = QFile::encodeName(tree.userFolder());
    if (mount("tmpfs", small.constData(), "tmpfs", 0, "size=2m") != 0) {
        GTEST_SKIP() << "cannot mount a small tmpfs here (" << strerror(errno) << ")";
    }
    const std::unique_ptr<const char, void (*)(const char*)> unmount(
        small.constData(), [](const char* path) { umount2(path, MNT_DETACH); });
    ASSERT_TRUE(tree.writeFile(tree.root() + "/log/launcher.debug", "service_debug = 7\n"));

    EXPECT_EQ(1, runDriver(tree));
    EXPECT_FALSE(QFileInfo::exists(tree.appFolder())) << "a half copy was left";
    EXPECT_TRUE(driverLog(tree).contains("no old installation to rollback")) << driverLog(tree).constData();

    ASSERT_EQ(0, mount("tmpfs", small.constData(), "tmpfs", MS_REMOUNT, "size=16m"));
    EXPECT_EQ(0, runDriver(tree));
    EXPECT_EQ(ServiceTree::snapshot(tree.package()), ServiceTree::snapshot(tree.appFolder()));
}

} // namespace
