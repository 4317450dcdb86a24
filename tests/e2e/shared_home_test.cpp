// Several launchers on one home at once, as a desktop session and a session without a private
// runtime folder (su, cron, ssh), or two machines on a network home, start them: each has an
// instance lock of its own, so only the lock in the per-user folder keeps them apart.
#include "UpgradeRuns.h"

#include <csignal>
#include <thread>
#include <vector>

namespace {

using SharedHome = UpgradeRuns;

TEST_F(SharedHome, TwoSessionsWithDifferentRuntimeFoldersUpgradeOnce)
{
    for (int round = 0; round < 10; ++round) {
        ASSERT_TRUE(installOldCopy());
        const bool desktopFirst = round % 2 == 0;
        auto first = start(desktopFirst);
        std::this_thread::sleep_for(std::chrono::milliseconds(round * 12)); // 0 to 108 ms apart
        auto second = start(!desktopFirst);
        const LauncherTree::Run a = LauncherTree::waitForRun(*first, 120000);
        const LauncherTree::Run b = LauncherTree::waitForRun(*second, 120000);
        const std::string name = "round " + std::to_string(round);
        EXPECT_EQ(0, a.exitCode) << name << a.err.toStdString();
        EXPECT_EQ(0, b.exitCode) << name << b.err.toStdString();
        expectUpgraded(name);
    }
}

TEST_F(SharedHome, TenLaunchersWithMixedRuntimeFoldersUpgradeOnce)
{
    ASSERT_TRUE(installOldCopy());
    std::vector<std::unique_ptr<QProcess>> launchers;
    for (int i = 0; i < 10; ++i)
        launchers.push_back(start(i % 3 != 0));
    for (auto& launcher : launchers)
        EXPECT_EQ(0, LauncherTree::waitForRun(*launcher, 120000).exitCode);
    expectUpgraded("ten launchers");
    // The lock in the per-user folder let one of them upgrade; the others found nothing to do.
    EXPECT_EQ(1, tree.log().count("user installation is ready")) << tree.log().toStdString();
}

// A launcher killed while it holds the lock in the middle of its copy releases it with its
// life: the one waiting goes on at once and repairs what the killed one left.
TEST_F(SharedHome, AKilledHolderLetsTheWaiterGoOnAtOnce)
{
    ASSERT_TRUE(installOldCopy());
    auto holder = start(true);
    // The copy has begun once the old copy is set aside.
    for (int i = 0; i < 3000 && backupsLeft().isEmpty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(backupsLeft().isEmpty()) << "the first launcher never began its upgrade";
    ::kill(static_cast<pid_t>(holder->processId()), SIGSTOP);
    auto waiter = start(false);
    for (int i = 0; i < 200 && !tree.log().contains("waiting for"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    EXPECT_TRUE(tree.log().contains("waiting for")) << tree.log().right(2000).toStdString();
    ::kill(static_cast<pid_t>(holder->processId()), SIGKILL);
    LauncherTree::waitForRun(*holder, 10000);

    // Well within the wait's bound of about a minute.
    const LauncherTree::Run run = LauncherTree::waitForRun(*waiter, 30000);
    EXPECT_TRUE(run.finished);
    EXPECT_EQ(0, run.exitCode) << run.err.toStdString();
    expectUpgraded("after the holder was killed");
}

} // namespace
