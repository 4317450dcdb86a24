// The launcher's start-up, run as a real process on a throwaway installation.
#include "LauncherTree.h"
#include "QtSingleApplication.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

// A level file that raises the launcher's threshold far enough for its INFO lines, the ">>> " path
// lines among them, to reach the log. A run without it writes no path lines.
const QByteArray kInfoLevels = "launcher_debug = 6\n";

// Each test gets a fresh throwaway installation. SetUp puts a package with a version file, a
// client binary and an executable start-stop script under the tree's root, so an ordinary run
// starts a client and exits 0.
class StartupTest : public ::testing::Test {
protected:
    // A package to install, so that a run ends with a client started (a run that starts none
    // exits with 1).
    void SetUp() override
    {
        // Every path below comes from the tree's temporary root, so an invalid tree stops the test
        // before anything is written.
        ASSERT_TRUE(tree.isValid());
        const QString package = tree.root() + "/package/misthaven";
        ASSERT_TRUE(tree.writeFile(package + "/INFO", LauncherTree::versionFile(421)));
        ASSERT_TRUE(tree.writeFile(package + "/bin/mist-drive-ui", "client"));
        ASSERT_TRUE(tree.writeFile(package + "/package/start-stop", "#!/bin/sh\n"));
        // Read and execute bits are set for others as well as the owner, so the script can be run
        // by the unprivileged user some tests run as.
        ASSERT_TRUE(QFile::setPermissions(package + "/package/start-stop", QFile::ReadOwner | QFile::ExeOwner |
                                                                               QFile::ReadOther | QFile::ExeOther));
    }

    // The ">>> key = value" lines of the log, in order.
    static QStringList pathLines(const QByteArray& log)
    {
        QStringList lines;
        for (const QByteArray& line : log.split('\n')) {
            // The marker can sit anywhere in a line. mid(at) keeps the marker and what follows and
            // drops the log's own prefix, so lines compare exactly. Lines without the marker are
            // skipped, and an empty log gives an empty list.
            const int at = line.indexOf(">>> ");
            if (at >= 0)
                lines << QString::fromUtf8(line.mid(at));
        }
        return lines;
    }

    // One installation per test, with its own root, home, runtime folder, log file and program.
    LauncherTree tree;
};

TEST_F(StartupTest, PrintsThePluginPathAndLogsTheRegistry)
{
    ASSERT_TRUE(tree.setLevels(kInfoLevels));
    const LauncherTree::Run run = tree.run();
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(0, run.exitCode) << run.err.constData();
    // Standard output must be exactly this one line, so anything else printed fails the test.
    EXPECT_EQ("lib path = '" + tree.root().toUtf8() + "/lib/plugins'\n", run.out);

    const QString home = tree.home();
    const QStringList expected = {
        ">>> user_mist_haven_path = " + home + "/.MistHaven",
        ">>> user_mist_haven_app_path = ",
        ">>> user_mist_haven_resource_path = " + home + "/.MistHaven/MistHaven.app",
        ">>> user_mist_haven_data_path = ",
        ">>> user_mist_haven_working_dir_path = ",
        ">>> user_mist_haven_ridod_ui_path = ",
        ">>> root_resource_path = " + tree.root(),
    };
    // The whole list is compared, so a missing, extra or reordered path line fails. Four keys are
    // expected with empty values.
    EXPECT_EQ(expected, pathLines(tree.log()));
    EXPECT_TRUE(tree.log().contains("[INFO] main("));
}

TEST_F(StartupTest, StartedThroughASymbolicLinkFindsItsPlugins)
{
    // Packages often put a link to the program on PATH; the plug-ins stay beside the real file.
    const QString link = tree.home() + "/vendane-ridod-launcher";
    ASSERT_TRUE(QFile::link(tree.program(), link));
    ASSERT_TRUE(tree.setLevels(kInfoLevels));
    LauncherTree::Options throughLink;
    throughLink.program = link;
    // Options.program replaces the program that is started, and the environment stays the tree's
    // own.
    const LauncherTree::Run run = tree.run(tree.environment(), throughLink);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(0, run.exitCode) << run.err.constData();
    EXPECT_EQ("lib path = '" + tree.root().toUtf8() + "/lib/plugins'\n", run.out);
    // The trailing newline ties the logged root to the tree's root exactly, not to a longer path
    // starting with it.
    EXPECT_TRUE(tree.log().contains(">>> root_resource_path = " + tree.root().toUtf8() + "\n"));
}

