/*
 * Checks the temporary-name generator against a hand-written reference that models Park-Miller
 * steps and indices drawn by rejection. Other tests cover seed reduction, path joining, reseeding,
 * different names across processes, and thread safety. Two generators built with the same seed are
 * expected to give identical sequences, which is what the twin and reference comparisons rely on.
 */
#include "tmp-name.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace {

// 64 characters; a name character is kAlphabet[x / scale].
const std::string kAlphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";

// The naming rule worked out by hand: Park-Miller steps, indices drawn by rejection.
class ReferenceNames {
public:
    // The seed is reduced modulo 2^31 - 1. A state of 0 would stay 0 forever, so it becomes 1. For
    // example, 2147483648 and 4294967295 both reduce to 1.
    explicit ReferenceNames(uint64_t seed) : state(seed % kModulus) { if (state == 0) state = 1; }

    std::string next()
    {
        // The state runs from 1 to 2147483646, so x runs from 0 to 2147483645. Values of x at or
        // above past are rejected, which leaves each of the 64 indices exactly scale outcomes: x =
        // 2147483583 gives index 63, and x = 2147483584 is drawn again.
        const uint64_t scale = 2147483645ULL / 64; // 33554431
        const uint64_t past = 64 * scale;          // 2147483584
        std::string name;
        for (int i = 0; i < 8; ++i) {
            uint64_t x;
            do {
                state = state * 16807ULL % kModulus;
                x = state - 1;
            } while (x >= past);
            name += kAlphabet.at(x / scale);
        }
        return name;
    }

private:
    static constexpr uint64_t kModulus = 2147483647ULL;
    uint64_t state;
};

std::vector<std::string> takeNames(TmpNameGen& gen, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(gen.getTmpName());
    return names;
}

TEST(TmpNameAlphabet, NamesAreEightCharactersOfTheAlphabet)
{
    std::string seen;
    for (int i = 0; i < 1000; ++i) {
        const std::string name = TmpNameGen::getInstance().getTmpName();
        ASSERT_EQ(8u, name.size()) << name;
        for (char c : name)
            ASSERT_NE(std::string::npos, kAlphabet.find(c)) << name;
        seen += name;
    }
    // The last two alphabet characters must occur within 8000 drawn characters, which shows the
    // top indices are reachable.
    EXPECT_NE(std::string::npos, seen.find('-'));
    EXPECT_NE(std::string::npos, seen.find('_'));
}

class TmpNameSeed : public ::testing::TestWithParam<uint64_t> {};

TEST_P(TmpNameSeed, FollowsTheNamingRule)
{
    TmpNameGen gen(GetParam());
    ReferenceNames reference(GetParam());
    for (int i = 0; i < 300; ++i)
        ASSERT_EQ(reference.next(), gen.getTmpName()) << "name " << i;
}

INSTANTIATE_TEST_SUITE_P(Seeds, TmpNameSeed,
                         ::testing::Values(1ULL, 2ULL, 42ULL, 123456789ULL, 2147483646ULL,
                                           2147483648ULL, 4294967295ULL));

TEST(TmpNameSeedZero, MultiplesOfTheModulusBehaveAsOne)
{
    TmpNameGen one(1);
    const std::vector<std::string> expected = takeNames(one, 50);
    // Every one of these seeds reduces to 0 and is then replaced by 1, so each must repeat the
    // sequence of seed 1.
    for (uint64_t seed : {0ULL, 2147483647ULL, 2ULL * 2147483647ULL, 1000ULL * 2147483647ULL}) {
        TmpNameGen gen(seed);
        EXPECT_EQ(expected, takeNames(gen, 50)) << "seed " << seed;
    }
}

TEST(TmpNamePath, JoinsTheDirectoryAndOneName)
{
    // The directory and the name are always joined with a slash, so "" gives "/name" and "/tmp/"
    // gives "/tmp//name".
    for (const std::string dir : {"/tmp", "/tmp/", "", "relative/dir"}) {
        // A twin with the same seed predicts the name that gen will use.
        TmpNameGen gen(77), twin(77);
        EXPECT_EQ(dir + "/" + twin.getTmpName(), gen.getTmpPath(dir)) << '"' << dir << '"';
    }
}

// A process-wide generator is seeded afresh in each process (and by reseed).
TEST(TmpNameFreshSeed, TwoProcessesGiveDifferentNames)
{
    auto runHelper = [] {
        QProcess helper;
        helper.start(QStringLiteral(VR_TMP_NAMES_PROGRAM), QStringList());
        EXPECT_TRUE(helper.waitForFinished(30000)) << helper.errorString().toStdString();
        EXPECT_EQ(0, helper.exitCode());
        return helper.readAllStandardOutput().toStdString();
    };
    const std::string first = runHelper();
    const std::string second = runHelper();
    // Four names of eight characters, each followed by one separator byte.
    ASSERT_EQ(4u * 9u, first.size()) << first;
    ASSERT_EQ(4u * 9u, second.size()) << second;
    EXPECT_NE(first, second);
}

TEST(TmpNameFreshSeed, ReseedLeavesTheKnownSequence)
{
    TmpNameGen known(1), reseeded(1);
    reseeded.reseed();
    EXPECT_NE(takeNames(known, 4), takeNames(reseeded, 4));
}

// Each name takes its eight steps under the lock: the threads together get exactly the names
// of a single-threaded run, each once.
TEST(TmpNameThreads, ConcurrentCallersNeverShareAStep)
{
    constexpr size_t kThreads = 8;
    constexpr int kPerThread = 2000;
    TmpNameGen shared(20240601);
    std::vector<std::vector<std::string>> perThread(kThreads);
    std::atomic<bool> go{false}; // start together, so that the callers really overlap
    std::vector<std::thread> threads;
    for (size_t t = 0; t < kThreads; ++t)
        threads.emplace_back([&shared, &go, &names = perThread[t]] {
            while (!go.load())
                std::this_thread::yield();
            for (int i = 0; i < kPerThread; ++i)
                names.push_back(shared.getTmpName());
        });
    go = true;
    for (std::thread& t : threads)
        t.join();

    std::vector<std::string> all;
    for (const auto& names : perThread)
        all.insert(all.end(), names.begin(), names.end());
    TmpNameGen single(20240601);
    std::vector<std::string> expected = takeNames(single, kThreads * kPerThread);
    // Sorting compares the two runs as multisets. A step shared by two threads would repeat or
    // change a name, and the sets would then differ.
    std::sort(all.begin(), all.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(expected, all);
}

} // namespace
