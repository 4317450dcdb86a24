/*
 * Drives LinuxService::ExtractPackage against a temporary resource root that holds a
 * gzip-compressed pax package. The fixture points root_resource_path in the UIPathManager registry
 * at that root, and each test points user_vendane_ridod_app_path at a folder under a home inside
 * the temporary tree. Each outcome is read from three places: the unpacked files, the log file
 * written under service_debug = 7, and the progress signals that Notify_Adapter relays. One test
 * unpacks into a fresh per-user folder, and the other makes folder creation fail before any
 * extraction.
 */
#include "LinuxService.h"

#include "Logger.h"
#include "Notify_Adapter.h"
#include "StrTable.h"
#include "UIPathManager.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

QByteArray readAll(const QString& path)
{
    // On failure this returns a marker text rather than an empty array, so a failed comparison
    // shows that the file could not be read.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A package archive of one folder and one file at path. True on success.
bool writePackage(const QString& path)
{
    // The archive writer is created here and always closed and freed below, whatever step fails in
    // between.
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    archive_write_add_filter_gzip(writer);
    bool ok = archive_write_open_filename(writer, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, "bin");
    archive_entry_set_filetype(entry, AE_IFDIR);
    archive_entry_set_perm(entry, 0755);
    // The folder entry comes first, so the file entry below has a listed parent.
    ok = ok && archive_write_header(writer, entry) == ARCHIVE_OK;
    // The same entry object is cleared and reused for the file, so no field of the folder entry
    // carries over.
    archive_entry_clear(entry);
    archive_entry_set_pathname(entry, "bin/mist-drive-ui");
    archive_entry_set_filetype(entry, AE_IFREG);
    archive_entry_set_perm(entry, 0755);
    archive_entry_set_size(entry, 3);
    ok = ok && archive_write_header(writer, entry) == ARCHIVE_OK && archive_write_data(writer, "ui\n", 3) == 3;
    archive_entry_free(entry);
    // Closing is done before the && so it always runs, and a failure in any earlier step still
    // makes the result false.
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    return ok;
}

// A resource root with the package archive and a home folder; the registry points at both.
class ExtractPackageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile levels(path("levels"));
        ASSERT_TRUE(levels.open(QIODevice::WriteOnly) && levels.write("service_debug = 7\n") > 0);
        levels.close();
        // The level file written just above raises the service's threshold, so the cloud-service
        // INFO and ERROR lines the tests look for reach the log.
        ASSERT_EQ(0, Logger::Initialize(Logger::TYPE_FILE, path("log").toStdString(),
                                        path("levels").toStdString(), 5, Logger::SCOPE_THREAD));
        StrTable::InitStrTable();
        ASSERT_TRUE(QDir().mkpath(path("root/package")));
        ASSERT_TRUE(writePackage(path("root/package/misthaven.kpg")));
        UIPathManager::getInstance()->setPath("root_resource_path", path("root"));
    }
    void TearDown() override { Logger::Destroy(); }

    QString path(const QString& name) const { return dir.path() + "/" + name; }
    QByteArray log() const { return readAll(path("log")); }

    QTemporaryDir dir;
    // The spy is built with the fixture, so it records only the progress signals sent during one
    // test by the shared relay.
    QSignalSpy progressSpy{Notify_Adapter::GetInstance(), &Notify_Adapter::sigUpdateProgress};
};

TEST_F(ExtractPackageTest, InstallsThePerUserFolderFromTheArchive)
{
    const QString app = path("home/.VendaneRidod/VendaneRidod.app");
    UIPathManager::getInstance()->setPath("user_vendane_ridod_app_path", app);
    LinuxService service;

    EXPECT_EQ(0, service.ExtractPackage());
    EXPECT_EQ("ui\n", readAll(app + "/bin/mist-drive-ui"));
    ASSERT_FALSE(progressSpy.isEmpty()); // the bar, by the bytes of the archive read
    // The second argument of the last signal reaching 1000 means the whole archive was read, since
    // the bar counts in thousandths.
    EXPECT_EQ(1000, progressSpy.last().at(1).toInt());
    EXPECT_TRUE(log().contains("[INFO] cloud-service("));
    EXPECT_TRUE(log().contains("extract package: '" + QFile::encodeName(path("root/package/misthaven.kpg")) +
                               "' -> '" + QFile::encodeName(app) + "'"));
}

TEST_F(ExtractPackageTest, FailsWhenTheTargetCannotBeCreated)
{
    // A regular file stands where the per-user base folder should be.
    QFile blocker(path("home"));
    // The empty regular file named home makes creating any folder below it fail.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString app = path("home/.VendaneRidod/VendaneRidod.app");
    UIPathManager::getInstance()->setPath("user_vendane_ridod_app_path", app);
    LinuxService service;

    EXPECT_EQ(-1, service.ExtractPackage());
    EXPECT_TRUE(log().contains("[ERROR] cloud-service("));
    EXPECT_TRUE(log().contains("failed to create folder: '" + QFile::encodeName(app) + "'"));
    // Failing at folder creation means the extraction never starts, so there is no extract line
    // and no progress signal.
    EXPECT_FALSE(log().contains("extract package:"));
    EXPECT_EQ(0, progressSpy.count());
    // The blocking file is left as it was and is not replaced by a folder.
    EXPECT_TRUE(QFileInfo(path("home")).isFile());
}

} // namespace
