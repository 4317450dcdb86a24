/*
 * Tests the two legacy-folder steps of LinuxService against a fresh ServiceTree per test.
 * RemoveAgedFolders must delete only the legacy app folder and keep its data folder byte for byte.
 * MigrateService is driven by a table of cases, each setting up the legacy folder and the per-user
 * folder, then checking what each folder holds afterwards and which ERROR line was logged.
 * Snapshots taken before the call are compared with snapshots taken after it.
 */
#include "LinuxService.h"
#include "ServiceTree.h"
#include "UIPathManager.h"

#include <gtest/gtest.h>

#include <QFileInfo>

namespace {

// The bool parameter says whether the legacy app folder exists before the call, so removal is
// tested both with and without something to remove.
class RemoveAgedFolders : public ::testing::TestWithParam<bool> {
protected:
    ServiceTree tree;
};

TEST_P(RemoveAgedFolders, RemovesOnlyTheLegacyApplication)
{
    const bool appPresent = GetParam();
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(tree.writeFile(tree.legacyFolder() + "/data/notes.txt", "keep"));
    if (appPresent) {
        ASSERT_TRUE(tree.writeFile(tree.legacyFolder() + "/app/bin/mist-haven", "old"));
    }
    // Taken before the call so that any change to the data folder, even to one byte, fails the
    // comparison below.
    const auto data = ServiceTree::snapshot(tree.legacyFolder() + "/data");

    LinuxService service;
    service.RemoveAgedFolders();

    EXPECT_FALSE(QFileInfo::exists(tree.legacyFolder() + "/app"));
    EXPECT_EQ(data, ServiceTree::snapshot(tree.legacyFolder() + "/data"));
    // The same log line is expected in both cases, including when no app folder was there to
    // remove.
    EXPECT_TRUE(tree.log().contains("removing aged app folder " + QFile::encodeName(tree.legacyFolder()) + "/app\n"))
        << tree.log().constData();
}

// Names the two instances "present" and "absent" instead of numeric suffixes.
INSTANTIATE_TEST_SUITE_P(App, RemoveAgedFolders, ::testing::Bool(),
                         [](const auto& tested) { return tested.param ? "present" : "absent"; });

enum class Drive { Missing, Present, WithData, IsFile, Uncreatable };
enum class DataAfter { None, Legacy, Own };

// One row per scenario. When legacyKept is false, the legacy folder must be gone entirely
// afterwards, not just emptied.
struct MigrateCase {
    const char* name;
    bool legacyData;   // ~/.MistHaven/data
    bool legacyOther;  // anything else in ~/.MistHaven
    Drive drive;       // ~/.VendaneRidod before
    bool legacyKept;   // ~/.MistHaven unchanged afterwards (else removed)
    DataAfter data;    // what ~/.VendaneRidod/data holds afterwards
    const char* error; // ERROR line, or nullptr
};

std::ostream& operator<<(std::ostream& out, const MigrateCase& c)
{
    return out << c.name;
}

// Example: in data_already_there_keeps_legacy the user folder already has its own data. The legacy
// folder stays as it was, the user's data is unchanged, and one ERROR line is logged.
const MigrateCase kMigrateCases[] = {
    {"moves_data_then_removes_legacy", true, true, Drive::Missing, false, DataAfter::Legacy, nullptr},
    {"no_legacy_folder", false, false, Drive::Missing, false, DataAfter::None, nullptr},
    {"legacy_without_data", false, true, Drive::Present, false, DataAfter::None, nullptr},
    {"data_already_there_keeps_legacy", true, true, Drive::WithData, true, DataAfter::Own,
     "Failed to move data to Vendane Ridod folder"},
    {"user_folder_is_a_file", true, true, Drive::IsFile, true, DataAfter::None,
     "Failed to move data to Vendane Ridod folder"},
    {"user_folder_cannot_be_made", true, true, Drive::Uncreatable, true, DataAfter::None,
     "Failed to create Vendane Ridod folder"},
};

class MigrateService : public ::testing::TestWithParam<MigrateCase> {
protected:
    ServiceTree tree;
};

TEST_P(MigrateService, MovesLegacyDataWithoutLosingAny)
{
    const MigrateCase& c = GetParam();
    ASSERT_TRUE(tree.isValid());
    if (c.legacyData) {
        ASSERT_TRUE(tree.writeFile(tree.legacyFolder() + "/data/sync.db", "legacy database"));
        ASSERT_TRUE(tree.writeFile(tree.legacyFolder() + "/data/cache/a.bin", "legacy cache"));
    }
    if (c.legacyOther) {
        ASSERT_TRUE(tree.writeFile(tree.legacyFolder() + "/app/bin/mist-haven", "old"));
    }
    switch (c.drive) {
    case Drive::Missing:
        break;
    case Drive::Present:
        ASSERT_TRUE(QDir().mkpath(tree.userFolder()));
        break;
    case Drive::WithData:
        ASSERT_TRUE(tree.writeFile(tree.userFolder() + "/data/sync.db", "current database"));
        break;
    case Drive::IsFile:
        ASSERT_TRUE(tree.writeFile(tree.userFolder(), "not a folder"));
        break;
    case Drive::Uncreatable: // not even root can make a folder there
        UIPathManager::getInstance()->setPath("user_vendane_ridod_path", "/proc/vendane-ridod-test/.VendaneRidod");
        break;
    }
    // All three snapshots come after the setup and before the migration, so each expectation
    // compares against the state the case built.
    const auto legacy = ServiceTree::snapshot(tree.legacyFolder());
    const auto legacyData = ServiceTree::snapshot(tree.legacyFolder() + "/data");
    const auto ownData = ServiceTree::snapshot(tree.userFolder() + "/data");

    LinuxService service;
    service.MigrateService();

    if (c.legacyKept) {
        EXPECT_EQ(legacy, ServiceTree::snapshot(tree.legacyFolder()));
    } else {
        EXPECT_FALSE(QFileInfo::exists(tree.legacyFolder()));
    }
    // In these two cases the per-user path cannot become a folder, so that check is skipped for
    // them.
    if (c.drive != Drive::IsFile && c.drive != Drive::Uncreatable) {
        EXPECT_TRUE(QFileInfo(tree.userFolder()).isDir());
    }
    const auto data = ServiceTree::snapshot(tree.userFolder() + "/data");
    switch (c.data) {
    case DataAfter::None:
        EXPECT_FALSE(QFileInfo::exists(tree.userFolder() + "/data"));
        break;
    case DataAfter::Legacy:
        EXPECT_EQ(legacyData, data);
        break;
    case DataAfter::Own:
        EXPECT_EQ(ownData, data);
        break;
    }
    const QByteArray log = tree.log();
    // This check works both ways: a case that expects no error fails if any ERROR line is logged
    // at all.
    EXPECT_EQ(c.error != nullptr, log.contains("[ERROR]")) << log.constData();
    if (c.error) {
        EXPECT_TRUE(log.contains(c.error)) << log.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, MigrateService, ::testing::ValuesIn(kMigrateCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
