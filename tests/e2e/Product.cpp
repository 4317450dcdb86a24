/*
 * Makes the product once per test program in a temporary folder. It runs cmake --install into a
 * prefix, then installs the desktop component again under a DESTDIR. Where dpkg-deb exists, it
 * also makes a cpack Debian package and unpacks it with its control files. The first failed step
 * ends make() and leaves its output in error.
 */
#include "Product.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

Ran runTool(const QString& program, const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    Ran ran;
    // Ran adds only methods to LauncherTree::Run, so assigning through the base reference fills it
    // completely; 180000 ms is the three-minute limit.
    static_cast<LauncherTree::Run&>(ran) = LauncherTree::waitForRun(process, 180000);
    return ran;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QMap<QString, QFileInfo> entriesBelow(const QString& root)
{
    QMap<QString, QFileInfo> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QString relative = QDir(root).relativeFilePath(it.filePath());
        // A real folder gets a trailing slash and a link to a folder does not, so comparing keys
        // also tells links from folders: a folder bin is keyed bin/.
        entries.insert(it.fileInfo().isDir() && !it.fileInfo().isSymLink() ? relative + "/" : relative,
                       it.fileInfo());
    }
    return entries;
}

const Product& Product::get()
{
    // Built on the first call and kept until exit, so the temporary folder and every path in it
    // stay valid for all tests.
    static const Product product;
    return product;
}

Product::Product()
{
    installed = dir.path() + "/prefix";
    entries = dir.path() + "/destdir";
    error = make();
}

// Empty on success, else the step that failed and what it said.
QString Product::make()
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

    // Without dpkg-deb the package is skipped, not failed: debFile stays empty and hasPackage()
    // reports false.
    if (QStandardPaths::findExecutable("dpkg-deb").isEmpty())
        return QString();
    const QString out = dir.path() + "/deb";
    const Ran cpack = runTool(VR_CPACK, {"-G", "DEB", "--config", VR_BUILD_DIR "/CPackConfig.cmake", "-B", out});
    const QStringList debs = QDir(out).entryList({"*.deb"}, QDir::Files);
    // Exactly one .deb is required in the fresh output folder.
    if (!cpack.ok() || debs.size() != 1)
        return "cpack made no package:\n" + cpack.say();
    debFile = out + "/" + debs.first();
    unpacked = dir.path() + "/unpacked";
    control = dir.path() + "/control";
    const Ran unpack = runTool("dpkg-deb", {"-x", debFile, unpacked});
    if (!unpack.ok())
        return "dpkg-deb -x failed:\n" + unpack.say();
    const Ran controlFiles = runTool("dpkg-deb", {"-e", debFile, control});
    if (!controlFiles.ok())
        return "dpkg-deb -e failed:\n" + controlFiles.say();
    return QString();
}
