// What the Debian package adds to the resource root, checked as a Debian maintainer and a desktop
// user would: its contents (the command on PATH, the manual page, the AppStream metadata, the
// icons, the configuration files, the history), the verdicts of lintian, appstreamcli and
// desktop-file-validate, its dependencies, and its maintainer scripts run by dpkg on a throwaway
// root. Skipped, with a message, where dpkg-deb is missing.
#include "Product.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <unistd.h>

#include <set>

namespace {

const QString kLauncher = "bin/vendane-ridod-launcher";
const QString kDesktopEntry = "usr/share/applications/vendane-ridod-launcher.desktop";
const QString kAutostartEntry = "etc/xdg/autostart/vendane-ridod-launcher.desktop";
const QString kMetainfo = "usr/share/metainfo/com.vendane_ridod.client.metainfo.xml";
const QString kManPage = "usr/share/man/man1/vendane-ridod-launcher.1.gz";
const QString kDoc = "usr/share/doc/vendane-ridod";
const QString kLevelConffile = "/etc/vendane-ridod/launcher.debug";
const QString kLevelDefault = "/usr/share/vendane-ridod/launcher.debug"; // postinst's source of it

// A relation field's package names, alternatives included, without versions.
QStringList packageNames(const QString& field)
{
    QStringList names;
    for (const QString& relation : field.split(',', Qt::SkipEmptyParts))
        for (const QString& alternative : relation.split('|'))
            names << alternative.trimmed().section(' ', 0, 0);
    return names;
}

QByteArray gunzip(const QString& path)
{
    return runTool("gzip", {"-dc", path}).out;
}

struct Release {
    QString version;
    QString date; // yyyy-MM-dd
    bool operator==(const Release& other) const { return version == other.version && date == other.date; }
};

// The entries of a Debian changelog, newest first.
QList<Release> changelogReleases(const QByteArray& changelog)
{
    QList<Release> releases;
    QString version;
    for (const QString& line : QString::fromUtf8(changelog).split('\n')) {
        const QRegularExpressionMatch head = QRegularExpression("^vendane-ridod \\(([^)]+)\\)").match(line);
        if (head.hasMatch())
            version = head.captured(1);
        const QRegularExpressionMatch trailer = QRegularExpression("^ -- .+>  (.+)$").match(line);
        if (trailer.hasMatch()) {
            const QDateTime when = QDateTime::fromString(trailer.captured(1), Qt::RFC2822Date);
            releases << Release{version, when.isValid() ? when.toString("yyyy-MM-dd") : "invalid date"};
        }
    }
    return releases;
}

// Which package owns each of these files or file name patterns (dpkg-query -S).
QSet<QString> owners(const QStringList& patterns)
{
    QSet<QString> packages;
    if (patterns.isEmpty())
        return packages;
    const Ran search = runTool("dpkg-query", QStringList{"-S"} + patterns);
    for (const QByteArray& line : search.out.split('\n')) {
        const int colonSpace = line.indexOf(": ");
        if (colonSpace <= 0 || line.startsWith("diversion"))
            continue;
        for (const QByteArray& owner : line.left(colonSpace).split(','))
            packages << QString::fromUtf8(owner.trimmed()).section(':', 0, 0);
    }
    return packages;
}

// The packages of the shared libraries that these ELF files name as needed.
QSet<QString> packagesNeededBy(const QStringList& files)
{
    QSet<QString> libraries;
    for (const QString& file : files) {
        const Ran dynamic = runTool("readelf", {"--dynamic", "--wide", file});
        QRegularExpressionMatchIterator it =
            QRegularExpression("\\(NEEDED\\)\\s+Shared library: \\[([^\\]]+)\\]").globalMatch(dynamic.out);
        while (it.hasNext())
            libraries << "*/" + it.next().captured(1);
    }
    return owners(libraries.values());
}

// The ELF files below a folder, links not followed.
QStringList elfFilesBelow(const QString& root)
{
    QStringList files;
    const QMap<QString, QFileInfo> entries = entriesBelow(root);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        if (!it->isFile() || it->isSymLink())
            continue;
        QFile file(it->filePath());
        if (file.open(QIODevice::ReadOnly) && file.read(4) == "\x7f" "ELF")
            files << it->filePath();
    }
    return files;
}

