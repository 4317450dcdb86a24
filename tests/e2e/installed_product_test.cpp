// The installed product: the resource root that `cmake --install` lays out and the same root
// unpacked from the Debian package, each checked file by file and then run on a private X display
// against a throwaway home. The tree and the package are made once for the whole program.
#include "Config.h"
#include "Extractor.h"
#include "XvfbDisplay.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <memory>

namespace {

const QString kPluginKinds = VR_QT_PLUGIN_KINDS;
const QString kLauncher = "bin/vendane-ridod-launcher";
const QString kDesktopEntry = "usr/share/applications/vendane-ridod-launcher.desktop";
const QString kAutostartEntry = "etc/xdg/autostart/vendane-ridod-launcher.desktop";
const QString kThemeIcon = "usr/share/icons/hicolor/72x72/apps/vendane-ridod.png";

struct Ran {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool ok() const { return finished && exitCode == 0; }
    QString say() const { return QString::fromUtf8(out + err); }
};

Ran runTool(const QString& program, const QStringList& arguments,
            const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Ran ran;
    ran.finished = process.waitForFinished(180000);
    if (!ran.finished) {
        process.kill();
        process.waitForFinished();
    }
    ran.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    ran.out = process.readAllStandardOutput();
    ran.err = process.readAllStandardError();
    return ran;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every entry below a folder by its relative path ("bin/", "bin/x"; folders end in "/").
QMap<QString, QFileInfo> entriesBelow(const QString& root)
{
    QMap<QString, QFileInfo> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = QDir(root).relativeFilePath(it.filePath());
        entries.insert(it.fileInfo().isDir() && !it.fileInfo().isSymLink() ? relative + "/" : relative,
                       it.fileInfo());
    }
    return entries;
}

// The product as a user receives it, made once: an installed tree, the desktop component of that
// installation under a DESTDIR, and the Debian package unpacked.
class Product {
public:
    static const Product& get()
    {
        static const Product product;
        return product;
    }

    QString error;     // what went wrong while making it; empty when all is there
    QString installed; // cmake --install --prefix
    QString entries;   // DESTDIR of cmake --install --component desktop
    QString debFile;
    QString unpacked;  // dpkg-deb -x
    QString debRoot() const { return unpacked + "/opt/vendane-ridod"; }

private:
    Product()
    {
        installed = dir.path() + "/prefix";
        entries = dir.path() + "/destdir";
        unpacked = dir.path() + "/unpacked";
        error = make();
    }

    // Empty on success, else the step that failed and what it said.
    QString make()
    {
        const Ran install = runTool(VR_CMAKE, {"--install", VR_BUILD_DIR, "--prefix", installed});
        if (!install.ok())
            return "cmake --install failed:\n" + install.say();
        QProcessEnvironment destdir = QProcessEnvironment::systemEnvironment();
        destdir.insert("DESTDIR", entries);
        const Ran desktop =
            runTool(VR_CMAKE, {"--install", VR_BUILD_DIR, "--prefix", installed, "--component", "desktop"}, destdir);
        if (!desktop.ok())
            return "cmake --install --component desktop failed:\n" + desktop.say();
        const QString out = dir.path() + "/deb";
        const Ran cpack = runTool(VR_CPACK, {"-G", "DEB", "--config", VR_BUILD_DIR "/CPackConfig.cmake", "-B", out});
        const QStringList debs = QDir(out).entryList({"*.deb"}, QDir::Files);
        if (!cpack.ok() || debs.size() != 1)
            return "cpack made no package:\n" + cpack.say();
        debFile = out + "/" + debs.first();
        const Ran unpack = runTool("dpkg-deb", {"-x", debFile, unpacked});
        if (!unpack.ok())
            return "dpkg-deb -x failed:\n" + unpack.say();
        return QString();
    }