TEST_F(StartupTest, DefaultLevelsWriteNoPathLines)
{
    const LauncherTree::Run run = tree.run();
    EXPECT_EQ(0, run.exitCode);
    // The log file is still created under default levels, but holds no path lines, which are
    // written only above the default threshold.
    EXPECT_TRUE(QFileInfo::exists(tree.logFile()));
    EXPECT_TRUE(pathLines(tree.log()).isEmpty());
}

TEST_F(StartupTest, BaseFolderFollowsTheDesktop)
{
    const QString dataHome = tree.home() + "/.local/share";
    struct Case {
        const char* desktop; // nullptr: unset
        // The word set stands for the dataHome path, an empty string sets the variable empty, and
        // nullptr leaves it out.
        const char* dataHome;
        bool usesDataHome;
    };
    // The data home is used only for the exact desktop name Deepin with a non-empty data home.
    // Lower case, a desktop list, an empty or unset data home, and other desktops all fall back to
    // the home folder.
    const Case cases[] = {
        {nullptr, "set", false},  {"GNOME", "set", false},   {"Deepin", "set", true},
        {"Deepin", "", false},    {"Deepin", nullptr, false}, {"deepin", "set", false},
        {"Deepin:GNOME", "set", false},
    };
    for (const Case& c : cases) {
        QProcessEnvironment env = tree.environment();
        if (c.desktop)
            env.insert("XDG_CURRENT_DESKTOP", c.desktop);
        if (c.dataHome)
            env.insert("XDG_DATA_HOME", QString(c.dataHome) == "set" ? dataHome : QString());
        // The home is wiped and recreated for each case, so a log or folder left by an earlier
        // case cannot satisfy this one. The levels are set again afterwards.
        QDir(tree.home()).removeRecursively();
        QDir().mkpath(tree.home());
        ASSERT_TRUE(tree.setLevels(kInfoLevels));

        const LauncherTree::Run run = tree.run(env);
        EXPECT_EQ(0, run.exitCode);
        const QString base = c.usesDataHome ? dataHome : tree.home();
        // The log itself lies under the chosen base, so opening it there already checks the base.
        QFile log(base + "/.VendaneRidod/log/launcher.log");
        ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << (c.desktop ? c.desktop : "unset");
        // value(0) gives an empty string when no path line exists, so the comparison fails instead
        // of crashing.
        EXPECT_EQ(">>> user_mist_haven_path = " + base + "/.MistHaven", pathLines(log.readAll()).value(0));
    }
}

TEST_F(StartupTest, UntidyHomeGivesCleanPaths)
{
    ASSERT_TRUE(tree.setLevels(kInfoLevels));
    // Three spellings of the same home: a trailing slash, a doubled trailing slash and a doubled
    // slash before home. Each must give a path with no stray slash.
    for (const QString& home : {tree.home() + "/", tree.home() + "//", tree.home().replace("/home", "//home")}) {
        QProcessEnvironment env = tree.environment();
        env.insert("HOME", home);
        // The old log is removed before each run, so only this run's lines are read.
        QFile::remove(tree.logFile());
        EXPECT_EQ(0, tree.run(env).exitCode);
        EXPECT_EQ(">>> user_mist_haven_path = " + tree.home() + "/.MistHaven", pathLines(tree.log()).value(0))
            << home.toStdString();
    }
}

