// The launcher's flow with a service double: the dialog, the worker thread and the relay.
#include "launcher.h"

#include "DPIinfo.h"
#include "Logger.h"
#include "Notify_Adapter.h"
#include "Service.h"
#include "StrTable.h"
#include "UIPathManager.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

// The compiled catalogues, as the program carries them.
static void registerCatalogues()
{
    Q_INIT_RESOURCE(texts);
}

namespace {

// Records the calls the worker makes, in its thread; read after the thread has ended.
class ServiceDouble : public Service {
public:
    using Calls = std::vector<std::string>;

    ServiceDouble(std::shared_ptr<Calls> record, bool decides, int upgradeGives, int startTakesMs = 0,
                  int upgradeTakesMs = 0)
        : calls(std::move(record)), needUpgrade(decides), upgradeResult(upgradeGives), startMs(startTakesMs),
          upgradeMs(upgradeTakesMs) {}

    void StopService() override { calls->push_back("stop"); }
    int HandlePackageUpgrade() override
    {
        calls->push_back("upgrade");
        QThread::msleep(static_cast<unsigned long>(upgradeMs)); // an upgrade that takes its time
        return upgradeResult;
    }
    int PostUpgrade() override
    {
        calls->push_back("post");
        QThread::msleep(static_cast<unsigned long>(startMs)); // a client that takes its time to start
        return 0;
    }
    void PreUpgrade() override { calls->push_back("pre"); }
    bool IsNeedUpgrade() override
    {
        calls->push_back("decide");
        decidedAt = std::chrono::steady_clock::now();
        return needUpgrade;
    }

    // When the decision was made; read after the worker thread has ended.
    std::chrono::steady_clock::time_point decidedAt;

private:
    std::shared_ptr<Calls> calls;
    bool needUpgrade;
    int upgradeResult;
    int startMs;
    int upgradeMs;
};

class LauncherFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StrTable::InitStrTable();
        DPIinfo::getInstance()->setDPI(1.0);
        UIPathManager* registry = UIPathManager::getInstance();
        registry->setPath("root_resource_path", dir.path() + "/root");
        registry->setPath("user_mist_haven_path", dir.path() + "/home/.MistHaven");
        registry->setPath("user_vendane_ridod_path", dir.path() + "/home/.VendaneRidod");
        QDir().mkpath(dir.path() + "/home/.MistHaven/app");
        Logger::Initialize(Logger::TYPE_FILE, (dir.path() + "/launcher.log").toStdString(), "", 50,
                           Logger::SCOPE_THREAD);
    }
    void TearDown() override { Logger::Destroy(); }

    QByteArray log() const
    {
        QFile file(dir.path() + "/launcher.log");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs a whole flow on a launcher, as main does, until LaunchDone quits the event loop.
    void runFlow(Launcher& launcher)
    {
        launcher.Run();
        launcher.Start();
        // A hung flow fails, not hangs; the guard goes with this flow, so that it never ends a
        // later one.
        QTimer hung;
        hung.setSingleShot(true);
        QObject::connect(&hung, &QTimer::timeout, [] { QCoreApplication::exit(1); });
        hung.start(20000);
        ASSERT_EQ(0, QCoreApplication::exec());
    }

    QTemporaryDir dir;
    std::shared_ptr<ServiceDouble::Calls> calls = std::make_shared<ServiceDouble::Calls>();
};

