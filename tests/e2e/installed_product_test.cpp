// The installed resource root: as `cmake --install` lays it out and as unpacked from the Debian
// package, each checked file by file and then run on a private X display against a throwaway
// home. The product is made once for the whole program (Product.h); what only the Debian package
// adds is tested in debian_package_test.cpp.
#include "Config.h"
#include "Extractor.h"
#include "Product.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>

namespace {

const QString kLauncher = "bin/vendane-ridod-launcher";

// ---------------------------------------------------------------------------------------------
// The resource root, as installed and as unpacked from the package.

struct RootSource {
    const char* name;
    bool needsPackage;
    QString (*root)(const Product&);
    // Where the level file's content is, and the link that log/launcher.debug is (none: a file).
    QString (*levelFile)(const Product&);
    const char* levelLink;
};

const RootSource kRootSources[] = {
    {"CMakeInstall", false, [](const Product& p) { return p.installed; },
     [](const Product& p) { return p.installed + "/log/launcher.debug"; }, nullptr},
    // A link to the configuration file in /etc, which postinst makes from the default.
    {"DebianPackage", true, [](const Product& p) { return p.debRoot(); },
     [](const Product& p) { return p.unpacked + "/usr/share/vendane-ridod/launcher.debug"; },
     "/etc/vendane-ridod/launcher.debug"},
};

class ResourceRoot : public ::testing::TestWithParam<RootSource> {
protected:
    static void SetUpTestSuite() { display = std::make_unique<XvfbDisplay>(); }
    static void TearDownTestSuite() { display.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(product().error.isEmpty()) << product().error.toStdString();
        if (GetParam().needsPackage && !product().hasPackage())
            GTEST_SKIP() << Product::noPackageReason().toStdString();
        root = GetParam().root(product());
    }

    static const Product& product() { return Product::get(); }

