// The whole launcher where its surroundings are wrong: lock files that a crash or another user
// left, a home folder of another user, no usable display, and the real demo client started twice.
#include "LauncherTree.h"
#include "QtSingleApplication.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

bool chownTree(const QString& path, uid_t uid)
{
    bool ok = ::chown(QFile::encodeName(path).constData(), uid, uid) == 0;
    for (QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
         it.hasNext();)
        ok &= ::lchown(QFile::encodeName(it.next()).constData(), uid, uid) == 0;
    return ok;
}

class Faults : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.isValid());
        ASSERT_TRUE(tree.setLevels("launcher_debug=7\nservice_debug=7\n"));
    }

    // A per-user copy as new as the shipped one, so that a run has nothing to upgrade.
    bool installCurrentCopy() const
    {
        const QString app = tree.userFolder() + "/VendaneRidod.app";
        return tree.writeFile(app + "/INFO", LauncherTree::versionFile(421)) &&
               tree.writeFile(app + "/bin/mist-drive-ui", "client") &&
               tree.writeFile(app + "/package/start-stop", "#!/bin/sh\n") &&
               QFile::setPermissions(app + "/package/start-stop", QFile::ReadOwner | QFile::ExeOwner);
    }

    QString lockName() const { return QtSingleApplication::lockFileName(tree.program()); }

    LauncherTree tree;
};

// ---------------------------------------------------------------------------------------------
// The instance lock: what a crash or another user leaves never blocks the launcher, and a lock
// that cannot be taken is an error of its own, not "already running".

struct LockCase {
    const char* name;
    QByteArray content;    // of a lock file left in the runtime folder; nullptr: none
    bool foreignFile;      // that file belongs to uid 65534 (root only)
    enum Runtime { Private, Unset, OtherUsers, Unwritable } runtime;
    bool error;            // an ERROR line says why the lock could not be taken there
    bool lockInUserFolder; // the lock ends up in the per-user folder
    bool fifo = false;     // a FIFO in the lock file's place
    const char* says = nullptr; // what the ERROR says was found
};

std::ostream& operator<<(std::ostream& out, const LockCase& c)
{
    return out << c.name;
}

const LockCase kLockCases[] = {
    {"empty_file", QByteArray(""), false, LockCase::Private, false, false},
    {"garbled_file", QByteArray("\xff\xfe garbage \x01\x02", 14), false, LockCase::Private, false, false},
    {"dead_pid", QByteArray("999999\nvendane-ridod-launcher\nhost\n"), false, LockCase::Private, false, false},
    {"file_of_another_user", QByteArray("1\n"), true, LockCase::Private, true, true, false,
     "belongs to uid 65534, not to this user (uid 0): not trusted"},
    {"fifo_in_its_place", QByteArray(), false, LockCase::Private, true, true, true, "is a FIFO, not a regular file"},
    {"no_runtime_folder", QByteArray(), false, LockCase::Unset, false, true},
    {"runtime_folder_of_another_user", QByteArray(), false, LockCase::OtherUsers, true, true},
    {"unwritable_runtime_folder", QByteArray(), false, LockCase::Unwritable, true, true},
};