TEST_F(LauncherFlow, DialogIsBuiltAsTheClientShowsIt)
{
    QDir().mkpath(dir.path() + "/root/images");
    QImage icon(72, 72, QImage::Format_ARGB32);
    icon.fill(Qt::darkCyan);
    ASSERT_TRUE(icon.save(dir.path() + "/root/images/ico_72_mist_haven.png"));

    Launcher launcher(std::make_unique<ServiceDouble>(calls, true, 0));
    EXPECT_EQ(nullptr, launcher.progressDialog()) << "built before an upgrade showed it";
    launcher.ShowMsgBox();
    ProcessingProgressDialog* dialog = launcher.progressDialog();
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("Vendane Ridod Client", dialog->windowTitle());
    EXPECT_FALSE(dialog->windowIcon().isNull());
    EXPECT_EQ(QSize(72, 72), dialog->windowIcon().availableSizes().value(0));
    EXPECT_EQ(Qt::WindowTitleHint | Qt::WindowSystemMenuHint,
              dialog->windowFlags() & ~Qt::WindowType_Mask);
    EXPECT_TRUE(dialog->findChildren<QPushButton*>().isEmpty()); // no cancel button
    EXPECT_EQ(0, dialog->minimum());
    EXPECT_EQ(100, dialog->maximum());
    EXPECT_EQ("Vendane Ridod Client is initializing...", dialog->labelText());
    EXPECT_FALSE(dialog->isModal());
    EXPECT_FALSE(dialog->autoReset());
    EXPECT_EQ(QApplication::font().family(), dialog->font().family());
    EXPECT_EQ(QApplication::font().pointSize(), dialog->font().pointSize());
    EXPECT_TRUE(dialog->styleSheet().contains("WhiteSmoke"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(LauncherFlow, DialogWidthFollowsTheScaleFactor)
{
    const std::pair<double, int> cases[] = {{1.0, 400}, {1.25, 500}, {1.5, 600}, {1.333, 533}};
    for (const auto& [factor, width] : cases) {
        DPIinfo::getInstance()->setDPI(factor);
        ProcessingProgressDialog dialog;
        EXPECT_EQ(width, dialog.minimumWidth()) << factor;
        EXPECT_EQ(width, dialog.maximumWidth()) << factor;
    }
}

TEST_F(LauncherFlow, ProgressIsAPercentageOfTheSteps)
{
    Launcher launcher(std::make_unique<ServiceDouble>(calls, false, 0));
    struct Case {
        int total, steps, value;
    };
    const Case cases[] = {{3, 1, 33}, {3, 2, 66}, {100, 100, 100}, {4, 1, 25}, {7, 0, 0},
                          {50000000, 25000000, 50}};
    for (const Case& c : cases) {
        launcher.UpdateProgress(c.total, c.steps);
        EXPECT_EQ(c.value, launcher.progressDialog()->value()) << c.total << "," << c.steps;
    }
    launcher.UpdateProgress(0, 1); // no steps at all: ignored, never a division by zero
    EXPECT_EQ(50, launcher.progressDialog()->value());
}

TEST_F(LauncherFlow, CloseRequestsAreIgnoredWhileTheServiceRuns)
{
    Launcher launcher(std::make_unique<ServiceDouble>(calls, false, 0));
    launcher.ShowMsgBox();
    ProcessingProgressDialog* dialog = launcher.progressDialog();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->close());
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_FALSE(dialog->wasCanceled());
}

// The worker alone, its signals spied on: the slot runs in the worker thread and the spies
// are read once that thread has ended.
struct WorkerCase {
    const char* name;
    bool needUpgrade;
    int upgradeResult;
    ServiceDouble::Calls calls;
    int shown;
    int progressSignals;
    const char* label; // nullptr: no label signal
    bool failureLogged;
};

class WorkerRun : public LauncherFlow, public ::testing::WithParamInterface<WorkerCase> {};

TEST_P(WorkerRun, EmitsWhatTheUpgradeCalledFor)
{
    const WorkerCase& c = GetParam();
    ASSERT_EQ(0, Logger::Initialize(Logger::TYPE_FILE, (dir.path() + "/launcher.log").toStdString(),
                                    "", 50, Logger::SCOPE_THREAD));
    Worker worker(std::make_unique<ServiceDouble>(calls, c.needUpgrade, c.upgradeResult));
    QSignalSpy shown(&worker, &Worker::sigShowMsg);
    QSignalSpy progress(&worker, &Worker::sigUpdateProgress);
    QSignalSpy label(&worker, &Worker::sigSetLabelText);
    QSignalSpy done(&worker, &Worker::sigServiceDone);

    worker.StartThread();
    ASSERT_TRUE(QMetaObject::invokeMethod(&worker, "HandleServicce", Qt::BlockingQueuedConnection));
    worker.QuitThread();
    worker.JoinThread();

    EXPECT_EQ(c.calls, *calls);
    EXPECT_EQ(c.shown, shown.count());
    ASSERT_EQ(c.progressSignals, progress.count());
    if (c.progressSignals) {
        EXPECT_EQ((QList<QVariant>{100, 100}), progress.at(0));
    }
    ASSERT_EQ(c.label ? 1 : 0, label.count());
    if (c.label) {
        EXPECT_EQ(c.label, label.at(0).at(0).toString());
    }
    EXPECT_EQ(1, done.count());
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/home/.MistHaven/app")); // clean-up in every case
    EXPECT_EQ(c.failureLogged, log().contains("[ERROR] launcher(") && log().contains("Failed to upgrade package"));
}

INSTANTIATE_TEST_SUITE_P(Outcomes, WorkerRun, ::testing::Values(
    WorkerCase{"none", false, 0, {"pre", "decide", "post"}, 0, 0, nullptr, false},
    WorkerCase{"success", true, 0, {"pre", "decide", "upgrade", "post"}, 1, 1,
               "Vendane Ridod Client is ready.", false},
    WorkerCase{"failure", true, -1, {"pre", "decide", "upgrade", "post"}, 1, 0,
               "Vendane Ridod Client could not be upgraded. Please try again later.", true}),
    [](const ::testing::TestParamInfo<WorkerCase>& tested) { return std::string(tested.param.name); });

// The whole flow as main runs it, until LaunchDone quits the event loop.
TEST_F(LauncherFlow, SlowClientStartWithoutUpgradeNeverShowsTheDialog)
{
    // Longer than a progress dialog's default minimum duration of four seconds.
    Launcher launcher(std::make_unique<ServiceDouble>(calls, false, 0, 4600));
    bool everBuilt = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { everBuilt |= launcher.progressDialog() != nullptr; });
    watch.start(50);
    runFlow(launcher);
    EXPECT_EQ((ServiceDouble::Calls{"pre", "decide", "post"}), *calls);
    EXPECT_FALSE(everBuilt) << "no dialog object on a login with nothing to upgrade";
    EXPECT_EQ(nullptr, launcher.progressDialog());
}

// The dialog is built when the upgrade begins; it must still be on screen at once.
TEST_F(LauncherFlow, DialogAppearsRightAfterTheDecisionToUpgrade)
{
    auto owned = std::make_unique<ServiceDouble>(calls, true, 0, 0, 800);
    const ServiceDouble* service = owned.get(); // lives as long as the launcher
    Launcher launcher(std::move(owned));
    std::chrono::steady_clock::time_point shownAt;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const ProcessingProgressDialog* dialog = launcher.progressDialog();
        if (dialog && dialog->isVisible() && shownAt == std::chrono::steady_clock::time_point())
            shownAt = std::chrono::steady_clock::now();
    });
    watch.start(2);
    runFlow(launcher);
    ASSERT_NE(std::chrono::steady_clock::time_point(), shownAt) << "never shown";
    EXPECT_LT(shownAt - service->decidedAt, std::chrono::milliseconds(100));
}