class DebianPackage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(product().error.isEmpty()) << product().error.toStdString();
        if (!product().hasPackage())
            GTEST_SKIP() << Product::noPackageReason().toStdString();
    }
    static const Product& product() { return Product::get(); }

    static QString field(const QString& name)
    {
        return QString::fromUtf8(runTool("dpkg-deb", {"-f", product().debFile, name}).out).trimmed();
    }
    static QString unpacked(const QString& path) { return product().unpacked + "/" + path; }
};

TEST_F(DebianPackage, UnpacksToTheInstalledTree)
{
    const QMap<QString, QFileInfo> installed = entriesBelow(product().installed);
    const QMap<QString, QFileInfo> packaged = entriesBelow(product().debRoot());
    ASSERT_EQ(installed.keys(), packaged.keys());
    for (auto it = packaged.cbegin(); it != packaged.cend(); ++it) {
        const QFileInfo& mine = installed[it.key()];
        if (it->isDir() || it.key() == kLauncher) // the package's launcher is stripped
            continue;
        if (it.key() == "log/launcher.debug") { // in the package a link to the configuration file
            EXPECT_EQ(kLevelConffile, it->symLinkTarget());
            EXPECT_EQ(contentOf(mine.filePath()), contentOf(unpacked(kLevelDefault.mid(1))));
        } else if (it->isSymLink()) {
            EXPECT_EQ(mine.symLinkTarget(), it->symLinkTarget()) << it.key().toStdString();
        } else {
            EXPECT_EQ(contentOf(mine.filePath()), contentOf(it->filePath())) << it.key().toStdString();
        }
    }
}

TEST_F(DebianPackage, CommandOnPathRunsTheLauncherUnderOpt)
{
    const QFileInfo command(unpacked("usr/bin/vendane-ridod-launcher"));
    ASSERT_TRUE(command.isSymLink());
    EXPECT_EQ("/opt/vendane-ridod/" + kLauncher, command.symLinkTarget());
    EXPECT_TRUE(QFileInfo(unpacked("opt/vendane-ridod/" + kLauncher)).isExecutable());
}

// The manual page renders without a warning and says what a user or administrator looks up
// there: what the program does, its options, files, environment and exit codes.
TEST_F(DebianPackage, ManualPageDocumentsTheProgram)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MANWIDTH", "200");
    env.insert("LC_ALL", "C.UTF-8");
    const Ran man = runTool("man", {"--warnings", "-E", "UTF-8", "-l", unpacked(kManPage)}, env);
    ASSERT_TRUE(man.ok()) << man.say().toStdString();
    EXPECT_TRUE(man.err.isEmpty()) << man.err.constData();
    const QString page = QString::fromUtf8(man.out);

    const QStringList expected = {
        "vendane-ridod-launcher - ", "SYNOPSIS", "DESCRIPTION", "login", "OPTIONS", "FILES", "ENVIRONMENT",
        "EXIT STATUS", "~/.VendaneRidod/VendaneRidod.app", "~/.VendaneRidod/log/launcher.log", kLevelConffile,
        "HOME", "XDG_RUNTIME_DIR", "XDG_CURRENT_DESKTOP", "XDG_DATA_HOME", "LC_ALL", "LC_MESSAGES", "LANG",
        "LANGUAGE", VR_VERSION};
    for (const QString& text : expected)
        EXPECT_TRUE(page.contains(text)) << "the manual page lacks '" << text.toStdString() << "'";

    // Every option the program's own usage lists.
    const Ran usage = runTool(unpacked("opt/vendane-ridod/" + kLauncher), {"--help"});
    ASSERT_TRUE(usage.ok());
    QRegularExpressionMatchIterator option = QRegularExpression("(?<![\\w-])(--?[a-z][a-z-]*)").globalMatch(
        QString::fromUtf8(usage.out).section("Options:", 1));
    int options = 0;
    for (; option.hasNext(); ++options) {
        const QString name = option.next().captured(1);
        EXPECT_TRUE(page.contains(name)) << "the manual page lacks the option " << name.toStdString();
    }
    EXPECT_GE(options, 4) << usage.out.constData();
    for (const char* code : {"0", "1", "2"})
        EXPECT_TRUE(page.contains(QRegularExpression(QString("\\n\\s+%1\\n").arg(code)))) << "exit code " << code;
}

