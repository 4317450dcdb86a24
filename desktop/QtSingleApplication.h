// A QApplication that knows whether another process of the same program already runs.
// The first process holds a lock file for its whole run; a crashed holder's lock is recovered.
#pragma once

#include <QApplication>
#include <QLockFile>
#include <QString>

#include <memory>

class QtSingleApplication : public QApplication {
    Q_OBJECT
public:
    QtSingleApplication(int& argc, char** argv, bool guiEnabled = true);

    // True when another process of this program holds the instance lock.
    bool isRunning() const { return !ownsLock; }

    // The lock file for a program file: in the user's runtime folder (else the temp folder),
    // named from the user id and a hash of the program path.
    static QString lockFilePath(const QString& applicationFilePath);

private:
    std::unique_ptr<QLockFile> instanceLock;
    bool ownsLock = false;
};