TEST_F(LauncherFlow, SuccessfulUpgradeEndsReadyAndHidden)
{
    Launcher launcher(std::make_unique<ServiceDouble>(calls, true, 0));
    runFlow(launcher);
    EXPECT_EQ((ServiceDouble::Calls{"pre", "decide", "upgrade", "post"}), *calls);
    EXPECT_EQ(100, launcher.progressDialog()->value());
    EXPECT_EQ("Vendane Ridod Client is ready.", launcher.progressDialog()->labelText());
    EXPECT_FALSE(launcher.progressDialog()->isVisible());
}

// The catalogue is read with the dialog, in the GUI thread, before the worker goes on: a login
// with nothing to upgrade stays in English, and the worker's own texts are translated.
TEST_F(LauncherFlow, CatalogueIsReadWithTheDialogAndServesTheWorkersTexts)
{
    registerCatalogues();
    {
        Launcher quiet(std::make_unique<ServiceDouble>(calls, false, 0), "ger");
        runFlow(quiet);
        EXPECT_EQ("%1 is ready.", StrTable::LoadStr(45)) << "a catalogue was read with no dialog";
    }
    Launcher upgrading(std::make_unique<ServiceDouble>(calls, true, 0), "ger");
    runFlow(upgrading);
    EXPECT_EQ("Vendane Ridod Client ist bereit.", upgrading.progressDialog()->labelText());
}

// The dialog tells the user, instead of just vanishing, and the restored client still starts.
TEST_F(LauncherFlow, FailedUpgradeShowsTheFailureAndStillStartsTheClient)
{
    Launcher launcher(std::make_unique<ServiceDouble>(calls, true, 3));
    const QString failure = "Vendane Ridod Client could not be upgraded. Please try again later.";
    bool failureShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const ProcessingProgressDialog* dialog = launcher.progressDialog();
        failureShown |= dialog && dialog->isVisible() && dialog->labelText() == failure;
    });
    watch.start(50);
    runFlow(launcher);
    EXPECT_EQ((ServiceDouble::Calls{"pre", "decide", "upgrade", "post"}), *calls);
    EXPECT_TRUE(failureShown);
    EXPECT_FALSE(launcher.progressDialog()->isVisible());
    EXPECT_TRUE(log().contains("Failed to upgrade package"));
}

TEST_F(LauncherFlow, RelayFromAnotherThreadMovesTheBar)
{
    Launcher launcher(std::make_unique<ServiceDouble>(calls, false, 0));
    EXPECT_EQ(Notify_Adapter::GetInstance(), Notify_Adapter::GetInstance());
    Notify_Adapter* fromWorker = nullptr;
    std::thread worker([&fromWorker] {
        fromWorker = Notify_Adapter::GetInstance();
        fromWorker->UpdateProgress(4, 1);
        fromWorker->UpdateDialogText("Unpacking");
    });
    worker.join();
    EXPECT_EQ(Notify_Adapter::GetInstance(), fromWorker);
    EXPECT_EQ(nullptr, launcher.progressDialog()); // queued: not yet delivered
    QCoreApplication::processEvents();
    EXPECT_EQ(25, launcher.progressDialog()->value());
    EXPECT_EQ("Unpacking", launcher.progressDialog()->labelText());
}

} // namespace