TEST_F(DebianPackage, MetainfoPassesTheValidatorAndListsEveryRelease)
{
    const Ran validate = runTool("appstreamcli", {"validate", "--pedantic", "--no-net", "--explain", unpacked(kMetainfo)});
    EXPECT_TRUE(validate.ok()) << validate.say().toStdString();
    EXPECT_FALSE(validate.say().contains(QRegularExpression("^[EWIP]: ", QRegularExpression::MultilineOption)))
        << validate.say().toStdString();

    const QString metainfo = QString::fromUtf8(contentOf(unpacked(kMetainfo)));
    EXPECT_TRUE(metainfo.contains("<id>com.vendane_ridod.client</id>"));
    // No address the validator would try to reach and fail on while there is no real one.
    EXPECT_FALSE(metainfo.contains("<url")) << metainfo.toStdString();
    // What it launches and shows exists in the package.
    const QRegularExpressionMatch launchable =
        QRegularExpression("<launchable type=\"desktop-id\">([^<]+)</launchable>").match(metainfo);
    ASSERT_TRUE(launchable.hasMatch());
    EXPECT_TRUE(QFileInfo::exists(unpacked("usr/share/applications/" + launchable.captured(1))));
    const QRegularExpressionMatch icon = QRegularExpression("<icon type=\"stock\">([^<]+)</icon>").match(metainfo);
    ASSERT_TRUE(icon.hasMatch());
    EXPECT_TRUE(QFileInfo::exists(unpacked("usr/share/icons/hicolor/scalable/apps/" + icon.captured(1) + ".svg")));

    // The releases are the changelog's, newest first.
    QList<Release> releases;
    QRegularExpressionMatchIterator it =
        QRegularExpression("<release version=\"([^\"]+)\" date=\"([^\"]+)\"").globalMatch(metainfo);
    while (it.hasNext()) {
        const QRegularExpressionMatch release = it.next();
        releases << Release{release.captured(1), release.captured(2)};
    }
    const QList<Release> history = changelogReleases(gunzip(unpacked(kDoc + "/changelog.gz")));
    ASSERT_FALSE(releases.isEmpty());
    EXPECT_EQ(QString(VR_VERSION), releases.first().version);
    EXPECT_TRUE(releases == history) << metainfo.toStdString();
}

// The history is the tree's changelog: this version first, every earlier one kept, newest first.
TEST_F(DebianPackage, ChangelogKeepsTheHistory)
{
    const QByteArray changelog = gunzip(unpacked(kDoc + "/changelog.gz"));
    EXPECT_EQ(contentOf(VR_SOURCE_DIR "/packaging/debian/changelog"), changelog);
    const QList<Release> releases = changelogReleases(changelog);
    ASSERT_GE(releases.size(), 2);
    EXPECT_EQ(QString(VR_VERSION), releases.first().version);
    EXPECT_EQ("1.0.421", releases.last().version); // the first packaged release stays
    for (int i = 1; i < releases.size(); ++i) {
        EXPECT_TRUE(runTool("dpkg", {"--compare-versions", releases[i - 1].version, "gt", releases[i].version}).ok())
            << releases[i - 1].version.toStdString() << " before " << releases[i].version.toStdString();
        EXPECT_GE(releases[i - 1].date, releases[i].date);
    }
}

TEST_F(DebianPackage, ReadmeDebianSaysWhereTheUsersFilesAreAndWhatPurgeLeaves)
{
    const QString readme = QString::fromUtf8(contentOf(unpacked(kDoc + "/README.Debian")));
    for (const QString& text : {QString("~/.VendaneRidod/VendaneRidod.app"), QString("~/.VendaneRidod/log/launcher.log"),
                                kLevelConffile, QString("launcher_debug = 7"), QString("purging")})
        EXPECT_TRUE(readme.contains(text)) << "README.Debian lacks '" << text.toStdString() << "'";
}

