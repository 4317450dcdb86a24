// The process-wide path registry. Filled once in the GUI thread at start-up, read afterwards
// from any thread without locking.
#pragma once

#include <QFile>
#include <QHash>
#include <QString>

#include <string>

class UIPathManager {
public:
    static UIPathManager* getInstance();

    void setPath(const QString& key, const QString& value);
    // The value last set for the key; an empty string for a key never set.
    QString getPath(const QString& key) const;
    // The same value as the file system's bytes (QFile::encodeName), the form of paths below the
    // Qt layer: a name that is not UTF-8 keeps its bytes.
    std::string getNativePath(const QString& key) const { return QFile::encodeName(getPath(key)).toStdString(); }

private:
    UIPathManager() = default;
    QHash<QString, QString> paths;
};
