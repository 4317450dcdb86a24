// The whole launcher on a real X display: upgrade with the dialog, no upgrade, a failed
// upgrade and a second launcher, each against a stand-in client.
#include "LauncherTree.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <memory>

namespace {

// The client's start script as the package ships it: "start" runs the client detached and
// returns once its pid file exists. START_DELAY makes it slow, as a loaded machine would.
const QByteArray kStartScript = R"(#!/bin/sh
app=$(cd "$(dirname "$0")/.." && pwd)
case "$1" in
start)
    echo start >> "$app/../started"
    sleep "${START_DELAY:-0}"
    "$app/bin/mist-drive-ui" exit >/dev/null 2>&1 &
    i=0
    while [ ! -f "$app/../ui.pid" ] && [ $i -lt 50 ]; do sleep 0.1; i=$((i + 1)); done
    ;;
esac
)";

// Each test gets a fresh LauncherTree, while one X display serves the whole suite; a client left
// running by one test is killed in TearDown so it cannot answer the next test's pid-file checks.
class LauncherOnX11 : public ::testing::Test {
protected:
    static void SetUpTestSuite() { display = std::make_unique<XvfbDisplay>(); }
    static void TearDownTestSuite() { display.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(display->isValid()) << "Xvfb did not start";
        ASSERT_TRUE(tree.isValid());
        // Written before every test because the assertions below search the launcher's log for
        // specific lines.
        ASSERT_TRUE(tree.setLevels("launcher_debug=7\nservice_debug=7\n"));
        // The shipped package is build 421; tests put 420 in the per-user copy to force an
        // upgrade, or 421 to make one unnecessary.
        ASSERT_TRUE(installClient(tree.root() + "/package/misthaven", 421));
        QImage icon(72, 72, QImage::Format_ARGB32);
        icon.fill(Qt::darkCyan);
        ASSERT_TRUE(QDir().mkpath(tree.root() + "/images"));
        ASSERT_TRUE(icon.save(tree.root() + "/images/ico_72_mist_haven.png"));
    }

    void TearDown() override
    {
        // Whatever client the run started must not outlive the test.
        QFile pidFile(userApp() + "/../ui.pid");
        if (pidFile.open(QIODevice::ReadOnly)) {
            // The pid file reads "pid=N", so mid(4) keeps N; a missing or malformed number gives
            // 0.
            const int pid = pidFile.readAll().trimmed().mid(4).toInt();
            // Guards against kill(0, SIGKILL), which would hit the test's own process group, and
            // against signalling init.
            if (pid > 1)
                ::kill(pid, SIGKILL);
        }
    }

    QString userApp() const { return tree.userFolder() + "/VendaneRidod.app"; }

    static bool installClient(const QString& folder, int build)
    {
        QDir().mkpath(folder + "/bin");
        QDir().mkpath(folder + "/package");
        // QFile::copy refuses to overwrite an existing file, so reinstalling over an older copy
        // needs the binary removed first; INFO and the script are truncated by writeTo instead.
        QFile::remove(folder + "/bin/mist-drive-ui");
        return QFile::copy(VR_TEST_CLIENT, folder + "/bin/mist-drive-ui") &&
               writeExecutable(folder + "/package/start-stop", kStartScript) &&
               writeTo(folder + "/INFO", LauncherTree::versionFile(build));
    }

    static bool writeTo(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        // True only when every byte went out, so a short write fails the install.
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
    }

    static bool writeExecutable(const QString& path, const QByteArray& content)
    {
        // The script runs through its shebang, so it needs the execute bit as well as its content.
        return writeTo(path, content) &&
               QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther);
    }

    // A client already running from the per-user copy, in the given stop mode.
    bool startRunningClient(const QString& mode)
    {
        qint64 pid = 0;
        // Detached so the client outlives this call, as a client from an earlier session would.
        if (!QProcess::startDetached(userApp() + "/bin/mist-drive-ui", {mode}, QString(), &pid))
            return false;
        // Polls up to 100 × 50 ms = 5 s for the client's pid file, which is how the launcher will
        // find it running.
        for (int i = 0; i < 100 && !QFileInfo::exists(tree.userFolder() + "/ui.pid"); ++i)
            QThread::msleep(50);
        return QFileInfo::exists(tree.userFolder() + "/ui.pid");
    }

    QProcessEnvironment x11Environment() const
    {
        // DISPLAY and the xcb platform make the launcher use the Xvfb server rather than fall back
        // to another platform.
        QProcessEnvironment env = tree.environment();
        env.insert("DISPLAY", display->name());
        env.insert("QT_QPA_PLATFORM", "xcb");
        return env;
    }

    QByteArray userInfo() const
    {
        QFile file(userApp() + "/INFO");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    int startCount() const
    {
        QFile file(tree.userFolder() + "/started");
        // The start script appends one "start" line per call, so this counts start-script runs; 0
        // when it never ran.
        return file.open(QIODevice::ReadOnly) ? file.readAll().count("start") : 0;
    }

    static std::unique_ptr<XvfbDisplay> display;
    LauncherTree tree;
};

