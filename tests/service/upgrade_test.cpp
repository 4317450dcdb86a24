#include "FailingListing.h"
#include "LinuxService.h"
#include "Notify_Adapter.h"
#include "ServiceTree.h"
#include "Unprivileged.h"
#include "UpgradeProgress.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSignalSpy>

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

namespace {

QByteArray backupName(const ServiceTree& tree, int n)
{
    return QFile::encodeName(tree.appFolder()) + "_tmp" + (n ? QByteArray::number(n) : QByteArray());
}

// The bar positions reported through the progress relay, checked to only move forward and to stop
// short of 100, which only the worker shows, once the upgrade is complete.
std::string text(const QList<int>& values)
{
    std::string out;
    for (int value : values)
        out += std::to_string(value) + ' ';
    return out;
}

QList<int> percentsSeen(const QSignalSpy& spy)
{
    QList<int> percents;
    for (const QList<QVariant>& call : spy) {
        EXPECT_EQ(100, call.at(0).toInt());
        const int percent = call.at(1).toInt();
        EXPECT_TRUE(percents.isEmpty() || percent >= percents.last()) << "went back to " << percent;
        EXPECT_LT(percent, 100);
        percents << percent;
    }
    return percents;
}

// ---------------------------------------------------------------------------------------------
// Back up, install, roll back, clean up.

enum class After { Package, OldCopy, Nothing };
// What breaks the copy of the package: a FIFO in it (no file to copy), a listing of one of its
// folders that fails part way, a package without its version file, or a link out of the package
// to something missing.
enum class Broken { No, Fifo, Listing, NoVersionFile, LinkOutToNothing };

struct UpgradeCase {
    const char* name;
    bool oldCopy;         // an older per-user copy is installed
    int staleBackups;     // half copies left under backup names by earlier runs ("_tmp", "_tmp1", ...)
    Broken broken;
    int result;
    After after;
    int backupFailures;   // "failed to backup app from" lines
    const char* logLine;
    bool linksInPackage = false; // links inside the package, and out of it to a file and a folder
};

std::ostream& operator<<(std::ostream& out, const UpgradeCase& c)
{
    return out << c.name;
}

const UpgradeCase kUpgradeCases[] = {
    {"first_installation", false, 0, Broken::No, 0, After::Package, 0, "user installation is ready, removing backup app"},
    {"first_installation_leftover_backup", false, 1, Broken::No, 0, After::Package, 0, "user installation is ready"},
    {"stale_backups", true, 2, Broken::No, 0, After::Package, 0, "user installation is ready, removing backup app"},
    // Half copies never count as backups: they go first, so the names cannot run out.
    {"all_backup_names_taken", true, 10, Broken::No, 0, After::Package, 0, "removing the backup left in '"},
    {"all_backup_names_taken_copy_fails", true, 10, Broken::Fifo, -1, After::OldCopy, 0,
     "Failed to extract package, rollback to old installation"},
    {"copy_fails_with_old_copy", true, 0, Broken::Fifo, -1, After::OldCopy, 0,
     "Failed to extract package, rollback to old installation"},
    {"listing_fails_with_old_copy", true, 0, Broken::Listing, -1, After::OldCopy, 0,
     "FSCopyPath: failed to list src '"},
    // Nothing to return to: the half copy goes too, so that nothing broken is ever started.
    {"copy_fails_without_old_copy", false, 0, Broken::Fifo, -1, After::Nothing, 0,
     "Failed to extract package, and no old installation to rollback"},
    {"package_with_links", true, 0, Broken::No, 0, After::Package, 0, "user installation is ready, removing backup app",
     true},
    // Installing it would leave a half copy that the next run deletes: the old copy stays, and
    // its client is not even stopped.
    {"package_without_version_file", true, 0, Broken::NoVersionFile, -1, After::OldCopy, 0,
     "has no readable version file INFO, not installing it"},
    {"package_with_link_out_to_nothing", true, 0, Broken::LinkOutToNothing, -1, After::OldCopy, 0,
     "leaves the package and what it points to, '../../../gone', is missing"},
};

class Upgrade : public ::testing::TestWithParam<UpgradeCase> {
protected:
    ServiceTree tree;
};

TEST_P(Upgrade, LeavesOneCompleteCopy)
{
    const UpgradeCase& c = GetParam();
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(tree.makePackage(1201));
    if (c.broken == Broken::Fifo) { // refused by the copy, without waiting for a writer
        ASSERT_EQ(0, mkfifo(QFile::encodeName(tree.package() + "/lib/libgone.so").constData(), 0644));
    }
    if (c.broken == Broken::NoVersionFile) {
        ASSERT_TRUE(QFile::remove(tree.package() + "/INFO"));
    }
    if (c.broken == Broken::LinkOutToNothing) {
        ASSERT_EQ(0, symlink("../../../gone", QFile::encodeName(tree.package() + "/gone").constData()));
    }
    const QString outside = tree.base() + "/outside";
    if (c.linksInPackage) {
        // Inside the package, relative: made again as the same links, as cp -a makes them, even
        // one that dangles.
        ASSERT_TRUE(tree.writeFile(tree.package() + "/lib/deep/libdeep.so", "deep"));
        ASSERT_EQ(0, symlink("lib/deep", QFile::encodeName(tree.package() + "/deeplink").constData()));
        ASSERT_EQ(0, symlink("mist-drive-ui", QFile::encodeName(tree.package() + "/bin/client").constData()));
        ASSERT_EQ(0, symlink("../missing", QFile::encodeName(tree.package() + "/lib/dangling").constData()));
        // Out of it, absolute or climbing out: copied as what they point to.
        ASSERT_TRUE(tree.writeFile(outside + "/readme.txt", "outside file"));
        ASSERT_TRUE(tree.writeFile(outside + "/folder/inner.txt", "outside folder"));
        ASSERT_EQ(0, symlink(QFile::encodeName(outside + "/readme.txt").constData(),
                             QFile::encodeName(tree.package() + "/readme.txt").constData()));
        ASSERT_EQ(0, symlink("../../../../outside/folder", QFile::encodeName(tree.package() + "/lib/folder").constData()));
    }
    if (c.oldCopy) {
        ASSERT_TRUE(tree.installOldCopy(1200));
    }
    for (int k = 0; k < c.staleBackups; ++k) {
        ASSERT_TRUE(tree.writeFile(backupName(tree, k) + "/stale.txt", QByteArray::number(k)));
    }
    const auto oldCopy = ServiceTree::snapshot(tree.appFolder());
    auto package = ServiceTree::snapshot(tree.package());
    if (c.linksInPackage) {
        package["readme.txt"] = "outside file";
        package["lib/folder"] = "dir";
        package["lib/folder/inner.txt"] = "outside folder";
    }
    const auto outsideBefore = ServiceTree::snapshot(outside);

    if (c.broken == Broken::Listing) {
        ASSERT_TRUE(failListingOf(QFile::encodeName(tree.package() + "/share").toStdString(), 1));
    }
    LinuxService service;
    EXPECT_EQ(c.result, service.HandlePackageUpgrade());
    stopFailingListings();

    const auto app = ServiceTree::snapshot(tree.appFolder());
    switch (c.after) {
    case After::Package:
        EXPECT_EQ(package, app);
        if (c.linksInPackage) {
            EXPECT_EQ("-> lib/deep", app.value("deeplink"));
            EXPECT_EQ("-> mist-drive-ui", app.value("bin/client"));
            EXPECT_EQ("deep", app.value("lib/deep/libdeep.so"));
        }
        break;
    case After::OldCopy:
        EXPECT_EQ(oldCopy, app);
        break;
    case After::Nothing:
        EXPECT_FALSE(QFileInfo::exists(tree.appFolder()));
        break;
    }
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(QFileInfo::exists(backupName(tree, k))) << k;
    }

