// Several launchers on one home at once, as a desktop session and a session without a private
// runtime folder (su, cron, ssh), or two machines on a network home, start them: each has an
// instance lock of its own, so only the lock in the per-user folder keeps them apart.
#include "LauncherTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

#include <csignal>
#include <memory>
#include <thread>
#include <vector>

namespace {

const int kShippedBuild = 421;
const int kOldBuild = 420;

// Records each start in the per-user folder's "started": the build of the copy it started.
const QByteArray kStartScript = R"(#!/bin/sh
app=$(cd "$(dirname "$0")/.." && pwd)
sed -n 's/^build_version=//p' "$app/INFO" >> "$app/../started"
)";

// Every file below folder by relative path, with its contents ("dir" for a folder).
QMap<QString, QByteArray> contentsBelow(const QString& folder)
{
    QMap<QString, QByteArray> entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        entries[path.mid(folder.size() + 1)] =
            it.fileInfo().isDir() ? QByteArray("dir") : file.open(QIODevice::ReadOnly) ? file.readAll() : "?";
    }
    return entries;
}

// The entries in which two trees differ, a few of them by name; empty when they are equal.
std::string differences(const QMap<QString, QByteArray>& expected, const QMap<QString, QByteArray>& found)
{
    QStringList names;
    for (auto it = expected.begin(); it != expected.end(); ++it) {
        if (found.value(it.key(), "(missing)") != it.value())
            names << "changed or missing: " + it.key();
    }
    for (auto it = found.begin(); it != found.end(); ++it) {
        if (!expected.contains(it.key()))
            names << "extra: " + it.key();
    }
    if (names.size() > 5)
        names = names.mid(0, 5) << QString("and %1 more").arg(names.size() - 5);
    return names.join('\n').toStdString();
}

class SharedHome : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tree.isValid());
        ASSERT_TRUE(tree.setLevels("launcher_debug=7\nservice_debug=7\n"));
        ASSERT_TRUE(writeCopy(package(), kShippedBuild));
        // A few thousand files, so that a copy takes long enough for a second launcher to meet it.
        const QByteArray block(512, 'p');
        for (int i = 0; i < 2400; ++i)
            ASSERT_TRUE(tree.writeFile(package() + QString("/data/d%1/f%2.bin").arg(i % 40).arg(i),
                                       block + QByteArray::number(i)));
        packageContents = contentsBelow(package());
    }

    QString package() const { return tree.root() + "/package/misthaven"; }
    QString app() const { return tree.userFolder() + "/VendaneRidod.app"; }

    bool writeCopy(const QString& folder, int build) const
    {
        const QString script = folder + "/package/start-stop";
        return tree.writeFile(folder + "/INFO", LauncherTree::versionFile(build)) &&
               tree.writeFile(folder + "/bin/mist-drive-ui", "client " + QByteArray::number(build)) &&
               tree.writeFile(script, kStartScript) &&
               QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // An older copy with files of its own, which a torn upgrade would leave in the new one.
    bool installOldCopy() const
    {
        QDir(tree.userFolder()).removeRecursively();
        if (!writeCopy(app(), kOldBuild))
            return false;
        for (int i = 0; i < 20; ++i) {
            if (!tree.writeFile(app() + QString("/old/o%1.txt").arg(i), "old"))
                return false;
        }
        return true;
    }

    // The environment of a session with a private runtime folder, or of one without.
    QProcessEnvironment environment(bool runtimeFolder) const
    {
        QProcessEnvironment env = tree.environment();
        if (!runtimeFolder)
            env.remove("XDG_RUNTIME_DIR");
        return env;
    }

    std::unique_ptr<QProcess> start(bool runtimeFolder) const
    {
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(environment(runtimeFolder));
        process->setWorkingDirectory(tree.home());
        process->start(tree.program(), QStringList());
        return process;
    }

    QStringList backupsLeft() const
    {
        return QDir(tree.userFolder()).entryList({"VendaneRidod.app_tmp*"}, QDir::AllEntries | QDir::Hidden);
    }

    QList<QByteArray> started() const
    {
        QFile file(tree.userFolder() + "/started");
        return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().split('\n') : QList<QByteArray>();
    }

    // What every run must leave, however the launchers met: the shipped copy, whole and alone,
    // and its client started.
    void expectUpgraded(const std::string& round) const
    {
        EXPECT_EQ("", differences(packageContents, contentsBelow(app()))) << round << "\n"
                                                                         << tree.log().right(3000).toStdString();
        EXPECT_EQ(QStringList(), backupsLeft()) << round;
        EXPECT_TRUE(started().contains(QByteArray::number(kShippedBuild))) << round;
        EXPECT_FALSE(started().contains(QByteArray::number(kOldBuild))) << round;
    }

    LauncherTree tree;
    QMap<QString, QByteArray> packageContents;
};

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
