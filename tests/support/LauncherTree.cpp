#include "LauncherTree.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

LauncherTree::LauncherTree()
{
    if (!base.isValid())
        return;
    QDir().mkpath(root() + "/bin");
    QDir().mkpath(root() + "/lib");
    QDir().mkpath(home());
    // A runtime folder as a session has it: the user's own, closed to everyone else.
    QDir().mkpath(runtimeFolder());
    ::chmod(QFile::encodeName(runtimeFolder()).constData(), 0700);

    // The launcher finds its resource root from its real location, so the program file is
    // hard-linked (or copied), never symlinked.
    const QByteArray source = QFile::encodeName(VR_LAUNCHER_BINARY);
    const QByteArray target = QFile::encodeName(program());
    const bool placed = ::link(source.constData(), target.constData()) == 0 ||
                        QFile::copy(QString::fromUtf8(VR_LAUNCHER_BINARY), program());

    // The plug-ins the product ships, laid out by the build as links to the system Qt's.
    const bool pluginsLinked = QFile::link(VR_PLUGIN_TREE, root() + "/lib/plugins");
    valid = placed && pluginsLinked && writeFile(root() + "/INFO", versionFile(421));
}

bool LauncherTree::writeFile(const QString& path, const QByteArray& content) const
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

QByteArray LauncherTree::versionFile(int build)
{
    return QByteArray("[Version]\nmajor_version=1\nminor_version=0\nbuild_version=") +
           QByteArray::number(build) + "\nicon_overlay_version=3\n";
}

QProcessEnvironment LauncherTree::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home());
    env.insert("XDG_RUNTIME_DIR", runtimeFolder());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.remove("XDG_CURRENT_DESKTOP");
    env.remove("XDG_DATA_HOME");
    return env;
}

namespace {

// Drops to the unprivileged user in the child, between fork and exec.
class UnprivilegedProcess : public QProcess {
protected:
    void setupChildProcess() override
    {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(126);
    }
};

} // namespace

LauncherTree::Run LauncherTree::run(const QProcessEnvironment& env, const Options& options) const
{
    const User user = options.user;
    UnprivilegedProcess unprivileged;
    QProcess plain;
    QProcess& process = user == User::Unprivileged ? static_cast<QProcess&>(unprivileged) : plain;
    QProcessEnvironment runEnv = env;
    if (user == User::Unprivileged) {
        // The other user must reach the program, and has a runtime folder of its own.
        ::chmod(QFile::encodeName(base.path()).constData(), 0755);
        const QString otherRuntime = base.path() + "/run-unprivileged";
        QDir().mkpath(otherRuntime);
        const QByteArray name = QFile::encodeName(otherRuntime);
        if (::geteuid() == 0 && ::chown(name.constData(), 65534, 65534) == 0)
            ::chmod(name.constData(), 0700);
        if (runEnv.value("XDG_RUNTIME_DIR") == runtimeFolder())
            runEnv.insert("XDG_RUNTIME_DIR", otherRuntime);
    }
    process.setProcessEnvironment(runEnv);
    process.setWorkingDirectory(base.path());
    process.start(options.program.isEmpty() ? program() : options.program, options.arguments);
    return waitForRun(process, options.timeoutMs);
}

LauncherTree::Run LauncherTree::waitForRun(QProcess& process, int timeoutMs)
{
    Run result;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        process.kill();
        process.waitForFinished();
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QByteArray LauncherTree::log() const
{
    QFile file(logFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