std::unique_ptr<XvfbDisplay> LauncherOnX11::display;

TEST_F(LauncherOnX11, UpgradeShowsTheDialogReplacesTheCopyAndStartsTheClient)
{
    ASSERT_TRUE(installClient(userApp(), 420));
    // If the old client stopped at once, the dialog could close before the polling loop saw it.
    ASSERT_TRUE(startRunningClient("slow")); // takes 1.5 s to stop: the dialog stays up meanwhile
    QProcess maps;
    // Records every window map on the display for the whole run, so the MapNotify check below
    // covers windows that came and went between polls.
    display->watchMaps(maps);

    QProcess launcher;
    launcher.setProcessEnvironment(x11Environment());
    launcher.start(tree.program(), QStringList());
    ASSERT_TRUE(launcher.waitForStarted());
    bool seen = false;
    // waitForFinished both waits and notices that the launcher has ended.
    for (QDeadlineTimer waited(20000); !seen && !waited.hasExpired() && launcher.state() != QProcess::NotRunning;
         launcher.waitForFinished(50))
        seen = display->hasMappedWindow("Vendane Ridod Client");
    EXPECT_TRUE(seen) << "the dialog was never on screen";
    // A screenshot is only worth keeping when the dialog was on screen.
    if (seen) {
        const QString artifacts = QString(VR_ARTIFACT_DIR);
        QDir().mkpath(artifacts);
        EXPECT_TRUE(display->screenshot(artifacts + "/upgrade-dialog.png"));
    }
    ASSERT_TRUE(launcher.waitForFinished(60000));
    EXPECT_EQ(0, launcher.exitCode());

    EXPECT_TRUE(userInfo().contains("build_version=421"));
    EXPECT_EQ(1, startCount());
    EXPECT_TRUE(tree.log().contains("done"));
    // Killed before reading so its output is complete.
    maps.kill();
    maps.waitForFinished();
    EXPECT_TRUE(maps.readAllStandardOutput().contains("MapNotify"));
}

TEST_F(LauncherOnX11, NoUpgradeNeverMapsAWindowAndStartsTheClient)
{
    // Equal builds: the launcher should start the client without upgrading, and so without any
    // dialog.
    ASSERT_TRUE(installClient(userApp(), 421));
    QProcess maps;
    display->watchMaps(maps);

    const LauncherTree::Run run = tree.run(x11Environment());
    maps.kill();
    maps.waitForFinished();
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(0, run.exitCode) << run.err.constData();
    EXPECT_EQ(1, startCount());
    EXPECT_TRUE(tree.log().contains("no need to upgrade"));
    EXPECT_FALSE(maps.readAllStandardOutput().contains("MapNotify"));
}

TEST_F(LauncherOnX11, FailedUpgradeIsLoggedAndTheOldClientStillStarts)
{
    ASSERT_TRUE(installClient(userApp(), 420));
    // With the shipped folder gone the copy fails, yet the launcher still exits 0 because it
    // restores the old copy and starts it.
    ASSERT_TRUE(QDir(tree.root() + "/package/misthaven").removeRecursively()); // nothing to copy

    const LauncherTree::Run run = tree.run(x11Environment());
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(0, run.exitCode) << run.err.constData();
    EXPECT_TRUE(tree.log().contains("[ERROR] launcher("));
    EXPECT_TRUE(tree.log().contains("Failed to upgrade package"));
    EXPECT_TRUE(userInfo().contains("build_version=420")); // the old copy is back
    EXPECT_EQ(1, startCount());
}

TEST_F(LauncherOnX11, SecondLauncherExitsWhileTheFirstWaitsForItsClient)
{
    ASSERT_TRUE(installClient(userApp(), 421));
    QProcessEnvironment slowStart = x11Environment();
    // A 3 s sleep inside the script keeps the first launcher busy long enough for the second to
    // run in full.
    slowStart.insert("START_DELAY", "3");

    QProcess first;
    first.setProcessEnvironment(slowStart);
    first.start(tree.program(), QStringList());
    ASSERT_TRUE(first.waitForStarted());
    for (QDeadlineTimer waited(20000); startCount() == 0 && !waited.hasExpired();)
        QThread::msleep(50); // the first launcher is now inside its start script

    const LauncherTree::Run second = tree.run(x11Environment());
    EXPECT_TRUE(second.finished);
    EXPECT_EQ(0, second.exitCode);
    // Still running means the second launcher returned early rather than waiting for the first.
    EXPECT_EQ(QProcess::Running, first.state()); // the second did not wait for the first
    EXPECT_TRUE(tree.log().contains("app has already launched, return"));

    ASSERT_TRUE(first.waitForFinished(60000));
    EXPECT_EQ(0, first.exitCode());
    // One start means only the first launcher ran the script; the second never called it.
    EXPECT_EQ(1, startCount());
}

} // namespace
