// One throwaway installation for whole-program runs: a resource root with the launcher, the Qt
// plug-ins it ships and its version file, and a home folder for the user who runs it.
#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

class LauncherTree {
public:
    LauncherTree();

    bool isValid() const { return valid; }

    QString root() const { return base.path() + "/root"; }
    QString home() const { return base.path() + "/home"; }
    QString program() const { return root() + "/bin/vendane-ridod-launcher"; }
    QString userFolder() const { return home() + "/.VendaneRidod"; }
    QString runtimeFolder() const { return base.path() + "/run"; }
    QString logFile() const { return userFolder() + "/log/launcher.log"; }

    // Writes a file below the tree's base folder, making its folders; true on success.
    bool writeFile(const QString& path, const QByteArray& content) const;
    // The level file of the resource root.
    bool setLevels(const QByteArray& content) const { return writeFile(root() + "/log/launcher.debug", content); }
    static QByteArray versionFile(int build);

    // HOME at the tree's home, a runtime folder of its own, the offscreen platform.
    QProcessEnvironment environment() const;

    struct Run {
        bool finished = false;
        int exitCode = -1;
        QByteArray out;
        QByteArray err;
    };
    enum class User { Current, Unprivileged };
    struct Options {
        int timeoutMs = 30000;
        // Unprivileged runs as uid/gid 65534 when this process is root (so that permission
        // bits apply) and as the current user otherwise.
        User user = User::Current;
        QString program; // empty: the tree's own program file
        QStringList arguments;
    };
    // Runs the launcher and waits for it.
    Run run(const QProcessEnvironment& env, const Options& options) const;
    Run run(const QProcessEnvironment& env) const { return run(env, Options()); }
    Run run() const { return run(environment()); }
    // Waits at most timeoutMs for a started process, kills it if it has not ended by then, and
    // collects what it left.
    static Run waitForRun(QProcess& process, int timeoutMs);

    QByteArray log() const;

private:
    QTemporaryDir base;
    bool valid = false;
};
