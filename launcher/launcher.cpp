#define LOG_MODULE "launcher"

#include "launcher.h"

#include "DPIinfo.h"
#include "LanguageSetup.h"
#include "LinuxService.h"
#include "Logger.h"
#include "Notify_Adapter.h"
#include "StrTable.h"
#include "UIPathManager.h"
#include "stop-request.h"

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QThread>

#include <cstring>
#include <limits>

// QThread::wait synchronises through Qt's own futex-based primitives, which ThreadSanitizer
// cannot see: the end of the thread and the return of the wait are told to it as the release and
// acquire they are, so that what the worker wrote reads as written before the join.
#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#define VR_THREAD_ENDS(thread) __tsan_release(thread)
#define VR_THREAD_JOINED(thread) __tsan_acquire(thread)
#else
#define VR_THREAD_ENDS(thread)
#define VR_THREAD_JOINED(thread)
#endif

namespace {

const char* const kComponent = "launcher_debug";

enum TextRow { kReadyText = 45, kUpgradeFailedText = 60, kClientName = 489, kInitializingText = 807 };

// How long a failed upgrade stays on screen before the restored client starts.
const unsigned long kFailureNoticeMs = 3000;

} // namespace

ProcessingProgressDialog::ProcessingProgressDialog()
    : QProgressDialog(nullptr, Qt::WindowFlags())
{
    const QFont font = QApplication::font();
    const QString iconPath =
        UIPathManager::getInstance()->getPath("root_resource_path") + "/images/ico_72_mist_haven.png";
    setWindowTitle(StrTable::LoadStr(kClientName));
    setWindowIcon(QIcon(iconPath));
    setWindowFlags(Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    setValue(0);
    setRange(0, 100);
    setLabelText(StrTable::LoadStr(kInitializingText).arg(StrTable::LoadStr(kClientName)));
    setFont(font);
    setModal(true);
    setWindowModality(Qt::WindowModal);
    setFixedWidth(static_cast<int>(DPIinfo::getInstance()->getDPI() * 400.0));
    setStyleSheet(DPIinfo::getInstance()->getScaledStyleSheet(
        "QProgressDialog { background-color: WhiteSmoke; vertical-align: middle; }"));
}

void ProcessingProgressDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

Worker::Worker()
    : Worker(std::make_unique<LinuxService>())
{
}

Worker::Worker(std::unique_ptr<Service> runs)
    : service(std::move(runs))
    , thread(std::make_unique<HandlerThread>())
{
    moveToThread(thread.get());
}

Worker::~Worker()
{
    // The thread must have ended before its object goes; normally LaunchDone has joined it.
    QuitThread();
    JoinThread();
}

void Worker::StartThread()
{
    thread->start();
}

void Worker::QuitThread()
{
    thread->quit();
}

void Worker::JoinThread()
{
    thread->join();
}

void HandlerThread::run()
{
    exec();
    VR_THREAD_ENDS(this);
}

void HandlerThread::join()
{
    wait();
    VR_THREAD_JOINED(this);
}

void Worker::HandleServicce()
{
    LOG_DEBUG(kComponent, "running");
    runService();
    if (const int signal = StopSignal()) {
        LOG_WARNING(kComponent, "stopped by SIG%s (%d) while %s: the per-user folder holds a complete copy or none, "
                    "the client is not started", sigabbrev_np(signal), signal, StepAtStop());
        exitCode = 128 + signal;
    } else if (!service->ClientStarted()) {
        exitCode = 1;
    }
    LOG_DEBUG(kComponent, "done");
    emit sigServiceDone();
}

// The steps of a run. A stop that a signal requests ends it at the next step: a copy in
// progress fails and is rolled back, and no client is started.
void Worker::runService()
{
    // Every change to the per-user folder, and the decision before it, happens under the lock
    // that all launchers of this home share. When another launcher holds it too long, nothing is
    // changed: the complete copy that is there is started.
    SetRunStep("waiting for the lock of the per-user folder");
    const bool locked = service->LockUserFolder();
    if (StopSignal() != 0)
        return;
    if (locked) {
        SetRunStep("reading the versions");
        service->PreUpgrade();
        if (service->IsNeedUpgrade())
            upgrade();
        else
            LOG_DEBUG(kComponent, "no need to upgrade");
        SetRunStep("tidying up");
        service->RemoveAgedFolders();
    }
    if (StopSignal() == 0) {
        SetRunStep("starting the client");
        service->PostUpgrade();
    }
    service->UnlockUserFolder();
}

void Worker::upgrade()
{
    emit sigShowMsg();
    if (service->HandlePackageUpgrade() != 0) {
        LOG_ERROR(kComponent, "Failed to upgrade package");
        if (StopSignal() != 0)
            return;
        // The user must learn that the upgrade did not happen, not see the dialog vanish.
        emit sigSetLabelText(StrTable::LoadStr(kUpgradeFailedText));
        QThread::msleep(kFailureNoticeMs);
    } else {
        emit sigUpdateProgress(100, 100);
        emit sigSetLabelText(StrTable::LoadStr(kReadyText).arg(StrTable::LoadStr(kClientName)));
    }
}

Launcher::Launcher(const QString& languageCode)
    : language(languageCode)
    , worker(std::make_unique<Worker>())
{
    init();
}

Launcher::Launcher(std::unique_ptr<Service> service, const QString& languageCode)
    : language(languageCode)
    , worker(std::make_unique<Worker>(std::move(service)))
{
    init();
}

Launcher::~Launcher() = default;

void Launcher::init()
{
    Notify_Adapter* relay = Notify_Adapter::GetInstance();
    connect(this, &Launcher::sigStart, worker.get(), &Worker::HandleServicce);
    // The worker waits until the dialog is up, and its catalogue with it: every text it looks up
    // afterwards is then in the user's language.
    connect(worker.get(), &Worker::sigShowMsg, this, &Launcher::ShowMsgBox, Qt::BlockingQueuedConnection);
    connect(worker.get(), &Worker::sigServiceDone, this, &Launcher::LaunchDone);
    connect(worker.get(), &Worker::sigUpdateProgress, this, &Launcher::UpdateProgress);
    connect(worker.get(), &Worker::sigSetLabelText, this, &Launcher::SetLabelText);
    connect(relay, &Notify_Adapter::sigUpdateProgress, this, &Launcher::UpdateProgress);
    connect(relay, &Notify_Adapter::sigUpdateDialogText, this, &Launcher::SetLabelText);
}

// Most logins have nothing to upgrade: the dialog, its style sheet, its icon and the catalogue
// of its texts cost more than the rest of such a run, so they are made only when an upgrade
// shows them.
ProcessingProgressDialog& Launcher::shownDialog()
{
    if (!dialog) {
        if (!language.isEmpty())
            catalogue = InstallCatalogue(language);
        dialog = std::make_unique<ProcessingProgressDialog>();
        dialog->setCancelButton(nullptr);
        dialog->setAutoReset(false);
        dialog->setModal(false);
        // A progress dialog shows itself once its minimum duration has passed; only the worker
        // may show it.
        dialog->setMinimumDuration(std::numeric_limits<int>::max());
    }
    return *dialog;
}

void Launcher::Run()
{
    worker->StartThread();
}

void Launcher::Start()
{
    emit sigStart();
}

void Launcher::UpdateProgress(int total, int steps)
{
    if (total <= 0)
        return; // no steps to count: nothing to show, and no division by zero
    // Computed wide so that a large step count cannot overflow; the same value as int
    // arithmetic wherever that does not overflow.
    shownDialog().setValue(static_cast<int>(static_cast<qint64>(steps) * 100 / total));
}

void Launcher::SetLabelText(const QString& text)
{
    shownDialog().setLabelText(text);
}

void Launcher::ShowMsgBox()
{
    shownDialog().show();
}

void Launcher::LaunchDone()
{
    if (dialog) {
        dialog->setValue(100);
        dialog->hide();
    }
    worker->QuitThread();
    worker->JoinThread();
    QCoreApplication::exit(worker->ExitCode());
}