TEST_F(StartupTest, UnwritableHomeRunsWithoutLog)
{
    ASSERT_TRUE(tree.setLevels(kInfoLevels));
    // The home folder is the user's own, only not writable.
    if (::geteuid() == 0) {
        // Ownership is changed only when running as root. Otherwise the folder already belongs to
        // the running user.
        ASSERT_EQ(0, ::chown(QFile::encodeName(tree.home()).constData(), 65534, 65534));
    }
    // 0555 leaves reading and searching to everyone and writing to no one, so nothing can be
    // created in the home.
    ASSERT_EQ(0, ::chmod(QFile::encodeName(tree.home()).constData(), 0555));
    LauncherTree::Options asOtherUser;
    asOtherUser.user = LauncherTree::User::Unprivileged;
    // The mode is put back on the very next line, before any ASSERT can return early and leave a
    // read-only home behind.
    const LauncherTree::Run run = tree.run(tree.environment(), asOtherUser);
    ::chmod(QFile::encodeName(tree.home()).constData(), 0755);
    ASSERT_TRUE(run.finished);
    EXPECT_TRUE(run.out.startsWith("lib path = ")); // it really ran
    // No per-user folder may appear when the home is not writable.
    EXPECT_FALSE(QFileInfo::exists(tree.userFolder()));
    // With nowhere to install a client, none runs, and the session is told.
    EXPECT_EQ(1, run.exitCode) << run.err.constData();
    EXPECT_TRUE(run.err.contains("no client was started")) << run.err.constData();
}