// The themed icon at every size a desktop asks for, in the package and from
// `cmake --install --component desktop`, all drawn from the one drawing as the dialog icon.
TEST_F(DebianPackage, ThemedIconsHaveTheirSizesAndOneDrawing)
{
    const QImage dialogIcon = QImage(unpacked("opt/vendane-ridod/images/ico_72_mist_haven.png"))
                                  .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(QSize(72, 72), dialogIcon.size());
    for (const QString& base : {product().unpacked + "/usr/share", product().entries + "/usr/share"}) {
        const QString theme = base + "/icons/hicolor";
        for (int size : {48, 64, 72, 128, 256}) {
            const QString path = QString("%1/%2x%2/apps/vendane-ridod.png").arg(theme).arg(size);
            const QImage icon(path);
            EXPECT_EQ(QSize(size, size), icon.size()) << path.toStdString();
            // The rounded tile: clear corners, an opaque middle.
            EXPECT_EQ(0, qAlpha(icon.pixel(0, 0))) << path.toStdString();
            EXPECT_EQ(255, qAlpha(icon.pixel(size / 2, size - size / 8))) << path.toStdString();
        }
        EXPECT_EQ(contentOf(theme + "/72x72/apps/vendane-ridod.png"),
                  contentOf(unpacked("opt/vendane-ridod/images/ico_72_mist_haven.png")));

        // The SVG is the same picture: drawn at 72 px it matches the dialog icon.
        QSvgRenderer svg(theme + "/scalable/apps/vendane-ridod.svg");
        ASSERT_TRUE(svg.isValid()) << theme.toStdString();
        EXPECT_EQ(QRect(0, 0, 72, 72), svg.viewBox());
        QImage drawn(72, 72, QImage::Format_ARGB32);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        double difference = 0;
        for (int y = 0; y < 72; ++y)
            for (int x = 0; x < 72; ++x) {
                const QColor a = drawn.pixelColor(x, y), b = dialogIcon.pixelColor(x, y);
                difference += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                              std::abs(a.blue() - b.blue()) + std::abs(a.alpha() - b.alpha());
            }
        EXPECT_LT(difference / (72 * 72 * 4), 4.0) << "mean difference per channel";
    }
}

// Each entry, from the package and from `cmake --install --component desktop`, passes the
// validator with nothing to say, runs the launcher of its own installation and shows the icon.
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
        // Desktops skip the entry once the package is removed (the autostart entry, a conffile,
        // stays until purge): no login tries to run a launcher that is gone.
        EXPECT_TRUE(lines.contains("TryExec=" + e.launcher.toUtf8())) << e.file.toStdString();
        EXPECT_TRUE(lines.contains("Icon=vendane-ridod")) << e.file.toStdString();
    }
}

TEST_F(DebianPackage, ControlDataNamesTheDependenciesAndConfigurationFiles)
{
    EXPECT_EQ("vendane-ridod", field("Package"));
    EXPECT_EQ(QString(VR_VERSION), field("Version"));
    const QStringList depends = packageNames(field("Depends"));
    // The fonts of the dialog and the libraries of the launcher and the client.
    for (const char* name : {"fonts-liberation", "fonts-thai-tlwg", "libc6", "libstdc++6", "libqt5core5a",
                             "libqt5gui5", "libqt5widgets5", "libarchive13"})
        EXPECT_TRUE(depends.contains(name)) << name << " missing from: " << field("Depends").toStdString();
    // The packages whose plug-ins lib/plugins links to.
    QStringList shipped;
    for (const QString& plugin : QString(VR_QT_PLUGINS).split(','))
        shipped << QString(VR_QT_PLUGIN_DIR) + "/" + plugin;
    for (const QString& owner : owners(shipped))
        EXPECT_TRUE(depends.contains(owner)) << owner.toStdString() << " missing from: " << field("Depends").toStdString();
    // The faces of Chinese, Japanese and Korean.
    EXPECT_TRUE(packageNames(field("Recommends")).contains("fonts-noto-cjk")) << field("Recommends").toStdString();

    // The autostart entry survives upgrades with an administrator's changes. The level file is
    // the maintainer scripts' (see below), so no script of the package ever writes a conffile.
    const QStringList conffiles = QString::fromUtf8(contentOf(product().control + "/conffiles")).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(QStringList({"/" + kAutostartEntry}), conffiles);
    EXPECT_TRUE(QFileInfo(product().unpacked + "/" + kAutostartEntry).isFile());
    EXPECT_FALSE(QFileInfo::exists(product().unpacked + kLevelConffile)) << "made by postinst, not shipped";
}

