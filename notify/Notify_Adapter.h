// Lets code that holds no reference to the launcher report progress to the progress dialog.
// Both operations only emit a signal, so they may be called from any thread.
#pragma once

#include <QObject>
#include <QString>

class Notify_Adapter : public QObject {
    Q_OBJECT
public:
    static Notify_Adapter* GetInstance();

    void UpdateProgress(int total, int current) { emit sigUpdateProgress(total, current); }
    void UpdateDialogText(QString text) { emit sigUpdateDialogText(text); }

signals:
    void sigUpdateProgress(int total, int current);
    void sigUpdateDialogText(QString text);

private:
    Notify_Adapter() = default;
};
