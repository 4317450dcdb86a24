// What a session does to a launcher in the middle of an upgrade: a logout's SIGTERM or SIGHUP, an
// interrupt, a file-size limit below the package's largest file, a first installation that
// fails. The per-user folder is always left with a complete copy (or none), and the run says
// what happened: in the log, in its exit code, and on stderr when no client runs.
#include "UpgradeRuns.h"

#include <sys/resource.h>

#include <csignal>
#include <cstring>
#include <thread>

namespace {

// Runs the launcher with a file-size limit (ulimit -f), as some admins and container runtimes
// set one. SIGXFSZ keeps its default: only the launcher itself may decide to ignore it.
class LimitedProcess : public QProcess {
public:
    explicit LimitedProcess(rlim_t bytes) : limit(bytes) {}

protected:
    void setupChildProcess() override
    {
        const struct rlimit value = {limit, limit};
        ::setrlimit(RLIMIT_FSIZE, &value);
    }

private:
    rlim_t limit;
};

class SessionFaults : public UpgradeRuns {
protected:
    void SetUp() override
    {
        UpgradeRuns::SetUp();
        // The largest file of the package, well above the limit of the limited runs.
        ASSERT_TRUE(tree.writeFile(package() + "/lib/libmist.so", QByteArray(256 * 1024, 'L')));
        packageContents = contentsBelow(package());
    }

    // The per-user copy is complete: the old one, or the shipped one.
    void expectCompleteCopy(const std::string& when, const QMap<QString, QByteArray>& oldCopy) const
    {
        const QMap<QString, QByteArray> copy = contentsBelow(app());
        EXPECT_TRUE(copy == oldCopy || copy == packageContents)
            << when << ": old copy " << differences(oldCopy, copy) << "\npackage " << differences(packageContents, copy);
        EXPECT_EQ(QStringList(), backupsLeft()) << when;
    }

    static constexpr rlim_t kLimit = 128 * 1024;
};

struct SignalCase {
    int signal;
    const char* name;
};

class SignalDuringCopy : public SessionFaults, public ::testing::WithParamInterface<SignalCase> {};

// Sent at several moments of the copy: the run rolls back, says what stopped it and where, starts
// no client, and exits with 128 + the signal's number.
TEST_P(SignalDuringCopy, RollsBackLogsAndExitsWithTheSignal)
{
    const SignalCase& c = GetParam();
    for (int delayMs : {0, 20, 60}) {
        const std::string when = std::string(c.name) + " " + std::to_string(delayMs) + " ms into the copy";
        ASSERT_TRUE(installOldCopy());
        const QMap<QString, QByteArray> oldCopy = contentsBelow(app());
        QFile::remove(tree.logFile());
        auto launcher = start(true);
        for (int i = 0; i < 5000 && backupsLeft().isEmpty(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_FALSE(backupsLeft().isEmpty()) << when << ": the upgrade never began";
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
        ::kill(static_cast<pid_t>(launcher->processId()), c.signal);
        const LauncherTree::Run run = LauncherTree::waitForRun(*launcher, 60000);

        EXPECT_EQ(128 + c.signal, run.exitCode) << when << run.err.toStdString();
        const QByteArray log = tree.log();
        const QByteArray line("[WARNING] launcher");
        EXPECT_TRUE(log.contains(line) && log.contains(QByteArray("stopped by ") + c.name + " (" +
                                                       QByteArray::number(c.signal) + ") while copying the package"))
            << when << "\n" << log.right(2000).toStdString();
        expectCompleteCopy(when, oldCopy);
        EXPECT_EQ(QList<QByteArray>(), started()) << when << ": a client was started";
    }
}

INSTANTIATE_TEST_SUITE_P(Logout, SignalDuringCopy,
                         ::testing::Values(SignalCase{SIGTERM, "SIGTERM"}, SignalCase{SIGHUP, "SIGHUP"},
                                           SignalCase{SIGINT, "SIGINT"}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A write past the limit is a failed write, not the end of the run: the old copy comes back and
// its client starts, and the log names the limit.
TEST_F(SessionFaults, AFileSizeLimitBelowTheLargestFileRollsBack)
{
    ASSERT_TRUE(installOldCopy());
    const QMap<QString, QByteArray> oldCopy = contentsBelow(app());
    auto launcher = start(true, std::make_unique<LimitedProcess>(kLimit));
    const LauncherTree::Run run = LauncherTree::waitForRun(*launcher, 60000);

    EXPECT_EQ(0, run.exitCode) << run.err.toStdString();
    EXPECT_EQ("", differences(oldCopy, contentsBelow(app())));
    EXPECT_EQ(QStringList(), backupsLeft());
    EXPECT_EQ(QList<QByteArray>{QByteArray::number(kOldBuild)}, started());
    const QByteArray log = tree.log();
    EXPECT_TRUE(log.contains("the file-size limit (ulimit -f) is 131072 bytes")) << log.right(3000).toStdString();
    EXPECT_TRUE(log.contains("rollback to old installation")) << log.right(3000).toStdString();
}

// With no copy to fall back to, nothing runs: the session learns it on stderr, in one line, and
// from the exit code.
TEST_F(SessionFaults, AFailedFirstInstallSaysSoAndExitsWithOne)
{
    QDir(tree.userFolder()).removeRecursively();
    auto launcher = start(true, std::make_unique<LimitedProcess>(kLimit));
    const LauncherTree::Run run = LauncherTree::waitForRun(*launcher, 60000);

    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ(1, run.err.count('\n')) << run.err.toStdString();
    EXPECT_TRUE(run.err.startsWith("vendane-ridod-launcher: no client was started")) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(app()));
    EXPECT_EQ(QList<QByteArray>(), started());
}

} // namespace
