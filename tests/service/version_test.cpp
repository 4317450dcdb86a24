/*
 * Tests LinuxService's upgrade decision against build numbers read from two INFO files. Each case
 * writes the shipped INFO under the tree root and, if present, the per-user INFO under the app
 * folder, and runs once with and once without a client program there. PreUpgrade then
 * IsNeedUpgrade give the answer, and the tree's log is checked for the parsed builds.
 */
#include "LinuxService.h"
#include "ServiceTree.h"

#include <gtest/gtest.h>

#include <tuple>

namespace {

// One pair of INFO files. A null per-user file means the per-user copy has none.
struct VersionCase {
    const char* name;
    const char* userInfo;
    const char* shippedInfo;
    // Builds as logged: for example 042 and 42abc read as 42, abc as 0, and a value past 64 bits
    // as 9223372036854775807.
    long long sourceBuild; // as the decision reads them
    long long targetBuild;
    // True in the table only where target exceeds source, so 1200 against 1201 upgrades while an
    // equal build or a target of 0 does not.
    bool upgradeWithClient; // the answer while the per-user client program exists
};

std::ostream& operator<<(std::ostream& out, const VersionCase& c)
{
    return out << c.name;
}

const char* const kShipped1201 = "[Version]\nmajor_version=2\nbuild_version=1201\n";
const char* const kShipped42 = "[Version]\nbuild_version=42\n";

const VersionCase kVersionCases[] = {
    {"newer_shipped", "[Version]\nbuild_version=1200\n", kShipped1201, 1200, 1201, true},
    {"equal", "[Version]\nmajor_version=9\nbuild_version=1201\n", kShipped1201, 1201, 1201, false},
    {"lower_shipped", "[Version]\nbuild_version=1300\n", kShipped1201, 1300, 1201, false},
    {"shipped_without_build", "[Version]\nbuild_version=1200\n", "[Version]\nmajor_version=3\n", 1200, 0, false},
    {"no_user_info", nullptr, kShipped1201, 0, 1201, true},
    {"keys_outside_group", "build_version=1300\n[Other]\nbuild_version=1300\n", kShipped1201, 0, 1201, true},
    {"leading_zero", "[Version]\nbuild_version=042\n", kShipped42, 42, 42, false},
    {"leading_blanks", "[Version]\nbuild_version=\"  42\"\n", kShipped42, 42, 42, false},
    {"trailing_letters", "[Version]\nbuild_version=42abc\n", kShipped42, 42, 42, false},
    {"not_a_number", "[Version]\nbuild_version=abc\n", kShipped42, 0, 42, true},
    // Beyond the int range: compared as the numbers they are, not wrapped.
    {"shipped_beyond_int", "[Version]\nbuild_version=5\n", "[Version]\nbuild_version=2147483648\n", 5,
     2147483648LL, true},
    {"user_beyond_unsigned_int", "[Version]\nbuild_version=4294967296\n", kShipped1201, 4294967296LL, 1201, false},
    {"user_beyond_64_bits", "[Version]\nbuild_version=99999999999999999999\n", kShipped1201, 9223372036854775807LL,
     1201, false},
};

// gtest builds a fresh fixture, and so a fresh ServiceTree, for each parameter combination.
class IsNeedUpgrade : public ::testing::TestWithParam<std::tuple<VersionCase, bool>> {
protected:
    ServiceTree tree;
};

TEST_P(IsNeedUpgrade, ComparesBuildsAndAsksForAMissingClient)
{
    const auto& [c, clientPresent] = GetParam();
    ASSERT_TRUE(tree.isValid());
    ASSERT_TRUE(tree.writeFile(tree.root() + "/INFO", c.shippedInfo));
    if (c.userInfo) {
        ASSERT_TRUE(tree.writeFile(tree.appFolder() + "/INFO", c.userInfo));
    }
    if (clientPresent) {
        ASSERT_TRUE(tree.writeFile(tree.appFolder() + "/bin/mist-drive-ui", "client"));
    }

    LinuxService service;
    service.PreUpgrade();
    // Without the client an upgrade is always expected, so even the equal 1201 against 1201 case
    // expects true.
    EXPECT_EQ(clientPresent ? c.upgradeWithClient : true, service.IsNeedUpgrade());

    const QByteArray log = tree.log();
    // The log line must match exactly, trailing newline included; a missing per-user INFO logs
    // source 0.
    EXPECT_TRUE(log.contains("source version = " + QByteArray::number(c.sourceBuild) + ", target version = " +
                             QByteArray::number(c.targetBuild) + "\n"))
        << log.constData();
    // The missing-source note must appear exactly when no per-user INFO was written.
    EXPECT_EQ(c.userInfo == nullptr, log.contains("source does not exist")) << log.constData();
}

INSTANTIATE_TEST_SUITE_P(Builds, IsNeedUpgrade,
                         ::testing::Combine(::testing::ValuesIn(kVersionCases), ::testing::Bool()),
                         [](const auto& tested) {
                             // Gives names such as equal_client and equal_no_client, so each
                             // combination gets a distinct test name.
                             return std::string(std::get<0>(tested.param).name) +
                                    (std::get<1>(tested.param) ? "_client" : "_no_client");
                         });

} // namespace
