#include "ServiceTree.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace {

pid_t startDriver(const ServiceTree& tree)
{
    const QByteArray program = QFile::encodeName(ServiceTree::upgradeDriver());
    const QByteArray home = QFile::encodeName(tree.home());
    const QByteArray root = QFile::encodeName(tree.root());
    const pid_t pid = fork();
    if (pid == 0) {
        execl(program.constData(), program.constData(), home.constData(), root.constData(), nullptr);
        _exit(127);
    }
    return pid;
}

int countFiles(const QString& folder)
{
    int files = 0;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext(); it.next())
        ++files;
    return files;
}

// A launcher killed in the middle of the copy leaves a half-filled folder without its version
// file; the next run reads it as build 0, installs again and removes every backup.
TEST(InterruptedUpgrade, NextRunCompletesTheFolderAndLeavesNoBackup)
{
    ServiceTree tree;
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(tree.makePackage(1201));
    // Bulk enough that the copy, one synced file at a time, takes a moment; beside the version
    // file, so that it falls somewhere in the middle of the listing.
    const QByteArray block(32768, 'p');
    for (int i = 0; i < 400; ++i) {
        ASSERT_TRUE(tree.writeFile(tree.package() + QString("/f%1.bin").arg(i), block + QByteArray::number(i)));
    }
    ASSERT_TRUE(tree.installOldCopy(1200));
    ASSERT_TRUE(tree.writeFile(tree.root() + "/log/launcher.debug", "service_debug = 7\n"));

    const pid_t first = startDriver(tree);
    ASSERT_GT(first, 0);
    int copied = 0;
    for (int i = 0; i < 20000 && copied < 40; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        copied = countFiles(tree.appFolder());
    }
    kill(first, SIGKILL);
    int status = 0;
    ASSERT_EQ(first, waitpid(first, &status, 0));
    ASSERT_TRUE(WIFSIGNALED(status)) << "the first run ended before it could be killed";
    ASSERT_GE(copied, 40);
    ASSERT_FALSE(QFileInfo::exists(tree.appFolder() + "/INFO")) << "the copy was complete when killed";
    ASSERT_TRUE(QFileInfo::exists(tree.appFolder() + "_tmp/INFO")) << "the old copy was not set aside";

    const pid_t second = startDriver(tree);
    ASSERT_GT(second, 0);
    ASSERT_EQ(second, waitpid(second, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "wait status " << status;

    EXPECT_EQ(ServiceTree::snapshot(tree.package()), ServiceTree::snapshot(tree.appFolder()));
    // The version file, the mark of a complete copy, was written last.
    QFileInfo newest;
    for (QDirIterator it(tree.appFolder(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        it.next();
        if (it.fileName() != "INFO" && (!newest.exists() || it.fileInfo().lastModified() > newest.lastModified()))
            newest = it.fileInfo();
    }
    EXPECT_LE(newest.lastModified().toMSecsSinceEpoch(),
              QFileInfo(tree.appFolder() + "/INFO").lastModified().toMSecsSinceEpoch())
        << newest.filePath().toStdString() << " was written after INFO";
    const QStringList left = QDir(tree.userFolder()).entryList({"VendaneRidod.app_tmp*"}, QDir::AllEntries | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty()) << left.join(", ").toStdString();
}

} // namespace