class LockFaults : public Faults, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockFaults, NeverBlockTheLauncher)
{
    const LockCase& c = GetParam();
    ASSERT_TRUE(installCurrentCopy());
    const bool root = ::geteuid() == 0;
    if (c.foreignFile && !root)
        GTEST_SKIP() << "only root can leave a file of another user";
    QProcessEnvironment env = tree.environment();
    LauncherTree::Options options;
    QString runtime = tree.runtimeFolder();
    switch (c.runtime) {
    case LockCase::Private:
        break;
    case LockCase::Unset:
        env.remove("XDG_RUNTIME_DIR");
        break;
    case LockCase::OtherUsers: // as after su: the runtime folder of the user one came from
        if (!root)
            GTEST_SKIP() << "only root can make a folder of another user";
        ASSERT_EQ(0, ::chown(QFile::encodeName(runtime).constData(), 65534, 65534));
        break;
    case LockCase::Unwritable: // the user's own private folder, but read-only: run unprivileged
        runtime = tree.runtimeFolder() + "-ro";
        ASSERT_TRUE(QDir().mkpath(runtime));
        if (root) {
            ASSERT_TRUE(chownTree(runtime, 65534) && chownTree(tree.home(), 65534));
        }
        ASSERT_EQ(0, ::chmod(QFile::encodeName(runtime).constData(), 0500));
        env.insert("XDG_RUNTIME_DIR", runtime);
        options.user = LauncherTree::User::Unprivileged;
        break;
    }
    if (c.fifo) {
        ASSERT_EQ(0, ::mkfifo(QFile::encodeName(runtime + "/" + lockName()).constData(), 0600));
    }
    if (!c.content.isNull()) {
        const QString lock = runtime + "/" + lockName();
        ASSERT_TRUE(tree.writeFile(lock, c.content));
        if (c.foreignFile) {
            ASSERT_EQ(0, ::chown(QFile::encodeName(lock).constData(), 65534, 65534));
        }
    }

