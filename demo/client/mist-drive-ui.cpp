// The demo client: stands in for the Vendane Ridod Client in the demo installation. It records
// its process id where the launcher looks for it, shows a small window while it runs, and on
// SIGTERM takes a moment to shut down, as a real client finishing its work would.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSaveFile>
#include <QTimer>

#include <csignal>
#include <unistd.h>

namespace {

volatile sig_atomic_t stopRequested = 0;

void onTerminate(int)
{
    stopRequested = 1;
}

// ~/.VendaneRidod/ui.pid, found from the program's own place in VendaneRidod.app/bin.
QString pidFilePath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../../ui.pid");
}

// Another client may have started since and written its own id; its pid file is not ours to remove.
void removePidFileIfOurs(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) &&
        file.readAll().trimmed() == "pid=" + QByteArray::number(static_cast<qint64>(::getpid()))) {
        file.close();
        QFile::remove(path);
    }
}

bool writePidFile(const QString& path)
{
    QSaveFile file(path); // written whole or not at all
    return file.open(QIODevice::WriteOnly) &&
           file.write("pid=" + QByteArray::number(static_cast<qint64>(::getpid())) + "\n") > 0 &&
           file.commit();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const int shutdownMs = qEnvironmentVariableIsSet("MIST_SHUTDOWN_MS")
                               ? qEnvironmentVariableIntValue("MIST_SHUTDOWN_MS")
                               : 2500;
    std::signal(SIGTERM, onTerminate);

    const QString pidFile = pidFilePath();
    if (!writePidFile(pidFile))
        return 2;

    QLabel window(QString("Vendane Ridod Client (demo)\nrunning as process %1").arg(::getpid()));
    window.setWindowTitle("Vendane Ridod Client (demo)");
    window.setAlignment(Qt::AlignCenter);
    window.setMinimumSize(320, 90);
    window.show();

    // Signals are only noted in the handler; the event loop acts on them.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!stopRequested)
            return;
        poll.stop();
        window.setText("Vendane Ridod Client (demo)\nsaving its state and stopping...");
        QTimer::singleShot(shutdownMs, [&] {
            removePidFileIfOurs(pidFile);
            app.quit();
        });
    });
    poll.start(100);
    return app.exec();
}
