// The launcher's flow: a worker thread runs the upgrade service while a small progress dialog
// shows how far it got; when the service is done the launcher quits.
#pragma once

#include <QObject>
#include <QProgressDialog>
#include <QString>
#include <QThread>
#include <QTranslator>

#include <memory>

class Service;

// A thread that runs its own event loop, so that queued slot calls reach objects living in it.
class HandlerThread : public QThread {
    Q_OBJECT
public:
    // Waits until the thread has ended: everything it did is then visible to the caller.
    void join();

protected:
    void run() override;
};

// The progress dialog: the client's name, a label and a bar; no cancel button.
class ProcessingProgressDialog : public QProgressDialog {
    Q_OBJECT
public:
    ProcessingProgressDialog();

protected:
    // The service cannot be interrupted safely, so the window manager's close button and the
    // Escape key do nothing; the launcher hides the dialog when the service is done.
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}
};

// Runs the upgrade service in its own thread and reports through signals.
class Worker : public QObject {
    Q_OBJECT
public:
    Worker();                         // runs a LinuxService
    explicit Worker(std::unique_ptr<Service> runs);
    ~Worker() override;

    void StartThread();
    void QuitThread();
    void JoinThread();
    // The run's exit code once the thread has been joined: 0, 1 when no client could be
    // started, 128 + the signal's number when a signal stopped the run.
    int ExitCode() const { return exitCode; }

signals:
    void sigServiceDone();
    void sigShowMsg();
    void sigUpdateProgress(int total, int steps);
    void sigSetLabelText(const QString& text);

public slots:
    void HandleServicce();

private:
    void runService();
    void upgrade();

    std::unique_ptr<Service> service;
    std::unique_ptr<HandlerThread> thread; // ends, and goes, before the service
    int exitCode = 0;                      // written by the worker thread, read after the join
};

class Launcher : public QObject {
    Q_OBJECT
public:
    // The worker runs a LinuxService, or the given service. The dialog speaks the language of
    // languageCode; with none, or one without a catalogue, English.
    explicit Launcher(const QString& languageCode);
    explicit Launcher(std::unique_ptr<Service> service, const QString& languageCode = QString());
    ~Launcher() override;

    void Run();   // starts the worker thread
    void Start(); // asks the worker to run the service

    // The dialog, or nullptr until an upgrade has shown it: a login with nothing to upgrade
    // never builds it.
    ProcessingProgressDialog* progressDialog() const { return dialog.get(); }

signals:
    void sigStart();

public slots:
    void LaunchDone();
    void UpdateProgress(int total, int steps);
    void SetLabelText(const QString& text);
    void ShowMsgBox();

private:
    void init();                             // the seven connections
    ProcessingProgressDialog& shownDialog(); // builds the dialog on first use

    QString language;
    std::unique_ptr<QTranslator> catalogue;           // installed with the dialog, goes after it
    std::unique_ptr<ProcessingProgressDialog> dialog; // goes after the worker
    std::unique_ptr<Worker> worker;
};
