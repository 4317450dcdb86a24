/*
 * Runs a private Xvfb server for as long as the object lives and runs X command-line tools against
 * it by putting its display in each child's DISPLAY variable. The constructor learns the display
 * number from the server's first output line, and the destructor stops the server.
 */
#include "XvfbDisplay.h"

#include <QProcessEnvironment>

XvfbDisplay::XvfbDisplay()
{
    // -displayfd picks a free display and writes its number to us once the server is ready.
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    // On failure `display` stays empty, so isValid() reports false.
    if (!server.waitForStarted(10000))
        return;
    // Waits at most 100 × 100 ms, about ten seconds, for the number line.
    for (int i = 0; i < 100 && !server.canReadLine(); ++i)
        server.waitForReadyRead(100);
    const QByteArray number = server.readLine().trimmed();
    if (!number.isEmpty())
        display = ":" + QString::fromLatin1(number);
}

XvfbDisplay::~XvfbDisplay()
{
    server.terminate();
    // Falls back to SIGKILL when SIGTERM has not ended the server within five seconds.
    if (!server.waitForFinished(5000))
        server.kill();
    server.waitForFinished();
}

namespace {

QByteArray runOn(const QString& display, const QString& program, const QStringList& arguments)
{
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    tool.setProcessEnvironment(env);
    tool.start(program, arguments);
    // A timeout, crash or nonzero exit gives an empty result.
    if (!tool.waitForFinished(10000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return QByteArray();
    // The appended newline keeps a silent success non-empty.
    return tool.readAllStandardOutput() + "\n";
}

} // namespace

void XvfbDisplay::watchMaps(QProcess& watcher) const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", display);
    watcher.setProcessEnvironment(env);
    watcher.start("xev", {"-root", "-event", "substructure"});
    watcher.waitForStarted(10000);
    watcher.waitForReadyRead(2000); // xev prints its first lines once it listens
}

bool XvfbDisplay::screenshot(const QString& path) const
{
    // import prints nothing on success, so success rests on runOn's added newline.
    return !runOn(display, "import", {"-window", "root", path}).isEmpty();
}

bool XvfbDisplay::hasMappedWindow(const QString& title) const
{
    // xwininfo describes the first window of that name, its map state included.
    const QByteArray id = runOn(display, "xwininfo", {"-name", title});
    return id.contains("Map State: IsViewable");
}

QByteArray XvfbDisplay::windowProperty(const QString& title, const QString& property) const
{
    return runOn(display, "xprop", {"-name", title, property});
}