// The package owns its own folders and no folder of the base system, and says how much room
// its files take as dpkg-gencontrol counts it: each file and link in whole KiB, each folder 1.
TEST_F(DebianPackage, OwnsOnlyItsOwnFoldersAndStatesItsInstalledSize)
{
    const Ran contents = runTool("dpkg-deb", {"--contents", product().debFile});
    ASSERT_TRUE(contents.ok()) << contents.say().toStdString();
    const QStringList lines = QString::fromUtf8(contents.out).split('\n', Qt::SkipEmptyParts);
    qint64 kib = 0;
    QStringList folders;
    for (const QString& line : lines) {
        const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
        ASSERT_GE(fields.size(), 6) << line.toStdString();
        if (fields[0].startsWith('-'))
            kib += (fields[2].toLongLong() + 1023) / 1024;
        else
            kib += 1;
        if (fields[0].startsWith('d'))
            folders << fields[5];
    }
    EXPECT_FALSE(folders.contains("./opt/")) << "dpkg would remove /opt on purge";
    EXPECT_TRUE(folders.contains("./opt/vendane-ridod/"));
    EXPECT_EQ(QString::number(kib), field("Installed-Size"));
}

// Depends follows from what ships: nothing in it (or in Recommends) is there only for a Qt
// plug-in the package leaves out (the image formats, the GTK theme, eglfs, libinput, ...).
TEST_F(DebianPackage, DependsHoldsNothingOnlyAnUnshippedPluginNeeds)
{
    QStringList shippedPlugins;
    for (const QString& plugin : QString(VR_QT_PLUGINS).split(','))
        shippedPlugins << QString(VR_QT_PLUGIN_DIR) + "/" + plugin;
    QStringList otherPlugins;
    for (const QString& file : elfFilesBelow(VR_QT_PLUGIN_DIR))
        if (!shippedPlugins.contains(file))
            otherPlugins << file;
    ASSERT_FALSE(otherPlugins.isEmpty());

    const QSet<QString> needed = packagesNeededBy(shippedPlugins + elfFilesBelow(product().unpacked)) +
                                 owners(shippedPlugins);
    const QSet<QString> onlyForOthers = (packagesNeededBy(otherPlugins) + owners(otherPlugins)) - needed;
    // The Qt of these machines has such plug-ins (scripts/bootstrap installs some), so the check
    // has something to find.
    ASSERT_FALSE(onlyForOthers.isEmpty());
    qInfo("needed only by plug-ins that do not ship: %s", qPrintable(onlyForOthers.values().join(' ')));
    for (const QString& relation : {QString("Depends"), QString("Recommends")})
        for (const QString& name : packageNames(field(relation)))
            EXPECT_FALSE(onlyForOthers.contains(name)) << name.toStdString() << " in " << relation.toStdString()
                                                       << " is needed only by plug-ins that do not ship";
}