TEST_F(StartupTest, BadSurroundingsNeverStopTheLauncher)
{
    struct Case {
        const char* name;
        QByteArray levels;
        const char* home;    // relative to the tree's home; nullptr keeps it
        const char* desktop;
        const char* dataHome;
    };
    // Bad level files, a missing home, a relative data home under Deepin and an odd desktop name
    // must each still give a finished run with exit code 0.
    const Case cases[] = {
        {"syntax error", "launcher_debug=6\nnot a line\n", nullptr, nullptr, nullptr},
        {"binary level file", QByteArray("\x7f" "ELF\x01\x00\xff\xfe", 8), nullptr, nullptr, nullptr},
        {"long line", QByteArray(9000, 'x') + "\nlauncher_debug=6\n", nullptr, nullptr, nullptr},
        {"missing home", kInfoLevels, "/not/there", nullptr, nullptr},
        {"relative data home", kInfoLevels, nullptr, "Deepin", "relative/share"},
        {"odd desktop", kInfoLevels, nullptr, "\xe2\x98\x83::", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(tree.setLevels(c.levels));
        // The environment is copied fresh for each case, so variables set by an earlier case do
        // not carry over.
        QProcessEnvironment env = tree.environment();
        if (c.home)
            env.insert("HOME", tree.home() + c.home);
        if (c.desktop)
            env.insert("XDG_CURRENT_DESKTOP", QString::fromUtf8(c.desktop));
        if (c.dataHome)
            env.insert("XDG_DATA_HOME", c.dataHome);
        const LauncherTree::Run run = tree.run(env);
        EXPECT_TRUE(run.finished) << c.name;
        EXPECT_EQ(0, run.exitCode) << c.name << ": " << run.err.constData();
    }
    // A level file with any bad line applies none of its thresholds.
    ASSERT_TRUE(tree.setLevels("launcher_debug=6\nnot a line\n"));
    // The old log is removed first, and the run with the rejected level file falls back to
    // defaults, which write no path lines.
    QFile::remove(tree.logFile());
    tree.run();
    EXPECT_TRUE(pathLines(tree.log()).isEmpty());
}

// Help and version answer before anything is done: no run, no log, no client.
TEST_F(StartupTest, CommandLineAnswersWithoutRunning)
{
    struct Case {
        QStringList arguments;
        int exitCode;
        // An empty expectation always matches, since every output starts with and contains the
        // empty string.
        const char* out; // expected at the start of stdout
        const char* err; // expected within stderr
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: ", ""},
        {{"-h"}, 0, "Usage: ", ""},
        {{"--version"}, 0, "vendane-ridod-launcher " VR_VERSION "\n", ""},
        {{"--bogus"}, 2, "", "Unknown option 'bogus'"},
        {{"-bogus"}, 2, "", "Unknown option 'bogus'"},
        {{"extra"}, 2, "", "unexpected argument 'extra'"},
    };
    // The joined arguments label each failure message.
    for (const Case& c : cases) {
        const QString name = c.arguments.join(' ');
        LauncherTree::Options options;
        options.arguments = c.arguments;
        const LauncherTree::Run run = tree.run(tree.environment(), options);
        ASSERT_TRUE(run.finished) << name.toStdString();
        EXPECT_EQ(c.exitCode, run.exitCode) << name.toStdString();
        EXPECT_TRUE(run.out.startsWith(c.out)) << name.toStdString() << ": " << run.out.constData();
        EXPECT_TRUE(run.err.contains(c.err)) << name.toStdString() << ": " << run.err.constData();
        if (c.exitCode == 2) {
            // A usage error also prints the usage on stderr.
            EXPECT_TRUE(run.err.contains("Usage: ")) << "the usage goes with the error";
        }
        // Answering the command line must not create the per-user folder.
        EXPECT_FALSE(QFileInfo::exists(tree.userFolder())) << name.toStdString() << " touched the home folder";
    }
}

// --help-all lists the options Qt takes too; an answer that cannot be written is a failure.
TEST_F(StartupTest, HelpAllListsQtsOptionsAndUnwritableAnswersFail)
{
    LauncherTree::Options options;
    options.arguments = QStringList{"--help-all"};
    const LauncherTree::Run all = tree.run(tree.environment(), options);
    EXPECT_EQ(0, all.exitCode);
    for (const char* option : {"-session <id>", "-platform <name[:options]>", "-style <style>", "-reverse"})
        EXPECT_TRUE(all.out.contains(option)) << option << " missing from:\n" << all.out.constData();
    // The options are given in aggregate order: 30000 first, the arguments last, and the two
    // middle members left at their defaults. Plain help must not list Qt's options.
    const LauncherTree::Run help = tree.run(tree.environment(), LauncherTree::Options{30000, {}, {}, {"--help"}});
    EXPECT_FALSE(help.out.contains("-session <id>"));

    for (const char* argument : {"--version", "--help"}) {
        for (const char* output : {">/dev/full", ">&-"}) {
            // exec replaces the shell with the launcher, so the exit code is the launcher's own.
            // Writes to /dev/full fail, and >&- closes stdout, so either way the answer cannot be
            // written.
            const QString command = QString("exec '%1' %2 %3").arg(tree.program(), argument, output);
            QProcess shell;
            shell.setProcessEnvironment(tree.environment());
            shell.start("/bin/sh", {"-c", command});
            const LauncherTree::Run run = LauncherTree::waitForRun(shell, 30000);
            EXPECT_EQ(1, run.exitCode) << argument << " " << output;
        }
    }
}

TEST_F(StartupTest, SecondLauncherExitsAtOnce)
{
    ASSERT_TRUE(tree.setLevels("launcher_debug=7\n"));
    // Hold the instance lock as a running launcher would.
    auto running = std::make_unique<InstanceLock>();
    QString problem;
    ASSERT_EQ(InstanceLock::Result::Taken,
              running->tryLock(tree.runtimeFolder() + "/" + QtSingleApplication::lockFileName(tree.program()), problem));

    const LauncherTree::Run run = tree.run();
    EXPECT_TRUE(run.finished);
    // A second launcher that finds the lock taken exits 0 after logging, and starts nothing.
    EXPECT_EQ(0, run.exitCode);
    EXPECT_TRUE(tree.log().contains("app has already launched, return"));

    // Destroying the lock object releases the lock. The log is removed so the next check reads
    // only the following run.
    running.reset();
    QFile::remove(tree.logFile());
    EXPECT_EQ(0, tree.run().exitCode);
    EXPECT_FALSE(tree.log().contains("app has already launched"));
}

} // namespace