    QTemporaryDir dir;
};

// ---------------------------------------------------------------------------------------------
// The resource root, as installed and as unpacked from the package.

struct RootSource {
    const char* name;
    QString (*root)(const Product&);
};

const RootSource kRootSources[] = {
    {"CMakeInstall", [](const Product& p) { return p.installed; }},
    {"DebianPackage", [](const Product& p) { return p.debRoot(); }},
};

class ResourceRoot : public ::testing::TestWithParam<RootSource> {
protected:
    static void SetUpTestSuite() { display = std::make_unique<XvfbDisplay>(); }
    static void TearDownTestSuite() { display.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(product().error.isEmpty()) << product().error.toStdString();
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
        {"log/launcher.debug", false},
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

    // Shipped thresholds: information for the launcher and the service, and a file the logger
    // accepts whole (one malformed line would make it apply none of its values).
    Config levels;
    ASSERT_EQ(0, levels.read((root + "/log/launcher.debug").toStdString()));
    EXPECT_EQ("6", levels["launcher_debug"]);
    EXPECT_EQ("6", levels["service_debug"]);
}

TEST_P(ResourceRoot, CarriesCopiesOfTheSystemQtPlugins)
{
    for (const QString& kind : kPluginKinds.split(',')) {
        const QString system = QString(VR_QT_PLUGIN_DIR) + "/" + kind;
        const QString shipped = root + "/lib/plugins/" + kind;
        ASSERT_TRUE(QFileInfo(system).isDir()) << "the system Qt lacks " << kind.toStdString();
        EXPECT_FALSE(QFileInfo(shipped).isSymLink()) << kind.toStdString();
        const QMap<QString, QFileInfo> want = entriesBelow(system);
        const QMap<QString, QFileInfo> have = entriesBelow(shipped);
        EXPECT_FALSE(want.isEmpty()) << kind.toStdString();
        EXPECT_EQ(want.keys(), have.keys()) << kind.toStdString();
        for (auto it = have.cbegin(); it != have.cend(); ++it) {
            EXPECT_FALSE(it->isSymLink()) << it.key().toStdString();
            EXPECT_EQ(want.value(it.key()).size(), it->size()) << it.key().toStdString();
        }
    }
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

// A login on a fresh X display: an older per-user copy is replaced by the shipped one, the demo
// client starts and shows its window, and its start script stops it again.
TEST_P(ResourceRoot, LauncherUpgradesAHomeAndStartsTheClient)
{
    ASSERT_TRUE(display->isValid()) << "Xvfb did not start";
    QTemporaryDir session;
    ASSERT_TRUE(session.isValid());
    const QString home = session.path() + "/home";
    const QString app = home + "/.VendaneRidod/VendaneRidod.app";
    ASSERT_TRUE(QDir().mkpath(app + "/bin"));
    ASSERT_TRUE(QFile::copy(root + "/package/misthaven/bin/mist-drive-ui", app + "/bin/mist-drive-ui"));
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

    const Ran launcher = runTool(root + "/" + kLauncher, {}, env);
    ASSERT_TRUE(launcher.finished);
    EXPECT_EQ(0, launcher.exitCode) << launcher.say().toStdString();
    EXPECT_EQ("lib path = '" + root.toUtf8() + "/lib/plugins'\n", launcher.out);
    EXPECT_EQ(contentOf(root + "/INFO"), contentOf(app + "/INFO"));
    EXPECT_TRUE(QFileInfo(app + "/package/start-stop").isExecutable());

    // The start script returned once the client had written its pid file.
    const QByteArray pidLine = contentOf(home + "/.VendaneRidod/ui.pid").trimmed();
    ASSERT_TRUE(pidLine.startsWith("pid=")) << pidLine.constData();
    const pid_t pid = pidLine.mid(4).toInt();
    ASSERT_GT(pid, 1);
    EXPECT_EQ(0, ::kill(pid, 0));
    EXPECT_EQ(app + "/bin/mist-drive-ui", QFileInfo("/proc/" + QString::number(pid) + "/exe").symLinkTarget());
    bool shown = false;
    for (int i = 0; i < 100 && !shown; ++i, QThread::msleep(50))
        shown = display->hasMappedWindow("Vendane Ridod Client (demo)");
    EXPECT_TRUE(shown) << "the client's window never appeared";

    const Ran stop = runTool(app + "/package/start-stop", {"stop"}, env);
    EXPECT_TRUE(stop.ok()) << stop.say().toStdString();
    EXPECT_FALSE(QFileInfo::exists(home + "/.VendaneRidod/ui.pid"));
    // Ended: gone, or a zombie waiting for whoever adopted it to reap it.
    const QByteArray stat = contentOf("/proc/" + QString::number(pid) + "/stat");
    const bool ended = stat.isEmpty() || stat.mid(stat.lastIndexOf(')') + 2, 1) == "Z";
    EXPECT_TRUE(ended) << stat.constData();
    if (!ended)
        ::kill(pid, SIGKILL);
}

INSTANTIATE_TEST_SUITE_P(Installed, ResourceRoot, ::testing::ValuesIn(kRootSources),
                         [](const auto& tested) { return std::string(tested.param.name); });

// ---------------------------------------------------------------------------------------------
// What the Debian package adds: its control data, the desktop entries and lintian's verdict.

class DebianPackage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(product().error.isEmpty()) << product().error.toStdString(); }
    static const Product& product() { return Product::get(); }