// lintian at its pedantic level finds nothing but the overridden tags, each explained in the
// override file; the informational level finds no unhardened or unstripped binary.
TEST_F(DebianPackage, LintianFindsNothingBeyondTheDocumentedOverrides)
{
    // Every tag is judged below, overridden ones too: lintian's own verdict is not asked for.
    const Ran lintian =
        runTool("lintian", {"--pedantic", "-I", "--show-overrides", "--fail-on", "none", product().debFile});
    EXPECT_EQ(0, lintian.exitCode) << lintian.say().toStdString();
    const std::set<QString> documented = {"dir-or-file-in-opt", "repeated-path-segment", "spelling-error-in-binary",
                                          "missing-intermediate-directory"};
    const std::set<QString> neverInfo = {"hardening-no-bindnow", "hardening-no-fortify-functions",
                                         "hardening-no-relro", "hardening-no-pie", "binary-has-unneeded-section"};
    int overridden = 0;
    for (const QString& line : QString::fromUtf8(lintian.out).split('\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch tag = QRegularExpression("^([A-Z]): vendane-ridod[^:]*: (\\S+)").match(line);
        if (!tag.hasMatch())
            continue;
        const QString kind = tag.captured(1), name = tag.captured(2);
        if (kind == "O") {
            ++overridden;
            EXPECT_TRUE(documented.count(name)) << "overridden without a documented reason: " << line.toStdString();
            if (name == "repeated-path-segment") {
                EXPECT_TRUE(line.contains("[opt/vendane-ridod/package/misthaven/package/]")) << line.toStdString();
            }
            if (name == "missing-intermediate-directory") { // the base system's /opt, and no other
                EXPECT_TRUE(line.endsWith("[opt/]")) << line.toStdString();
            }
            if (name == "spelling-error-in-binary") { // compressed catalogues, and nowhere else
                EXPECT_TRUE(line.contains("[opt/vendane-ridod/bin/vendane-ridod-launcher]")) << line.toStdString();
            }
        } else if (kind == "I") {
            EXPECT_FALSE(neverInfo.count(name)) << line.toStdString();
        } else {
            ADD_FAILURE() << line.toStdString();
        }
    }
    EXPECT_GT(overridden, 0) << "the overrides were not read: " << lintian.say().toStdString();
}

// ---------------------------------------------------------------------------------------------
// The maintainer scripts, run by dpkg on a throwaway root (the scripts honour DPKG_ROOT).

// A dpkg database and file system of its own.
class DpkgRoot {
public:
    DpkgRoot()
    {
        QDir().mkpath(path() + "/opt"); // the base system's, as on every Debian system
        QDir().mkpath(path() + "/var/lib/dpkg/info");
        QDir().mkpath(path() + "/var/lib/dpkg/updates");
        QFile status(path() + "/var/lib/dpkg/status");
        valid = dir.isValid() && status.open(QIODevice::WriteOnly);
    }
    bool isValid() const { return valid; }
    QString path() const { return dir.path() + "/root"; }
    QString file(const QString& absolute) const { return path() + absolute; }

    // dpkg on this root, running the maintainer scripts here rather than chrooted, and without
    // the libraries the package depends on. Its input is empty, so that a question fails at once.
    Ran dpkg(const QStringList& arguments) const
    {
        return runTool("sh", QStringList{"-c", "exec dpkg \"$@\" </dev/null", "sh", "--root=" + path(),
                                         "--force-script-chrootless", "--force-depends"} +
                                 arguments);
    }
    QString conffiles() const
    {
        return QString::fromUtf8(runTool("dpkg-query", {"--root=" + path(), "-W", "-f=${Conffiles}", "vendane-ridod"}).out);
    }
    // Everything outside dpkg's own database.
    QStringList leftovers() const
    {
        QStringList files;
        for (const QString& entry : entriesBelow(path()).keys())
            if (!entry.startsWith("var/"))
                files << entry;
        return files;
    }

private:
    QTemporaryDir dir;
    bool valid = false;
};

QString md5(const QByteArray& content)
{
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
}

// The package as it was before the level file moved to /etc: a plain file in the resource root
// (its own default, unlike today's), no maintainer scripts, and /opt among its folders.
QString makeEarlierPackage(const QString& debFile, const QString& folder, const QByteArray& earlierDefault)
{
    const QString tree = folder + "/tree";
    if (!runTool("dpkg-deb", {"-R", debFile, tree}).ok())
        return QString();
    for (const char* script : {"preinst", "postinst", "postrm"})
        QFile::remove(tree + "/DEBIAN/" + script);
    const QString level = tree + "/opt/vendane-ridod/log/launcher.debug";
    QFile::remove(level);
    QFile file(level);
    if (!file.open(QIODevice::WriteOnly) || file.write(earlierDefault) != earlierDefault.size() ||
        !QDir(tree + "/usr/share/vendane-ridod").removeRecursively())
        return QString();
    file.close();
    QFile control(tree + "/DEBIAN/control");
    if (!control.open(QIODevice::ReadOnly))
        return QString();
    QByteArray fields = control.readAll();
    control.close();
    fields.replace("Version: " VR_VERSION "\n", "Version: 1.0.421\n");
    QFile conffiles(tree + "/DEBIAN/conffiles");
    QFile md5sums(tree + "/DEBIAN/md5sums");
    if (!control.open(QIODevice::WriteOnly | QIODevice::Truncate) || control.write(fields) != fields.size() ||
        !conffiles.open(QIODevice::WriteOnly | QIODevice::Truncate) || conffiles.write("/" + kAutostartEntry.toUtf8() + "\n") <= 0 ||
        !md5sums.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    const QMap<QString, QFileInfo> entries = entriesBelow(tree);
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        if (it->isFile() && !it->isSymLink() && !it.key().startsWith("DEBIAN/"))
            md5sums.write((md5(contentOf(it->filePath())) + "  " + it.key() + "\n").toUtf8());
    md5sums.close();
    conffiles.close();
    control.close();
    const QString earlier = folder + "/vendane-ridod_1.0.421_amd64.deb";
    return runTool("dpkg-deb", {"--root-owner-group", "-b", tree, earlier}).ok() ? earlier : QString();
}

// Installed fresh or over a version whose level file lived in /opt (as shipped, or edited by an
// administrator), the level file ends up in /etc holding what the administrator wrote, or today's
// default; the resource root links to it; an edit survives the next upgrade; dpkg asks nothing
// (its input is empty); and purge leaves nothing behind but the base system's /opt.
TEST_F(DebianPackage, MaintainerScriptsMoveTheLevelFileToEtcAndPurgeLeavesNothing)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "dpkg installs only as root";
    struct Case {
        const char* name;
        bool overEarlierVersion;
        const char* edit; // what the administrator wrote into the level file before the upgrade
    };
    const Case cases[] = {
        {"fresh install", false, nullptr},
        {"upgrade of a level file as shipped", true, nullptr},
        {"upgrade of an edited level file", true, "launcher_debug = 7\nservice_debug = 7\n"},
        {"reinstall over an edit in /etc", false, "launcher_debug = 5\n"},
    };
    QTemporaryDir work;
    ASSERT_TRUE(work.isValid());
    const QByteArray shipped = contentOf(unpacked(kLevelDefault.mid(1)));
    ASSERT_FALSE(shipped.isEmpty());
    // The earlier version shipped another default: a file it shipped must give way to today's.
    const QString earlier = makeEarlierPackage(product().debFile, work.path(), shipped + "# as in 1.0.421\n");
    ASSERT_FALSE(earlier.isEmpty());
    // postinst replaces a file that still holds a default it knows, so it must know today's.
    EXPECT_TRUE(contentOf(product().control + "/postinst").contains(md5(shipped).toUtf8()));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DpkgRoot root;
        ASSERT_TRUE(root.isValid());
        const Ran first = root.dpkg({"-i", c.overEarlierVersion ? earlier : product().debFile});
        ASSERT_TRUE(first.ok()) << first.say().toStdString();
        const QString edited = c.overEarlierVersion ? "/opt/vendane-ridod/log/launcher.debug" : kLevelConffile;
        ASSERT_FALSE(QFileInfo(root.file(edited)).isSymLink());
        if (c.edit) {
            QFile level(root.file(edited));
            ASSERT_TRUE(level.open(QIODevice::WriteOnly | QIODevice::Truncate));
            level.write(c.edit);
        }
        const QByteArray expected = c.edit ? QByteArray(c.edit) : shipped;

        for (int round = 0; round < 2; ++round) { // the upgrade, then the next one
            const Ran install = root.dpkg({"-i", product().debFile});
            ASSERT_TRUE(install.ok()) << install.say().toStdString();
            EXPECT_FALSE(install.say().contains("Configuration file")) << install.say().toStdString();
            EXPECT_EQ(expected.toStdString(), contentOf(root.file(kLevelConffile)).toStdString()) << "round " << round;
            const QFileInfo link(root.file("/opt/vendane-ridod/log/launcher.debug"));
            EXPECT_TRUE(link.isSymLink());
            EXPECT_EQ(kLevelConffile, link.symLinkTarget());
            EXPECT_FALSE(root.conffiles().contains(kLevelConffile)) << "a file the scripts write is no conffile";
        }

        const Ran purge = root.dpkg({"--purge", "vendane-ridod"});
        ASSERT_TRUE(purge.ok()) << purge.say().toStdString();
        EXPECT_EQ(QStringList({"opt/"}), root.leftovers());
    }
}

} // namespace