    const LauncherTree::Run run = tree.run(env, options);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(0, run.exitCode) << run.err.constData();
    const QByteArray log = tree.log();
    EXPECT_FALSE(log.contains("app has already launched")) << log.constData();
    EXPECT_TRUE(log.contains("launcher(") && log.contains("running")) << log.constData();
    EXPECT_EQ(c.error, log.contains("[ERROR] main(") && log.contains("instance lock: ")) << log.constData();
    if (c.says) {
        EXPECT_TRUE(log.contains(c.says)) << log.constData();
    }
    // Named after the user who ran it.
    EXPECT_EQ(c.lockInUserFolder, !QDir(tree.userFolder()).entryList({"vendane-ridod-launcher-*.lock"}).isEmpty());
    // A lock file taken over holds the new holder's pid and nothing of what was there before.
    if (!c.content.isNull() && !c.lockInUserFolder) {
        QFile lock(runtime + "/" + lockName());
        ASSERT_TRUE(lock.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QRegularExpression("^[1-9][0-9]*\\n$").match(QString::fromLatin1(lock.readAll())).hasMatch());
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LockFaults, ::testing::ValuesIn(kLockCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---------------------------------------------------------------------------------------------
// Refusals: the launcher cannot do its job here, says why, changes nothing and exits with 1.

// sudo keeping HOME, or an administrator trying the launcher: root must not leave files in a
// user's home that the user's own client can no longer replace.
TEST_F(Faults, RootWithAnotherUsersHomeWritesNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to own nothing of the home folder";
    ASSERT_EQ(0, ::chown(QFile::encodeName(tree.home()).constData(), 65534, 65534));
    const LauncherTree::Run run = tree.run();
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(1, run.exitCode);
    EXPECT_TRUE(run.err.contains("belongs to uid 65534")) << run.err.constData();
    EXPECT_EQ(QStringList(), QDir(tree.home()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// A home of root's with a per-user folder of the user's own (kiosk and guest set-ups) runs; a
// per-user folder of another user is refused, as root with a user's home is.
TEST_F(Faults, APerUserFolderDecidesWhoseTheRunIs)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root, to hand the folders to another user";
    struct Case {
        const char* name;
        uid_t folderOwner; // of the per-user folder; the home stays root's
        int exitCode;
        const char* err;
    };
    for (const Case& c : {Case{"kiosk_home", 65534, 0, ""},
                          Case{"folder_of_another_user", 0, 1, "the per-user folder '"}}) {
        QDir(tree.userFolder()).removeRecursively();
        ASSERT_TRUE(installCurrentCopy());
        ASSERT_TRUE(chownTree(tree.userFolder(), c.folderOwner));
        LauncherTree::Options options;
        options.user = LauncherTree::User::Unprivileged;
        const LauncherTree::Run run = tree.run(tree.environment(), options);
        ASSERT_TRUE(run.finished) << c.name;
        EXPECT_EQ(c.exitCode, run.exitCode) << c.name << ": " << run.err.constData();
        EXPECT_TRUE(run.err.contains(c.err)) << c.name << ": " << run.err.constData();
        if (c.exitCode == 0) {
            EXPECT_TRUE(tree.log().contains("done")) << c.name << ": " << tree.log().constData();
        }
    }
}

// Qt's own options, as a session manager restoring the launcher or a user passes them, are Qt's:
// the launcher runs as usual.
TEST_F(Faults, QtsOwnOptionsAreLeftToQt)
{
    ASSERT_TRUE(installCurrentCopy());
    for (const QStringList& arguments :
         {QStringList{"-session", "1054a3c3f2000160456789012340000000010"}, QStringList{"-platform", "offscreen"},
          QStringList{"-style", "Fusion"}, QStringList{"-style=Fusion"}, QStringList{"-reverse"},
          QStringList{"--platform", "offscreen", "-reverse"}}) {
        QFile::remove(tree.logFile());
        LauncherTree::Options options;
        options.arguments = arguments;
        const LauncherTree::Run run = tree.run(tree.environment(), options);
        const std::string name = arguments.join(' ').toStdString();
        ASSERT_TRUE(run.finished) << name;
        EXPECT_EQ(0, run.exitCode) << name << ": " << run.err.constData();
        EXPECT_TRUE(tree.log().contains("done")) << name << ": " << tree.log().constData();
    }
}

// Without its plug-ins the launcher cannot show anything: it says so in one line and exits with
// 1, where Qt alone would abort without a word.
TEST_F(Faults, MissingPlugInsEndWithOneClearLine)
{
    XvfbDisplay display;
    ASSERT_TRUE(display.isValid()) << "Xvfb did not start";
    ASSERT_TRUE(installCurrentCopy());
    ASSERT_TRUE(QFile::remove(tree.root() + "/lib/plugins"));
    QProcessEnvironment env = tree.environment();
    env.remove("QT_QPA_PLATFORM");
    env.insert("DISPLAY", display.name());
    const LauncherTree::Run run = tree.run(env);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(1, run.exitCode);
    EXPECT_EQ(1, run.err.count('\n')) << run.err.constData();
    EXPECT_TRUE(run.err.contains("no Qt platform plug-in could be loaded from '" +
                                 QFile::encodeName(tree.root()) + "/lib/plugins'"))
        << run.err.constData();
}

// A home and an installation folder named with bytes that are not UTF-8 (made under another
// locale): the launcher works in those very folders under the C and the UTF-8 locales, instead
// of a look-alike path with U+FFFD in it.
TEST_F(Faults, NamesThatAreNotUtf8KeepTheirBytes)
{
    const QString package = tree.root() + "/package/misthaven";
    const QString script = package + "/package/start-stop";
    ASSERT_TRUE(tree.writeFile(package + "/INFO", LauncherTree::versionFile(421)));
    ASSERT_TRUE(tree.writeFile(package + "/bin/mist-drive-ui", "client"));
    ASSERT_TRUE(tree.writeFile(script, "#!/bin/sh\necho started >> \"$(dirname \"$0\")/../../started\"\n"));
    ASSERT_TRUE(QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QByteArray base = QFile::encodeName(QFileInfo(tree.root()).path());
    const QByteArray home = base + "/h\xff" "ome";
    const QByteArray root = base + "/r\xfe" "oot";
    ASSERT_EQ(0, ::mkdir(home.constData(), 0755));
    ASSERT_EQ(0, ::rename(QFile::encodeName(tree.root()).constData(), root.constData()));
    const QByteArray program = root + "/bin/vendane-ridod-launcher";
    const QByteArray runtime = "XDG_RUNTIME_DIR=" + QFile::encodeName(tree.runtimeFolder());

    for (const char* locale : {"C", "C.UTF-8"}) {
        ASSERT_EQ(0, std::system(("rm -rf '" + home + "/.VendaneRidod'").constData()));
        std::vector<QByteArray> env = {"HOME=" + home, runtime, "QT_QPA_PLATFORM=offscreen",
                                       QByteArray("LC_ALL=") + locale, "PATH=/usr/bin:/bin"};
        // A sanitized build reads its suppressions from these.
        for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
            if (const char* value = std::getenv(name))
                env.push_back(QByteArray(name) + "=" + value);
        }
        std::vector<char*> envp;
        for (QByteArray& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        char* argv[] = {const_cast<char*>(program.constData()), nullptr};
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int null = ::open("/dev/null", O_WRONLY);
            ::dup2(null, STDOUT_FILENO);
            ::execve(argv[0], argv, envp.data());
            ::_exit(127);
        }
        int status = -1;
        for (int i = 0; i < 3000 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, WNOHANG);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << locale << ": status " << status;
        EXPECT_EQ(0, ::access((home + "/.VendaneRidod/VendaneRidod.app/INFO").constData(), F_OK)) << locale;
        EXPECT_EQ(0, ::access((home + "/.VendaneRidod/started").constData(), F_OK)) << locale << ": no client started";
        EXPECT_EQ(0, ::access((home + "/.VendaneRidod/log/launcher.log").constData(), F_OK)) << locale;
        const QByteArray listing = [&] {
            QByteArray names;
            DIR* folder = ::opendir(base.constData());
            while (const dirent* entry = folder ? ::readdir(folder) : nullptr)
                names += QByteArray(entry->d_name) + "\n";
            if (folder)
                ::closedir(folder);
            return names;
        }();
        EXPECT_FALSE(listing.contains("\xef\xbf\xbd")) << locale << ": a look-alike folder appeared:\n" << listing.constData();
    }
    // Back under names the temporary folder's clean-up can read.
    ASSERT_EQ(0, std::system(("rm -rf '" + home + "'").constData()));
    ASSERT_EQ(0, ::rename(root.constData(), QFile::encodeName(tree.root()).constData()));
}

struct DisplayCase {
    const char* name;
    const char* platform;   // QT_QPA_PLATFORM; nullptr: unset
    const char* display;    // DISPLAY; nullptr: unset, "xvfb": a live display
    bool wayland;           // WAYLAND_DISPLAY set
    int exitCode;
    const char* why;        // on stderr and in the log, when the run is refused
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& c)
{
    return out << c.name;
}

const DisplayCase kDisplayCases[] = {
    {"no_display", nullptr, nullptr, false, 1, "no display (DISPLAY is not set)"},
    {"dead_display", "xcb", ":4711", false, 1, "cannot connect to the X11 display ':4711'"},
    {"wayland_only", "wayland", nullptr, true, 1, "no X11 display on this Wayland session"},
    {"wayland_with_x11", "wayland", "xvfb", true, 0, nullptr},
    {"x11", nullptr, "xvfb", false, 0, nullptr},
};

class DisplayFaults : public Faults, public ::testing::WithParamInterface<DisplayCase> {
protected:
    static void SetUpTestSuite() { xvfb = std::make_unique<XvfbDisplay>(); }
    static void TearDownTestSuite() { xvfb.reset(); }
    static std::unique_ptr<XvfbDisplay> xvfb;
};

std::unique_ptr<XvfbDisplay> DisplayFaults::xvfb;

TEST_P(DisplayFaults, AreToldApartFromWorkingOnes)
{
    const DisplayCase& c = GetParam();
    ASSERT_TRUE(xvfb->isValid()) << "Xvfb did not start";
    ASSERT_TRUE(installCurrentCopy());
    QProcessEnvironment env = tree.environment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        env.remove(name);
    if (c.platform)
        env.insert("QT_QPA_PLATFORM", c.platform);
    if (c.display)
        env.insert("DISPLAY", qstrcmp(c.display, "xvfb") == 0 ? xvfb->name() : QString(c.display));
    if (c.wayland)
        env.insert("WAYLAND_DISPLAY", "wayland-0");

    const LauncherTree::Run run = tree.run(env);
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(c.exitCode, run.exitCode) << run.err.constData();
    const QByteArray log = tree.log();
    if (c.why) {
        EXPECT_TRUE(run.err.contains(c.why)) << run.err.constData();
        EXPECT_EQ(1, run.err.count('\n')) << "one line: " << run.err.constData();
        EXPECT_TRUE(log.contains(QByteArray("[ERROR] main(")) && log.contains(c.why)) << log.constData();
        EXPECT_FALSE(log.contains("running"));
        EXPECT_EQ((QStringList{"VendaneRidod.app", "log"}),
                  QDir(tree.userFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name));
    } else {
        EXPECT_TRUE(log.contains("done")) << log.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayFaults, ::testing::ValuesIn(kDisplayCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---------------------------------------------------------------------------------------------
// The demo client and its start script, as the package ships them.

// The processes whose program file lies below folder.
QList<int> processesBelow(const QString& folder)
{
    QList<int> found;
    for (const QString& entry : QDir("/proc").entryList(QDir::Dirs)) {
        bool number = false;
        const int pid = entry.toInt(&number);
        if (number && QFileInfo("/proc/" + entry + "/exe").canonicalFilePath().startsWith(folder + "/"))
            found << pid;
    }
    return found;
}

class DemoClient : public Faults {
protected:
    void SetUp() override
    {
        Faults::SetUp();
        const QString package = tree.root() + "/package/misthaven";
        ASSERT_TRUE(QDir().mkpath(package + "/bin") && QDir().mkpath(package + "/package"));
        ASSERT_TRUE(QFile::copy(VR_DEMO_CLIENT, package + "/bin/mist-drive-ui"));
        ASSERT_TRUE(QFile::copy(VR_DEMO_START_SCRIPT, package + "/package/start-stop"));
        ASSERT_TRUE(tree.writeFile(package + "/INFO", LauncherTree::versionFile(421)));
        env = tree.environment();
        env.insert("MIST_SHUTDOWN_MS", "0");
        folder = QFileInfo(tree.userFolder()).canonicalFilePath();
    }

    void TearDown() override
    {
        for (int pid : processesBelow(QFileInfo(tree.userFolder()).canonicalFilePath()))
            ::kill(pid, SIGKILL);
    }

    QByteArray pidFile() const
    {
        QFile file(tree.userFolder() + "/ui.pid");
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed() : QByteArray();
    }

    QProcessEnvironment env;
    QString folder;
};

TEST_F(DemoClient, TwoLaunchersInARowLeaveOneClient)
{
    ASSERT_EQ(0, tree.run(env).exitCode);
    folder = QFileInfo(tree.userFolder()).canonicalFilePath();
    const QList<int> first = processesBelow(folder);
    ASSERT_EQ(1, first.size());
    ASSERT_EQ(0, tree.run(env).exitCode); // what the menu entry does after login

    EXPECT_EQ(first, processesBelow(folder));
    EXPECT_EQ("pid=" + QByteArray::number(first.value(0)), pidFile());
}

// A client whose pid file another client has taken over leaves that file alone when it exits.
TEST_F(DemoClient, ExitingClientRemovesOnlyItsOwnPidFile)
{
    ASSERT_EQ(0, tree.run(env).exitCode);
    folder = QFileInfo(tree.userFolder()).canonicalFilePath();
    const QList<int> clients = processesBelow(folder);
    ASSERT_EQ(1, clients.size());
    ASSERT_TRUE(tree.writeFile(tree.userFolder() + "/ui.pid", "pid=" + QByteArray::number(::getpid()) + "\n"));

    ::kill(clients.value(0), SIGTERM);
    for (int i = 0; i < 100 && !processesBelow(folder).isEmpty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(processesBelow(folder).isEmpty()) << "the client did not stop";
    EXPECT_EQ("pid=" + QByteArray::number(::getpid()), pidFile());

    // Its own pid file it does remove.
    ASSERT_EQ(0, tree.run(env).exitCode);
    const QList<int> next = processesBelow(folder);
    ASSERT_EQ(1, next.size());
    ::kill(next.value(0), SIGTERM);
    for (int i = 0; i < 100 && !pidFile().isEmpty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(QByteArray(), pidFile());
}

} // namespace