    static QString field(const QString& name)
    {
        return QString::fromUtf8(runTool("dpkg-deb", {"-f", product().debFile, name}).out).trimmed();
    }
};

TEST_F(DebianPackage, UnpacksToTheInstalledTree)
{
    const QMap<QString, QFileInfo> installed = entriesBelow(product().installed);
    const QMap<QString, QFileInfo> packaged = entriesBelow(product().debRoot());
    ASSERT_EQ(installed.keys(), packaged.keys());
    for (auto it = packaged.cbegin(); it != packaged.cend(); ++it) {
        if (it->isDir() || it.key() == kLauncher) // the package's launcher is stripped
            continue;
        EXPECT_EQ(contentOf(installed.value(it.key()).filePath()), contentOf(it->filePath())) << it.key().toStdString();
    }
}

TEST_F(DebianPackage, ControlDataNamesTheDependencies)
{
    EXPECT_EQ("vendane-ridod", field("Package"));
    EXPECT_EQ(QString(VR_VERSION), field("Version"));
    const QStringList depends = field("Depends").split(", ");
    QStringList names;
    for (const QString& alternatives : depends)
        for (const QString& dependency : alternatives.split(" | "))
            names << dependency.section(' ', 0, 0);
    // The fonts of the dialog, the libraries of the launcher and the client (from the binaries),
    // and Qt's private ABI, which the copied plug-ins are tied to.
    for (const char* name : {"fonts-liberation", "fonts-thai-tlwg", "libc6", "libstdc++6", "libqt5core5a",
                             "libqt5gui5", "libqt5widgets5", "libarchive13", "qtbase-abi-5-15-8"})
        EXPECT_TRUE(names.contains(name)) << name << " missing from: " << field("Depends").toStdString();

    const Ran control = runTool("dpkg-deb", {"--ctrl-tarfile", product().debFile});
    ASSERT_TRUE(control.ok());
    EXPECT_TRUE(control.out.contains("conffiles")); // a changed autostart entry survives upgrades
}

// Each entry, from the package and from `cmake --install --component desktop`, passes the
// validator, runs the launcher of its own installation and shows the themed icon.
TEST_F(DebianPackage, DesktopEntriesAreValidAndRunTheInstalledLauncher)
{
    struct Entry {
        QString file;
        QString launcher;
    };
    const Product& p = product();
    const Entry entries[] = {
        {p.unpacked + "/" + kDesktopEntry, "/opt/vendane-ridod/" + kLauncher},
        {p.unpacked + "/" + kAutostartEntry, "/opt/vendane-ridod/" + kLauncher},
        {p.entries + "/" + kDesktopEntry, p.installed + "/" + kLauncher},
        {p.entries + "/" + kAutostartEntry, p.installed + "/" + kLauncher},
    };
    for (const Entry& e : entries) {
        const Ran validate = runTool("desktop-file-validate", {e.file});
        EXPECT_TRUE(validate.ok() && validate.out.isEmpty()) << e.file.toStdString() << ": " << validate.say().toStdString();
        const QList<QByteArray> lines = contentOf(e.file).split('\n');
        EXPECT_TRUE(lines.contains("Exec=" + e.launcher.toUtf8())) << e.file.toStdString();
        EXPECT_TRUE(lines.contains("Icon=vendane-ridod")) << e.file.toStdString();
    }
    EXPECT_TRUE(QFileInfo(p.unpacked + "/opt/vendane-ridod/" + kLauncher).isExecutable());
    for (const QString& root : {p.unpacked, p.entries})
        EXPECT_EQ(QSize(72, 72), QImage(root + "/" + kThemeIcon).size()) << root.toStdString();
}

TEST_F(DebianPackage, LintianReportsNoErrorsOrWarnings)
{
    const Ran lintian = runTool("lintian", {product().debFile});
    EXPECT_EQ(0, lintian.exitCode) << lintian.say().toStdString();
    EXPECT_FALSE(lintian.out.contains("\nE: ") || lintian.out.startsWith("E: ")) << lintian.say().toStdString();
    EXPECT_FALSE(lintian.out.contains("\nW: ") || lintian.out.startsWith("W: ")) << lintian.say().toStdString();
}

} // namespace
