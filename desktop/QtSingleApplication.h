// A QApplication that knows whether another launcher of the same program already runs. The
// first one holds an instance lock for its whole run; a crashed holder's lock is free at once.
#pragma once

#include "InstanceLock.h"

#include <QApplication>
#include <QString>
#include <QStringList>

class QtSingleApplication : public QApplication {
    Q_OBJECT
public:
    QtSingleApplication(int& argc, char** argv, bool guiEnabled = true);

    // True when another launcher holds the instance lock. The lock is taken at the first call,
    // once the path registry is filled: in the user's runtime folder when that is the user's own
    // private folder, else in the per-user folder. When it cannot be taken anywhere the run goes
    // on unlocked; lockProblems() then says why.
    bool isRunning();

    // One line for each place where the lock could not be taken; empty when all went well.
    QStringList lockProblems() const { return problems; }

    // The lock file's name for a program file: the user id and a hash of the program path.
    static QString lockFileName(const QString& applicationFilePath);
    // XDG_RUNTIME_DIR when it is a folder that this user owns and no one else may enter, else empty.
    static QString privateRuntimeFolder();

private:
    enum class State { Untried, Taken, HeldByOther, Unlocked };
    void takeLock();

    InstanceLock instanceLock;
    State state = State::Untried;
    QStringList problems;
};