    const QByteArray log = tree.log();
    EXPECT_TRUE(log.contains(c.logLine)) << log.constData();
    EXPECT_EQ(c.backupFailures, log.count("failed to backup app from '")) << log.constData();
    // The client is stopped only if installed, and only for a package that can be installed.
    EXPECT_EQ(c.oldCopy && c.broken != Broken::NoVersionFile, log.contains("local appdata exist"));
    EXPECT_EQ(outsideBefore, ServiceTree::snapshot(outside));
}

INSTANTIATE_TEST_SUITE_P(Cases, Upgrade, ::testing::ValuesIn(kUpgradeCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---------------------------------------------------------------------------------------------
// The launcher's own names in the per-user folder, planted as links to a folder elsewhere: each
// goes as a link, is never a copy, and nothing it points to is touched.

struct LinkCase {
    const char* name;
    const char* linkName; // in the per-user folder, pointing at the sentinel (its INFO for the lock)
    bool oldCopy;
};

std::ostream& operator<<(std::ostream& out, const LinkCase& c)
{
    return out << c.name;
}

const LinkCase kLinkCases[] = {
    {"copy_is_a_link", "VendaneRidod.app", false},
    {"backup_beside_a_copy_is_a_link", "VendaneRidod.app_tmp", true},
    {"backup_without_a_copy_is_a_link", "VendaneRidod.app_tmp3", false},
    {"lock_file_is_a_link", "upgrade.lock", true},
};

class LauncherNamesAsLinks : public ::testing::TestWithParam<LinkCase> {
protected:
    ServiceTree tree;
};

TEST_P(LauncherNamesAsLinks, AreRemovedAsLinksAndNeverFollowed)
{
    const LinkCase& c = GetParam();
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(tree.makePackage(1201));
    if (c.oldCopy) {
        ASSERT_TRUE(tree.installOldCopy(1200));
    }
    // A complete copy, newer than anything: were it taken for a copy, it would be kept or restored.
    const QString sentinel = tree.base() + "/sentinel";
    ASSERT_TRUE(tree.writeFile(sentinel + "/INFO", ServiceTree::versionFile("1300")));
    ASSERT_TRUE(tree.writeFile(sentinel + "/bin/mist-drive-ui", "someone else's"));
    ASSERT_TRUE(tree.writeFile(sentinel + "/package/start-stop", "#!/bin/sh\n"));
    const auto sentinelBefore = ServiceTree::snapshot(sentinel);
    const QString link = tree.userFolder() + "/" + c.linkName;
    const QString target = QString(c.linkName) == "upgrade.lock" ? sentinel + "/INFO" : sentinel;
    ASSERT_TRUE(QDir().mkpath(tree.userFolder()));
    ASSERT_EQ(0, symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()));

    LinuxService service; // as the worker runs it
    ASSERT_TRUE(service.LockUserFolder());
    service.PreUpgrade();
    ASSERT_TRUE(service.IsNeedUpgrade());
    EXPECT_EQ(0, service.HandlePackageUpgrade());
    service.RemoveAgedFolders();
    service.UnlockUserFolder();

    EXPECT_EQ(sentinelBefore, ServiceTree::snapshot(sentinel));
    EXPECT_FALSE(QFileInfo(tree.appFolder()).isSymLink());
    EXPECT_EQ(ServiceTree::snapshot(tree.package()), ServiceTree::snapshot(tree.appFolder()));
    for (int k = 0; k < 10; ++k) {
        EXPECT_FALSE(QFileInfo(QFile::decodeName(backupName(tree, k))).isSymLink()) << k;
        EXPECT_FALSE(QFileInfo::exists(QFile::decodeName(backupName(tree, k)))) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Links, LauncherNamesAsLinks, ::testing::ValuesIn(kLinkCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A user on a slow disk sees the bar move through the copy, in many steps, and reach the end of
// the copy only once everything is on disk: with many small files, and with one large file.
TEST(UpgradeProgress, RisesInStepsThroughTheCopy)
{
    struct Package {
        const char* name;
        int files;
        int bytes; // of the first file; the others grow by 37 bytes each
        int steps; // distinct positions at least: a large file moves the bar every 4 MiB copied or flushed
    };
    for (const Package& package :
         {Package{"many small files", 300, 1000, 20}, Package{"one large file", 1, 16 << 20, 8}}) {
        ServiceTree tree;
        ASSERT_TRUE(tree.isValid());
        ASSERT_TRUE(tree.makePackage(1201));
        for (int i = 0; i < package.files; ++i) {
            ASSERT_TRUE(tree.writeFile(tree.package() + QString("/data/d%1/f%2.bin").arg(i % 7).arg(i),
                                       QByteArray(package.bytes + 37 * i, 'x')));
        }
        ASSERT_TRUE(tree.installOldCopy(1200));
        LinuxService service;
        QSignalSpy progress(Notify_Adapter::GetInstance(), &Notify_Adapter::sigUpdateProgress);
        ASSERT_EQ(0, service.HandlePackageUpgrade());

        const QList<int> percents = percentsSeen(progress);
        const QSet<int> during(percents.begin(), percents.end());
        EXPECT_GE(during.size(), package.steps) << package.name << ": " << text(percents);
        // The second half of the copy is the wait for the disk: it moves too, even while one
        // large file is flushed.
        const int flushing = static_cast<int>(std::count_if(during.begin(), during.end(), [](int percent) {
            return percent > (UpgradeProgress::kStopEnd + UpgradeProgress::kCopyEnd) / 2 + 1 &&
                   percent < UpgradeProgress::kCopyEnd;
        }));
        EXPECT_GE(flushing, 3) << package.name << ": " << text(percents);
        EXPECT_EQ(99, percents.value(percents.size() - 1)) << package.name << ": " << text(percents);
        EXPECT_EQ(1, percents.count(99)) << package.name << ": the end of the copy shown before it was on disk";
    }
}

// A package folder that cannot be listed (a packaging mistake) fails the copy: the old copy comes
// back instead of an installation that lacks the folder. Run as uid 65534, since root lists any
// folder.
TEST(UpgradeFromUnreadablePackage, RollsBackToTheOldCopy)
{
    ServiceTree tree;
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(tree.makePackage(1201));
    ASSERT_TRUE(tree.installOldCopy(1200));
    const auto oldCopy = ServiceTree::snapshot(tree.appFolder());
    const QByteArray share = QFile::encodeName(tree.package() + "/share");
    ASSERT_EQ(0, chmod(share.constData(), 0));
    const QByteArray base = QFile::encodeName(tree.base());
    ASSERT_EQ(0, chmod(base.constData(), 0755));
    if (getuid() == 0) { // the other user owns the home, as its own user would
        ASSERT_EQ(0, system(("chown -R 65534:65534 '" + QFile::encodeName(tree.home()) + "'").constData()));
    }

    const int result = runUnprivileged([] {
        LinuxService service;
        return service.PrepareUserEnv();
    });
    chmod(share.constData(), 0755);
    if (result == kCannotDrop)
        GTEST_SKIP() << "cannot run a child as uid 65534 here";
    EXPECT_EQ(-1, result) << "the upgrade did not report the failure";
    EXPECT_EQ(oldCopy, ServiceTree::snapshot(tree.appFolder()));
    EXPECT_FALSE(QFileInfo::exists(backupName(tree, 0)));
}

// A per-user folder that its user made read-only fails every backup name alike: one ERROR that
// says why, not ten.
TEST(UpgradeInReadOnlyFolder, SaysWhyOnce)
{
    ServiceTree tree;
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(tree.makePackage(1201));
    ASSERT_TRUE(tree.installOldCopy(1200));
    const auto oldCopy = ServiceTree::snapshot(tree.appFolder());
    ASSERT_EQ(0, chmod(QFile::encodeName(tree.base()).constData(), 0755));
    if (getuid() == 0) {
        ASSERT_EQ(0, system(("chown -R 65534:65534 '" + QFile::encodeName(tree.home()) + "'").constData()));
    }
    ASSERT_EQ(0, chmod(QFile::encodeName(tree.userFolder()).constData(), 0555));

    const int result = runUnprivileged([] {
        LinuxService service;
        return service.PrepareUserEnv();
    });
    chmod(QFile::encodeName(tree.userFolder()).constData(), 0755);
    if (result == kCannotDrop)
        GTEST_SKIP() << "cannot run a child as uid 65534 here";
    EXPECT_EQ(-1, result);
    EXPECT_EQ(oldCopy, ServiceTree::snapshot(tree.appFolder()));
    const QByteArray log = tree.log();
    EXPECT_EQ(1, log.count("[ERROR]")) << log.constData();
    EXPECT_TRUE(log.contains("failed to backup app from '" + QFile::encodeName(tree.appFolder()) + "' -> '" +
                             backupName(tree, 0) + "': Permission denied (13)"))
        << log.constData();
}

// ---------------------------------------------------------------------------------------------
// Stopping a running client.

// A process started by the test and reaped by a thread of its own the moment it ends, so that an
// ended process never lingers as a zombie that still answers signals; or, with leaveZombie, left
// unreaped until the test is over, as a client whose parent is slow to reap it.
class Child {
public:
    explicit Child(std::vector<std::string> argv, bool blockTerm = false, bool leaveZombie = false, int runAsUid = -1)
    {
        std::vector<char*> args;
        for (std::string& arg : argv)
            args.push_back(arg.data());
        args.push_back(nullptr);
        sigset_t term;
        sigemptyset(&term);
        sigaddset(&term, SIGTERM);
        pid = fork();
        if (pid == 0) {
            if (blockTerm) // kept across exec: a SIGTERM would stay pending, for all to see
                sigprocmask(SIG_BLOCK, &term, nullptr);
            if (runAsUid >= 0 && (setgroups(0, nullptr) != 0 || setgid(static_cast<gid_t>(runAsUid)) != 0 ||
                                  setuid(static_cast<uid_t>(runAsUid)) != 0))
                _exit(126);
            execv(args[0], args.data());
            _exit(127);
        }
        std::promise<int> ended;
        status = ended.get_future();
        reaper = std::thread([pid = pid, leaveZombie, ended = std::move(ended)]() mutable {
            if (leaveZombie) {
                siginfo_t info = {};
                waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT);
                ended.set_value(info.si_code == CLD_EXITED ? W_EXITCODE(info.si_status, 0) : info.si_status);
                return;
            }
            int wstatus = 0;
            waitpid(pid, &wstatus, 0);
            ended.set_value(wstatus);
        });
        keepZombie = leaveZombie;
    }
    ~Child()
    {
        if (!hasEnded(0))
            kill(pid, SIGKILL);
        reaper.join();
        if (keepZombie)
            waitpid(pid, nullptr, 0);
    }

    bool hasEnded(int waitMs) const
    {
        return status.wait_for(std::chrono::milliseconds(waitMs)) == std::future_status::ready;
    }
    int waitStatus() const { return status.get(); }

    pid_t pid = -1;

private:
    bool keepZombie = false;
    std::shared_future<int> status;
    std::thread reaper;
};

// The signals waiting, blocked, at a process: its "SigPnd" and "ShdPnd" masks.
std::string pendingSignals(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line, pending;
    while (std::getline(status, line)) {
        if (line.rfind("SigPnd:", 0) == 0 || line.rfind("ShdPnd:", 0) == 0)
            pending += line + "\n";
    }
    return pending;
}

bool waitForPidFile(const QString& path, pid_t pid)
{
    const QByteArray expected = "pid=" + QByteArray::number(pid);
    for (int i = 0; i < 1000; ++i) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly) && file.readAll().trimmed() == expected)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

enum class Client { Exits, ExitsUnreaped, EndsSlowly, IgnoresTerm, Script, Unrelated, Ended };
enum class Outcome { EndedOnTerm, Killed, Untouched, NoProcess };

struct StopCase {
    const char* name;
    Client client;
    Outcome outcome;
    const char* logLine; // or nullptr
};

std::ostream& operator<<(std::ostream& out, const StopCase& c)
{
    return out << c.name;
}

const StopCase kStopCases[] = {
    {"exits_on_term", Client::Exits, Outcome::EndedOnTerm, nullptr},
    {"exits_unreaped", Client::ExitsUnreaped, Outcome::EndedOnTerm, nullptr},
    {"ends_after_term", Client::EndsSlowly, Outcome::EndedOnTerm, nullptr},
    {"ignores_term", Client::IgnoresTerm, Outcome::Killed, nullptr},
    {"run_by_interpreter", Client::Script, Outcome::EndedOnTerm, nullptr},
    {"unrelated_process", Client::Unrelated, Outcome::Untouched, "is not the client, nothing to terminate"},
    {"process_ended", Client::Ended, Outcome::NoProcess, nullptr},
};

// A client run by /bin/sh: its program file is the shell, its script lies in the per-user folder.
const char* const kScriptClient =
    "#!/bin/sh\n"
    "trap 'exit 0' TERM\n"
    "folder=$(dirname \"$0\")/../..\n"
    "echo \"pid=$$\" > \"$folder/ui.pid.part\" && mv \"$folder/ui.pid.part\" \"$folder/ui.pid\"\n"
    "i=0; while [ $i -lt 1200 ]; do sleep 0.05; i=$((i+1)); done\n"
    "exit 3\n";

class StopClient : public ::testing::TestWithParam<StopCase> {
protected:
    ServiceTree tree;
};

TEST_P(StopClient, StopsOnlyTheClientThenUpgrades)
{
    const StopCase& c = GetParam();
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(tree.makePackage(1201));
    ASSERT_TRUE(tree.installOldCopy(1200));
    const std::string client = QFile::encodeName(tree.appFolder() + "/bin/mist-drive-ui").toStdString();
    if (c.client == Client::Script) {
        ASSERT_TRUE(tree.writeFile(QString::fromStdString(client), kScriptClient));
        ASSERT_TRUE(QFile::setPermissions(QString::fromStdString(client), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    std::unique_ptr<Child> process;
    switch (c.client) {
    case Client::Exits:
        process = std::make_unique<Child>(std::vector<std::string>{client, "exit"});
        break;
    case Client::ExitsUnreaped:
        process = std::make_unique<Child>(std::vector<std::string>{client, "exit"}, false, true);
        break;
    case Client::EndsSlowly:
        process = std::make_unique<Child>(std::vector<std::string>{client, "slow"});
        break;
    case Client::IgnoresTerm:
        process = std::make_unique<Child>(std::vector<std::string>{client, "ignore"});
        break;
    case Client::Script:
        process = std::make_unique<Child>(std::vector<std::string>{client});
        break;
    case Client::Unrelated: // a program of the same user that took over a stale id
        process = std::make_unique<Child>(std::vector<std::string>{"/bin/sleep", "30"}, true);
        ASSERT_TRUE(tree.writeFile(tree.pidFile(), "pid=" + QByteArray::number(process->pid) + "\n"));
        break;
    case Client::Ended:
        process = std::make_unique<Child>(std::vector<std::string>{"/bin/true"});
        ASSERT_TRUE(process->hasEnded(10000));
        ASSERT_TRUE(tree.writeFile(tree.pidFile(), "pid=" + QByteArray::number(process->pid) + "\n"));
        break;
    }
    ASSERT_TRUE(waitForPidFile(tree.pidFile(), process->pid)) << "the client wrote no pid file";

    LinuxService service;
    QSignalSpy progress(Notify_Adapter::GetInstance(), &Notify_Adapter::sigUpdateProgress);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(0, service.HandlePackageUpgrade());
    EXPECT_EQ(ServiceTree::snapshot(tree.package()), ServiceTree::snapshot(tree.appFolder()));
    // Waiting for a client that takes its time moves the bar too, before the copy does.
    const QList<int> percents = percentsSeen(progress);
    EXPECT_TRUE(percents.contains(10)) << text(percents);
    if (c.client == Client::EndsSlowly || c.client == Client::IgnoresTerm) {
        EXPECT_LT(percents.value(0), 10) << text(percents);
    }
    if (c.client == Client::ExitsUnreaped) {
        // Ended is ended, reaped or not: no waiting out the five probes before SIGKILL.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
    }

    switch (c.outcome) {
    case Outcome::EndedOnTerm: // exit code 0 only after SIGTERM; a SIGKILL would show as a signal
        ASSERT_TRUE(process->hasEnded(10000));
        EXPECT_TRUE(WIFEXITED(process->waitStatus()) && WEXITSTATUS(process->waitStatus()) == 0)
            << "wait status " << process->waitStatus();
        break;
    case Outcome::Killed:
        ASSERT_TRUE(process->hasEnded(10000));
        EXPECT_TRUE(WIFSIGNALED(process->waitStatus()) && WTERMSIG(process->waitStatus()) == SIGKILL)
            << "wait status " << process->waitStatus();
        break;
    case Outcome::Untouched:
        EXPECT_FALSE(process->hasEnded(0));
        EXPECT_EQ("SigPnd:\t0000000000000000\nShdPnd:\t0000000000000000\n", pendingSignals(process->pid));
        break;
    case Outcome::NoProcess:
        break;
    }

    const QByteArray log = tree.log();
    EXPECT_FALSE(log.contains("kill:")) << log.constData();
    if (c.logLine) {
        EXPECT_TRUE(log.contains(c.logLine)) << log.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Clients, StopClient, ::testing::ValuesIn(kStopCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---------------------------------------------------------------------------------------------
// Pid files that are no pid file: each is passed over at once with a NOTE, as no running client,
// and the client that the file's bytes might name is never signalled.

enum class OddPid { LinkToDevZero, Fifo, Folder, LinkToPidFile, Sparse1GiB, OtherUsersProcess };

struct OddPidCase {
    const char* name;
    OddPid kind;
    const char* note;
};

std::ostream& operator<<(std::ostream& out, const OddPidCase& c)
{
    return out << c.name;
}

const OddPidCase kOddPidCases[] = {
    {"link_to_dev_zero", OddPid::LinkToDevZero, "is a symbolic link, not read: no running client assumed"},
    {"fifo", OddPid::Fifo, "is a FIFO, not read: no running client assumed"},
    {"folder", OddPid::Folder, "is a folder, not read: no running client assumed"},
    {"link_to_a_pid_file", OddPid::LinkToPidFile, "is a symbolic link, not read"},
    {"sparse_1_gib", OddPid::Sparse1GiB, "holds 1073741824 bytes, too many for a pid file"},
    {"process_of_another_user", OddPid::OtherUsersProcess, "is not this user's (uid 65534), nothing to terminate"},
};

class OddPidFile : public ::testing::TestWithParam<OddPidCase> {
protected:
    ServiceTree tree;
};

TEST_P(OddPidFile, IsPassedOverAtOnce)
{
    const OddPidCase& c = GetParam();
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(tree.installOldCopy(1200));
    const bool otherUser = c.kind == OddPid::OtherUsersProcess;
    if (otherUser && getuid() != 0)
        GTEST_SKIP() << "only root can start a process of another user";
    if (otherUser) { // the other user must reach the client program
        ASSERT_EQ(0, chmod(QFile::encodeName(tree.base()).constData(), 0755));
    }
    // A client running from the per-user copy, SIGTERM blocked so that one sent stays pending. Its
    // own pid file goes aside: the test writes the one the service reads.
    const QString scratch = tree.base() + "/scratch";
    ASSERT_TRUE(QDir().mkpath(scratch));
    ASSERT_EQ(0, chmod(QFile::encodeName(scratch).constData(), 0777));
    setenv("MIST_CLIENT_PID_FILE", QFile::encodeName(scratch + "/client.pid").constData(), 1);
    const std::string program = QFile::encodeName(tree.appFolder() + "/bin/mist-drive-ui").toStdString();
    Child client({program}, true, false, otherUser ? 65534 : -1);
    unsetenv("MIST_CLIENT_PID_FILE");
    std::string exe;
    for (int i = 0; i < 500 && exe.find("mist-drive-ui") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        char buffer[4096] = {};
        if (readlink(("/proc/" + std::to_string(client.pid) + "/exe").c_str(), buffer, sizeof buffer - 1) > 0)
            exe = buffer;
    }
    ASSERT_NE(std::string::npos, exe.find("mist-drive-ui"))
        << "the client did not start: " << (client.hasEnded(0) ? client.waitStatus() : -1);

    const QByteArray pidFile = QFile::encodeName(tree.pidFile());
    const QByteArray naming = "pid=" + QByteArray::number(client.pid) + "\n";
    const QString elsewhere = tree.base() + "/elsewhere.pid";
    switch (c.kind) {
    case OddPid::LinkToDevZero:
        ASSERT_EQ(0, symlink("/dev/zero", pidFile.constData()));
        break;
    case OddPid::Fifo: // no writer: an open that waits for one would never return
        ASSERT_EQ(0, mkfifo(pidFile.constData(), 0600));
        break;
    case OddPid::Folder:
        ASSERT_EQ(0, mkdir(pidFile.constData(), 0700));
        break;
    case OddPid::LinkToPidFile:
        ASSERT_TRUE(tree.writeFile(elsewhere, naming));
        ASSERT_EQ(0, symlink(QFile::encodeName(elsewhere).constData(), pidFile.constData()));
        break;
    case OddPid::Sparse1GiB:
        ASSERT_TRUE(tree.writeFile(tree.pidFile(), naming));
        ASSERT_EQ(0, truncate(pidFile.constData(), 1LL << 30));
        break;
    case OddPid::OtherUsersProcess:
        ASSERT_TRUE(tree.writeFile(tree.pidFile(), naming));
        break;
    }

    // In a child, so that a stop that never ends fails the test instead of hanging it.
    const pid_t stopper = fork();
    if (stopper == 0) {
        LinuxService service;
        service.StopService();
        _exit(0);
    }
    int status = 0;
    bool ended = false;
    for (int i = 0; i < 2000 && !ended; ++i) {
        ended = waitpid(stopper, &status, WNOHANG) == stopper;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!ended) {
        kill(stopper, SIGKILL);
        waitpid(stopper, &status, 0);
    }
    EXPECT_TRUE(ended) << "the stop did not end within 20 s";
    EXPECT_TRUE(tree.log().contains(c.note)) << tree.log().constData();
    EXPECT_FALSE(client.hasEnded(0));
    EXPECT_EQ("SigPnd:\t0000000000000000\nShdPnd:\t0000000000000000\n", pendingSignals(client.pid))
        << "the client was signalled";
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddPidFile, ::testing::ValuesIn(kOddPidCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---------------------------------------------------------------------------------------------
// Pid files that name no single process. Each case runs in a child that has dropped to an
// unprivileged user in a session of its own, with every signal blocked in it and in a
// companion process: a signal sent to a group, or to every process the user may reach, stays
// pending there and is seen, and cannot reach any process outside.

struct PidCase {
    const char* name;
    const char* content;
};

std::ostream& operator<<(std::ostream& out, const PidCase& c)
{
    return out << c.name;
}

const PidCase kPidCases[] = {
    {"zero", "pid=0\n"},
    {"minus_one", "pid=-1\n"},
    {"negative", "pid=-4711\n"},
    {"letters", "pid=abc\n"},
    {"too_large", "pid=99999999999\n"},
    {"empty", "pid=\"\"\n"},
    {"missing", "user=5\n"},
};

enum ChildResult { kClean = 0, kSelfSignalled = 1, kCompanionSignalled = 2, kPidChildCannotDrop = 77, kCannotRead = 78 };

int stopAsUnprivilegedUser(const QByteArray& pidFile)
{
    setsid();
    if (getuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
        return kPidChildCannotDrop;
    if (getuid() == 0)
        return kPidChildCannotDrop;
    if (access(pidFile.constData(), R_OK) != 0) // a temporary folder closed to other users
        return kCannotRead;
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_BLOCK, &all, nullptr);
    const pid_t companion = fork();
    if (companion == 0) {
        sleep(30);
        _exit(0);
    }

    LinuxService service;
    service.StopService();

    sigset_t pending;
    sigpending(&pending);
    const bool selfSignalled = !sigisemptyset(&pending);
    const bool companionSignalled =
        pendingSignals(companion) != "SigPnd:\t0000000000000000\nShdPnd:\t0000000000000000\n";
    kill(companion, SIGKILL);
    waitpid(companion, nullptr, 0);
    return selfSignalled ? kSelfSignalled : companionSignalled ? kCompanionSignalled : kClean;
}

class PidFile : public ::testing::TestWithParam<PidCase> {
protected:
    ServiceTree tree;
};

TEST_P(PidFile, NamingNoProcessSignalsNothing)
{
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(tree.writeFile(tree.pidFile(), GetParam().content));
    // The unprivileged child reads the pid file below the test's own folder.
    ASSERT_TRUE(QFile::setPermissions(tree.base(), QFile::permissions(tree.base()) | QFile::ReadOther | QFile::ExeOther));

    const pid_t child = fork();
    if (child == 0)
        _exit(stopAsUnprivilegedUser(QFile::encodeName(tree.pidFile())));
    int status = 0;
    ASSERT_EQ(child, waitpid(child, &status, 0));
    ASSERT_TRUE(WIFEXITED(status)) << "the child ended by signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) == kPidChildCannotDrop)
        GTEST_SKIP() << "cannot run as an unprivileged user here";
    if (WEXITSTATUS(status) == kCannotRead)
        GTEST_SKIP() << "an unprivileged user cannot read " << tree.pidFile().toStdString();
    EXPECT_EQ(kClean, WEXITSTATUS(status)) << "1: the service process, 2: its companion got a signal";
    const QByteArray log = tree.log();
    EXPECT_TRUE(log.contains("names no process")) << log.constData();
}

INSTANTIATE_TEST_SUITE_P(Values, PidFile, ::testing::ValuesIn(kPidCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---------------------------------------------------------------------------------------------
// Starting the client.

struct LaunchCase {
    const char* name;
    const char* script;   // or nullptr: no start script
    bool complete = true; // the copy has its version file, written last by the copy
};

std::ostream& operator<<(std::ostream& out, const LaunchCase& c)
{
    return out << c.name;
}

// The script records its argument after a pause, so the record proves the service waited.
const LaunchCase kLaunchCases[] = {
    {"script_succeeds", "#!/bin/sh\nsleep 0.2\necho \"$1\" > \"$(dirname \"$0\")/started\"\n"},
    {"script_fails", "#!/bin/sh\nsleep 0.2\necho \"$1\" > \"$(dirname \"$0\")/started\"\nexit 3\n"},
    {"no_script", nullptr},
    // A copy that another launcher is still writing, or that a crash cut short, is never started.
    {"half_copy", "#!/bin/sh\necho \"$1\" > \"$(dirname \"$0\")/started\"\n", false},
};

class PostUpgrade : public ::testing::TestWithParam<LaunchCase> {
protected:
    ServiceTree tree{"home with blank"};
};

TEST_P(PostUpgrade, RunsTheStartScriptAndWaits)
{
    const LaunchCase& c = GetParam();
    ASSERT_TRUE(tree.isValid());
    const QString script = tree.appFolder() + "/package/start-stop";
    if (c.script) {
        ASSERT_TRUE(tree.writeFile(script, c.script));
        ASSERT_TRUE(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner));
    }
    if (c.complete) {
        ASSERT_TRUE(tree.writeFile(tree.appFolder() + "/INFO", ServiceTree::versionFile("1200")));
    }

    LinuxService service;
    EXPECT_EQ(0, service.PostUpgrade());

    QFile started(tree.appFolder() + "/package/started");
    const bool starts = c.script && c.complete;
    EXPECT_EQ(starts, started.open(QIODevice::ReadOnly));
    if (starts) {
        EXPECT_EQ("start\n", started.readAll());
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, PostUpgrade, ::testing::ValuesIn(kLaunchCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The client outlives the launcher: a descriptor it inherited (a pipe of Qt's D-Bus thread, the
// log) would stay open with it and could keep the launcher waiting for an end of file.
TEST(StartedClient, InheritsNoDescriptorOfTheLauncher)
{
    ServiceTree tree{"home"};
    ASSERT_TRUE(tree.isValid());
    const QString script = tree.appFolder() + "/package/start-stop";
    ASSERT_TRUE(tree.writeFile(script, "#!/bin/sh\nfor fd in /proc/$$/fd/*; do readlink \"$fd\"; done"
                                       " > \"$(dirname \"$0\")/descriptors\"\n"));
    ASSERT_TRUE(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner));
    ASSERT_TRUE(tree.writeFile(tree.appFolder() + "/INFO", ServiceTree::versionFile("1200")));
    const QByteArray heldOpen = QFile::encodeName(tree.appFolder() + "/held-open");
    const int inheritable = ::open(heldOpen.constData(), O_WRONLY | O_CREAT, 0600); // no O_CLOEXEC
    ASSERT_GE(inheritable, 0);

    LinuxService service;
    EXPECT_EQ(0, service.PostUpgrade());
    ::close(inheritable);

    QFile descriptors(tree.appFolder() + "/package/descriptors");
    ASSERT_TRUE(descriptors.open(QIODevice::ReadOnly));
    const QByteArray held = descriptors.readAll();
    EXPECT_FALSE(held.contains("held-open")) << held.constData();
}

} // namespace