    static std::unique_ptr<XvfbDisplay> display;
    QString root;
};

std::unique_ptr<XvfbDisplay> ResourceRoot::display;

TEST_P(ResourceRoot, HoldsEveryFileOfTheLayout)
{
    struct Expected {
        const char* path;
        bool executable;
    };
    const Expected files[] = {
        {"bin/vendane-ridod-launcher", true},
        {"INFO", false},
        {"images/ico_72_mist_haven.png", false},
        {"package/misthaven/INFO", false},
        {"package/misthaven/bin/mist-drive-ui", true},
        {"package/misthaven/package/start-stop", true},
        {"package/misthaven.kpg", false},
    };
    for (const Expected& f : files) {
        const QFileInfo info(root + "/" + f.path);
        EXPECT_TRUE(info.isFile() && !info.isSymLink()) << f.path;
        EXPECT_EQ(f.executable, info.isExecutable()) << f.path;
        EXPECT_GT(info.size(), 0) << f.path;
    }

    const QImage icon(root + "/images/ico_72_mist_haven.png");
    EXPECT_EQ(QSize(72, 72), icon.size());

    // The launcher reads log/launcher.debug: the file itself, or a link to the one in /etc.
    const QFileInfo level(root + "/log/launcher.debug");
    if (GetParam().levelLink) {
        EXPECT_TRUE(level.isSymLink());
        EXPECT_EQ(QString(GetParam().levelLink), level.symLinkTarget());
    } else {
        EXPECT_TRUE(level.isFile() && !level.isSymLink());
    }
    // Shipped thresholds: information for the launcher and the service, and a file the logger
    // accepts whole (one malformed line would make it apply none of its values).
    Config levels;
    ASSERT_EQ(0, levels.read(GetParam().levelFile(product()).toStdString()));
    EXPECT_EQ("6", levels["launcher_debug"]);
    EXPECT_EQ("6", levels["service_debug"]);
}

// Only the plug-ins the launcher loads, as links to the system Qt's own files: the X11 platform
// and the offscreen one that tells a dead display apart, never an image plug-in.
TEST_P(ResourceRoot, ShipsOnlyTheQtPluginsTheLauncherLoads)
{
    const QMap<QString, QFileInfo> shipped = entriesBelow(root + "/lib/plugins");
    QStringList plugins;
    for (auto it = shipped.cbegin(); it != shipped.cend(); ++it) {
        if (it.key().endsWith('/'))
            continue;
        plugins << it.key();
        EXPECT_TRUE(it->isSymLink()) << it.key().toStdString();
        const QString target = QString(VR_QT_PLUGIN_DIR) + "/" + it.key();
        EXPECT_EQ(target, it->symLinkTarget()) << it.key().toStdString();
        EXPECT_TRUE(QFileInfo(target).isFile()) << target.toStdString();
    }
    QStringList wanted = QString(VR_QT_PLUGINS).split(',');
    wanted.sort();
    EXPECT_EQ(wanted.join(' ').toStdString(), plugins.join(' ').toStdString());

    EXPECT_TRUE(plugins.contains("platforms/libqxcb.so"));
    EXPECT_TRUE(plugins.contains("platforms/libqoffscreen.so"));
    EXPECT_FALSE(shipped.contains("imageformats/"));
}

TEST_P(ResourceRoot, BothVersionFilesComeFromTheOneVersion)
{
    const QByteArray shipped = contentOf(root + "/INFO");
    EXPECT_EQ(shipped, contentOf(root + "/package/misthaven/INFO"));

    QSettings info(root + "/INFO", QSettings::IniFormat);
    info.beginGroup("Version");
    EXPECT_EQ(QString(VR_VERSION), info.value("major_version").toString() + "." +
                                       info.value("minor_version").toString() + "." +
                                       info.value("build_version").toString());
    EXPECT_FALSE(info.value("icon_overlay_version").toString().isEmpty());
}

TEST_P(ResourceRoot, ArchiveUnpacksToThePackageFolder)
{
    QTemporaryDir target;
    ASSERT_TRUE(target.isValid());
    Extractor extractor; // the launcher's own unpacking of the package archive
    extractor.SetSource((root + "/package/misthaven.kpg").toStdString());
    extractor.SetTarget(target.path().toStdString());
    ASSERT_EQ(0, extractor.Extract());

    const QString folder = root + "/package/misthaven";
    const QMap<QString, QFileInfo> unpacked = entriesBelow(target.path());
    ASSERT_EQ(entriesBelow(folder).keys(), unpacked.keys());
    for (auto it = unpacked.cbegin(); it != unpacked.cend(); ++it) {
        if (it->isDir())
            continue;
        EXPECT_EQ(contentOf(folder + "/" + it.key()), contentOf(it->filePath())) << it.key().toStdString();
        EXPECT_EQ(QFileInfo(folder + "/" + it.key()).isExecutable(), it->isExecutable()) << it.key().toStdString();
    }
}

// A login on a fresh X display: an older per-user copy, its client running, is replaced by the
// shipped one. The progress dialog shows the icon (read with only the shipped plug-ins), the new
// client starts and shows its window, and its start script stops it again.
TEST_P(ResourceRoot, LauncherUpgradesAHomeAndStartsTheClient)
{
    ASSERT_TRUE(display->isValid()) << "Xvfb did not start";
    QTemporaryDir session;
    ASSERT_TRUE(session.isValid());
    const QString home = session.path() + "/home";
    const QString app = home + "/.VendaneRidod/VendaneRidod.app";
    ASSERT_TRUE(QDir().mkpath(app + "/bin"));
    ASSERT_TRUE(QDir().mkpath(app + "/package"));
    ASSERT_TRUE(QFile::copy(root + "/package/misthaven/bin/mist-drive-ui", app + "/bin/mist-drive-ui"));
    ASSERT_TRUE(QFile::copy(root + "/package/misthaven/package/start-stop", app + "/package/start-stop"));
    QFile older(app + "/INFO");
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("[Version]\nmajor_version=1\nminor_version=0\nbuild_version=1\n");
    older.close();
    ASSERT_TRUE(QDir().mkpath(session.path() + "/run"));
    QFile::setPermissions(session.path() + "/run", QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", session.path() + "/run");
    env.insert("DISPLAY", display->name());
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("MIST_SHUTDOWN_MS", "200");
    env.remove("XDG_CURRENT_DESKTOP");
    env.remove("XDG_DATA_HOME");

    // The old client takes a while to stop, so the dialog stays up meanwhile.
    QProcessEnvironment slowToStop = env;
    slowToStop.insert("MIST_SHUTDOWN_MS", "1500");
    ASSERT_TRUE(runTool(app + "/package/start-stop", {"start"}, slowToStop).ok());
    const pid_t oldPid = contentOf(home + "/.VendaneRidod/ui.pid").trimmed().mid(4).toInt();
    ASSERT_GT(oldPid, 1);

    QProcess launcher;
    launcher.setProcessEnvironment(env);
    launcher.start(root + "/" + kLauncher, QStringList());
    ASSERT_TRUE(launcher.waitForStarted());
    QByteArray dialogIcon;
    // waitForFinished both waits and notices that the launcher has ended.
    for (QDeadlineTimer waited(20000); dialogIcon.isEmpty() && !waited.hasExpired() &&
                                       launcher.state() != QProcess::NotRunning;
         launcher.waitForFinished(50)) {
        if (display->hasMappedWindow("Vendane Ridod Client"))
            dialogIcon = display->windowProperty("Vendane Ridod Client", "_NET_WM_ICON");
    }
    EXPECT_TRUE(dialogIcon.contains("Icon (72 x 72)")) << "the dialog's icon: " << dialogIcon.constData();
    ASSERT_TRUE(launcher.waitForFinished(60000));
    EXPECT_EQ(QProcess::NormalExit, launcher.exitStatus());
    EXPECT_EQ(0, launcher.exitCode()) << launcher.readAllStandardError().constData();
    EXPECT_EQ("lib path = '" + root.toUtf8() + "/lib/plugins'\n", launcher.readAllStandardOutput());
    EXPECT_EQ(contentOf(root + "/INFO"), contentOf(app + "/INFO"));
    EXPECT_TRUE(QFileInfo(app + "/package/start-stop").isExecutable());

    // The start script returned once the new client had written its pid file.
    const QByteArray pidLine = contentOf(home + "/.VendaneRidod/ui.pid").trimmed();
    ASSERT_TRUE(pidLine.startsWith("pid=")) << pidLine.constData();
    const pid_t pid = pidLine.mid(4).toInt();
    ASSERT_GT(pid, 1);
    EXPECT_NE(oldPid, pid);
    EXPECT_EQ(0, ::kill(pid, 0));
    EXPECT_EQ(app + "/bin/mist-drive-ui", QFileInfo("/proc/" + QString::number(pid) + "/exe").symLinkTarget());
    bool shown = false;
    for (int i = 0; i < 100 && !shown; ++i, QThread::msleep(50))
        shown = display->hasMappedWindow("Vendane Ridod Client (demo)");
    EXPECT_TRUE(shown) << "the client's window never appeared";

    const Ran stop = runTool(app + "/package/start-stop", {"stop"}, env);
    EXPECT_TRUE(stop.ok()) << stop.say().toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + "/.VendaneRidod/ui.pid"));
    // Ended, the old client and the new: gone, or a zombie waiting for whoever adopted it.
    for (const pid_t started : {oldPid, pid}) {
        const QByteArray stat = contentOf("/proc/" + QString::number(started) + "/stat");
        const bool ended = stat.isEmpty() || stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
        EXPECT_TRUE(ended) << stat.constData();
        if (!ended)
            ::kill(started, SIGKILL);
    }
}

INSTANTIATE_TEST_SUITE_P(Installed, ResourceRoot, ::testing::ValuesIn(kRootSources),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
