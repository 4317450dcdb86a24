// The process-wide path registry. Filled once in the GUI thread at start-up, read afterwards
// from any thread without locking.
#pragma once

#include <QHash>
#include <QString>

#include <string>

class UIPathManager {
public:
    static UIPathManager* getInstance();

    void setPath(const QString& key, const QString& value);
    // The value last set for the key; an empty string for a key never set.
    QString getPath(const QString& key) const;
    // The same value as a UTF-8 byte string, the form of paths below the Qt layer.
    std::string getUtf8Path(const QString& key) const { return getPath(key).toUtf8().toStdString(); }

private:
    UIPathManager() = default;
    QHash<QString, QString> paths;
};
