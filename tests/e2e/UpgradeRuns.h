// A resource root whose package holds a few thousand files, so that a copy takes long enough for
// something to happen during it, and a home with an older copy: for whole-program runs of an
// upgrade. Each start script records the build it started in the per-user folder's "started".
#pragma once

#include "LauncherTree.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>

#include <memory>
#include <string>


constexpr int kShippedBuild = 421;
constexpr int kOldBuild = 420;

// Records each start in the per-user folder's "started": the build of the copy it started.
inline const QByteArray kStartScript = R"(#!/bin/sh
app=$(cd "$(dirname "$0")/.." && pwd)
sed -n 's/^build_version=//p' "$app/INFO" >> "$app/../started"
)";

// Every file below folder by relative path, with its contents ("dir" for a folder).
inline QMap<QString, QByteArray> contentsBelow(const QString& folder)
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
inline std::string differences(const QMap<QString, QByteArray>& expected, const QMap<QString, QByteArray>& found)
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

class UpgradeRuns : public ::testing::Test {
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

    // Starts the launcher; process, when given, is the QProcess to start it with.
    std::unique_ptr<QProcess> start(bool runtimeFolder, std::unique_ptr<QProcess> process = nullptr) const
    {
        if (!process)
            process = std::make_unique<QProcess>();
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
