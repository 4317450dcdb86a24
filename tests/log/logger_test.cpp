#define LOG_MODULE "log-test"

#include "Logger.h"
#include "Unprivileged.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <fstream>
#include <set>
#include <thread>
#include <vector>

namespace {

// One line as the logger writes it: timestamp, pid and thread id, level tag, module and line.
const QRegularExpression kLine(
    R"(^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d \( *(\d+): *(\d+)\) \[(ERROR|WARNING|NOTE|INFO|DEBUG)\] log-test\(\d+\): (.*)$)");

class LoggerTest : public ::testing::Test {
protected:
    void TearDown() override { Logger::Destroy(); }

    std::string path(const char* name) const { return dir.path().toStdString() + "/" + name; }

    std::string writeLevels(const std::string& content)
    {
        const std::string levels = path("launcher.debug");
        std::ofstream(levels, std::ios::binary) << content;
        return levels;
    }

    int openLog(const std::string& levels = "", int rotateCount = 50)
    {
        return Logger::Initialize(Logger::TYPE_FILE, path("launcher.log"), levels, rotateCount,
                                  Logger::SCOPE_THREAD);
    }

    static QByteArray read(const std::string& file)
    {
        QFile f(QString::fromStdString(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The live log first, then its rotated files launcher.log_0, _1 and so on.
    std::vector<std::string> logFiles() const
    {
        std::vector<std::string> files{path("launcher.log")};
        for (int i = 0; QFile::exists(QString::fromStdString(files[0] + "_" + std::to_string(i))); ++i)
            files.push_back(files[0] + "_" + std::to_string(i));
        return files;
    }

    QTemporaryDir dir;
};

TEST_F(LoggerTest, ThresholdsComeFromTheLevelFile)
{
    ASSERT_EQ(0, openLog(writeLevels("thr_seven = 7\nthr_three=3\nthr_word=verbose\nthr_num=7x\n"
                                     "default_component=7\nthr_neg=-1\nthr_plus=+5\n"
                                     "thr_big=99999999999\nthr_small=-99999999999\n")));
    struct Case {
        const char* component;
        int threshold;
    };
    const Case cases[] = {{"thr_seven", 7}, {"thr_three", 3}, {"thr_word", 0}, {"thr_num", 7},
                          {"thr_neg", -1},  {"thr_absent", 4}, {"default_component", 7},
                          // a sign, and out of range the nearest int, as a stream extraction reads them
                          {"thr_plus", 5},  {"thr_big", INT_MAX}, {"thr_small", INT_MIN}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.threshold, Logger::GetCompLevel(c.component)) << c.component;
        for (int level = Logger::LEVEL_ERROR; level <= Logger::LEVEL_DEBUG; ++level)
            EXPECT_EQ(level <= c.threshold, Logger::IsNeedToLog(Logger::Level(level), c.component))
                << c.component << " at " << level;
    }
}

TEST_F(LoggerTest, MalformedLevelFileAppliesNothing)
{
    const std::string bad[] = {
        "mal_a=7\nthis line is broken\n",
        std::string("mal_a=7\n\x01\x02\xff", 11),
    };
    for (const std::string& content : bad) {
        ASSERT_EQ(0, openLog(writeLevels(content)));
        EXPECT_EQ(4, Logger::GetCompLevel("mal_a"));
        EXPECT_EQ(4, Logger::GetCompLevel("default_component"));
        EXPECT_TRUE(Logger::IsNeedToLog(Logger::LEVEL_WARNING, "mal_a")); // logging goes on
    }
    ASSERT_EQ(0, openLog(path("missing.debug")));
    EXPECT_EQ(4, Logger::GetCompLevel("mal_a"));
}

// A line longer than any level line is one line, skipped whole and noted: no piece of its end
// ever sets a threshold, and the short lines around it apply.
TEST_F(LoggerTest, OverLongLevelLineIsSkippedWholeWithANote)
{
    const std::string comment = "comment = " + std::string(8181, 'x');
    ASSERT_EQ(0, openLog(writeLevels("long_a=6\n" + comment + "long_b=7\nlong_c=3\n")));
    EXPECT_EQ(6, Logger::GetCompLevel("long_a"));
    EXPECT_EQ(4, Logger::GetCompLevel("long_b")); // the end of the long line, never an entry
    EXPECT_EQ(3, Logger::GetCompLevel("long_c"));
    const QByteArray log = read(path("launcher.log"));
    EXPECT_TRUE(log.contains("[NOTE] level file '" + QByteArray::fromStdString(path("launcher.debug")) +
                             "': line 2 is longer than 8 KiB, skipped"))
        << log.constData();
}

TEST_F(LoggerTest, SecondInitializeKeepsEarlierThresholds)
{
    ASSERT_EQ(0, openLog(writeLevels("keep_a=7\nkeep_b=6\n")));
    ASSERT_EQ(0, openLog(writeLevels("keep_b=3\n")));
    EXPECT_EQ(7, Logger::GetCompLevel("keep_a"));
    EXPECT_EQ(3, Logger::GetCompLevel("keep_b"));
}

TEST_F(LoggerTest, LineLayout)
{
    ASSERT_EQ(0, openLog(writeLevels("layout=7\n")));
    LOG_NOTE("layout", "hello %d %s", 42, "world");
    LOG_DEBUG("layout", "second");
    LOG_DEBUG("other_component", "filtered out");

    const QStringList lines = QString::fromUtf8(read(path("launcher.log"))).split('\n');
    ASSERT_EQ(3, lines.size()); // two lines, each ending in exactly one newline
    EXPECT_TRUE(lines[2].isEmpty());
    const QRegularExpressionMatch first = kLine.match(lines[0]);
    ASSERT_TRUE(first.hasMatch()) << lines[0].toStdString();
    EXPECT_EQ(getpid(), first.captured(1).toInt());
    EXPECT_EQ(static_cast<unsigned long>(pthread_self()) % 100000UL, first.captured(2).toULong());
    EXPECT_EQ("NOTE", first.captured(3));
    EXPECT_EQ("hello 42 world", first.captured(4));
    EXPECT_EQ("DEBUG", kLine.match(lines[1]).captured(3));
    // Five columns, right-aligned: a short thread id is padded with blanks.
    EXPECT_TRUE(lines[0].contains(QRegularExpression(R"(:[ \d]{5}\) )")));
}

TEST_F(LoggerTest, FilteredCallEvaluatesNoArgument)
{
    ASSERT_EQ(0, openLog(writeLevels("quiet=3\n")));
    int evaluated = 0;
    LOG_DEBUG("quiet", "%d", ++evaluated);
    LOG_WARNING("quiet", "%d", ++evaluated);
    EXPECT_EQ(0, evaluated);
    LOG_ERROR("quiet", "%d", ++evaluated);
    EXPECT_EQ(1, evaluated);
}

TEST_F(LoggerTest, LogMsg3AppendsErrnoAndNewline)
{
    ASSERT_EQ(0, openLog());
    std::stringstream text;
    text << "open failed";
    errno = ENOENT;
    Logger::LogMsg3(Logger::LEVEL_ERROR, "any", text,
                    Logger::ConfigFlag(Logger::FLAG_NEWLINE | Logger::FLAG_ERRNO));
    std::stringstream plain;
    plain << "no newline";
    Logger::LogMsg3(Logger::LEVEL_ERROR, "any", plain, Logger::ConfigFlag(0));
    const QByteArray content = read(path("launcher.log"));
    EXPECT_TRUE(content.contains("open failed, err=2:No such file or directory\n")) << content.constData();
    EXPECT_TRUE(content.endsWith("no newline"));
}

TEST_F(LoggerTest, UnopenableLogStopsTheLogger)
{
    EXPECT_EQ(-1, Logger::Initialize(Logger::TYPE_FILE, path("missing/launcher.log"), "", 50,
                                     Logger::SCOPE_THREAD));
    EXPECT_FALSE(Logger::IsNeedToLog(Logger::LEVEL_ERROR, "any"));
    EXPECT_EQ(-1, Logger::Initialize(Logger::TYPE_FILE, "", "", 50, Logger::SCOPE_THREAD));
    EXPECT_FALSE(Logger::IsNeedToLog(Logger::LEVEL_ERROR, "any"));
    ASSERT_EQ(0, openLog());
    EXPECT_TRUE(Logger::IsNeedToLog(Logger::LEVEL_ERROR, "any"));
}

TEST_F(LoggerTest, StartUpStateWritesErrorsToStandardError)
{
    // A fresh process: nothing has initialised the logger yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            LOG_NOTE("startup", "dropped note");
            LOG_ERROR("startup", "early error %d", 7);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0),
        // The note is dropped, so the error line is the first thing on standard error.
        R"(^[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8} \( *[0-9]+: *[0-9]+\) \[ERROR\] log-test\([0-9]+\): early error 7)");
}

// Rotation: the live file crosses 5 MiB, the rotated files shift by one and the oldest goes.
struct RotationCase {
    int rotateCount;
    int preexisting;              // rotated files present before the rotation
    std::vector<int> survivors;   // indexes present afterwards
};

class LoggerRotation : public LoggerTest, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(LoggerRotation, ShiftsFilesAndKeepsTheCount)
{
    const RotationCase& c = GetParam();
    const std::string live = path("launcher.log");
    for (int i = 0; i < c.preexisting; ++i)
        std::ofstream(live + "_" + std::to_string(i)) << "old " << i << "\n";
    std::ofstream(live) << std::string(Logger::ROTATE_SIZE - 10, 'x') << "\n";

    ASSERT_EQ(0, openLog("", c.rotateCount));
    LOG_ERROR("rot", "crossing the threshold");
    LOG_ERROR("rot", "first line of the new file");

    const QByteArray fresh = read(live);
    EXPECT_TRUE(fresh.contains("first line of the new file"));
    EXPECT_FALSE(fresh.contains("crossing"));
    EXPECT_TRUE(read(live + "_0").endsWith("crossing the threshold\n")); // written whole to the old file

    std::set<int> present;
    for (int i = 0; i < c.rotateCount + 2; ++i)
        if (QFile::exists(QString::fromStdString(live + "_" + std::to_string(i))))
            present.insert(i);
    EXPECT_EQ(std::set<int>(c.survivors.begin(), c.survivors.end()), present);
    if (c.preexisting > 1 && c.rotateCount > 2) {
        EXPECT_EQ("old 0\n", read(live + "_1"));
    }
}

std::vector<int> range(int from, int to)
{
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Counts, LoggerRotation, ::testing::Values(
    RotationCase{50, 49, range(0, 48)},
    RotationCase{50, 3, range(0, 3)},
    RotationCase{2, 2, {0}},
    RotationCase{1, 1, {0}}));

TEST_F(LoggerTest, OversizedFileRotatesAfterTheFirstMessage)
{
    const std::string live = path("launcher.log");
    std::ofstream(live) << std::string(Logger::ROTATE_SIZE + 100, 'x');
    ASSERT_EQ(0, openLog());
    LOG_ERROR("big", "one");
    EXPECT_TRUE(read(live).isEmpty());
    EXPECT_TRUE(read(live + "_0").endsWith("one\n"));
}

// A rotation that cannot rename (the log deleted meanwhile, or a folder that became read-only)
// goes on appending at the log path: no later line is lost.
TEST_F(LoggerTest, FailedRotationKeepsWriting)
{
    const std::string live = path("launcher.log");
    std::ofstream(live) << std::string(Logger::ROTATE_SIZE + 100, 'x');
    ASSERT_EQ(0, openLog());
    ASSERT_EQ(0, std::remove(live.c_str())); // deleted while the run logs
    LOG_ERROR("big", "crosses the size");
    LOG_ERROR("big", "after the failed rotation");
    const QByteArray text = read(live);
    EXPECT_TRUE(text.contains("log rotation failed")) << text.constData();
    EXPECT_TRUE(text.endsWith("after the failed rotation\n")) << text.constData();
}

TEST_F(LoggerTest, FailedRotationInAReadOnlyFolderKeepsWriting)
{
    const std::string folder = path("ro");
    const std::string live = folder + "/launcher.log";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    std::ofstream(live) << std::string(Logger::ROTATE_SIZE + 100, 'x');
    if (::geteuid() == 0) { // the unprivileged user owns the log, only its folder is read-only
        ASSERT_EQ(0, ::chown(folder.c_str(), 65534, 65534));
        ASSERT_EQ(0, ::chown(live.c_str(), 65534, 65534));
        ASSERT_EQ(0, ::chmod(dir.path().toUtf8().constData(), 0755));
    }
    ASSERT_EQ(0, ::chmod(folder.c_str(), 0555));
    const int result = runUnprivileged([&live] {
        if (Logger::Initialize(Logger::TYPE_FILE, live, "", 50, Logger::SCOPE_THREAD) != 0)
            return 1;
        LOG_ERROR("big", "crosses the size");
        LOG_ERROR("big", "after the failed rotation");
        return 0;
    });
    ::chmod(folder.c_str(), 0755);
    if (result == kCannotDrop)
        GTEST_SKIP() << "cannot run as uid 65534 here";
    ASSERT_EQ(0, result);
    const QByteArray text = read(live);
    EXPECT_TRUE(text.contains("crosses the size\n"));
    EXPECT_TRUE(text.contains("log rotation failed"));
    EXPECT_TRUE(text.endsWith("after the failed rotation\n")) << text.right(200).constData();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(live + "_0")));
}

TEST_F(LoggerTest, ThreadsAcrossRotationLoseAndInterleaveNothing)
{
    ASSERT_EQ(0, openLog());
    const int threads = 4;
    const int perThread = 16000;                   // about 7 MiB in all: at least one rotation
    const std::string padding(60, 'p');
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < perThread; ++i)
                LOG_ERROR("mt", "t%d n%d %s", t, i, padding.c_str());
        });
    for (std::thread& w : workers)
        w.join();

    std::set<std::pair<int, int>> seen;
    int lines = 0;
    const QRegularExpression message(QString("^t(\\d) n(\\d+) %1$").arg(QString::fromStdString(padding)));
    const std::vector<std::string> files = logFiles();
    ASSERT_GE(files.size(), 2u) << "no rotation happened";
    for (const std::string& file : files) {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        for (const QByteArray& raw : f.readAll().split('\n')) {
            if (raw.isEmpty())
                continue;
            ++lines;
            const QRegularExpressionMatch line = kLine.match(QString::fromUtf8(raw));
            ASSERT_TRUE(line.hasMatch()) << raw.constData();
            const QRegularExpressionMatch m = message.match(line.captured(4));
            ASSERT_TRUE(m.hasMatch()) << raw.constData();
            EXPECT_TRUE(seen.insert({m.captured(1).toInt(), m.captured(2).toInt()}).second);
        }
    }
    EXPECT_EQ(threads * perThread, lines);
    EXPECT_EQ(static_cast<size_t>(threads * perThread), seen.size());
}

// Launchers started side by side log to one file. Each writer here is a process of its own that
// opens the log itself; all start together.
class SharedLogTest : public LoggerTest {
protected:
    struct Writer {
        int lines;
        int filler; // bytes of filler in each message
    };

    // Runs every writer in a forked process and waits for all; false when one did not end cleanly.
    bool runWriters(const std::vector<Writer>& writers)
    {
        int start[2];
        if (::pipe(start) != 0)
            return false;
        std::vector<pid_t> children;
        for (size_t w = 0; w < writers.size(); ++w) {
            const pid_t pid = ::fork();
            if (pid == 0) {
                ::close(start[1]);
                const std::string filler(static_cast<size_t>(writers[w].filler), char('a' + w));
                char go;
                if (openLog() != 0 || ::read(start[0], &go, 1) != 1)
                    ::_exit(1);
                for (int i = 0; i < writers[w].lines; ++i)
                    LOG_ERROR("shared", "w%zu n%d %s", w, i, filler.c_str());
                ::_exit(0);
            }
            if (pid > 0)
                children.push_back(pid);
        }
        ::close(start[0]);
        const std::string go(children.size(), 'g');
        const bool started = ::write(start[1], go.data(), go.size()) == static_cast<ssize_t>(go.size());
        ::close(start[1]);
        bool clean = started && children.size() == writers.size();
        for (const pid_t pid : children) {
            int status = 0;
            clean = ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && clean;
        }
        return clean;
    }

    // Reads every log file back. A line counts as whole when it has the logger's layout and its
    // writer's filler at full length, and is seen once; anything else is torn.
    void expectEveryLineWholeAndPresent(const std::vector<Writer>& writers)
    {
        const QRegularExpression message(R"(^w(\d+) n(\d+) ([a-z]*)$)");
        std::vector<std::set<int>> seen(writers.size());
        int torn = 0;
        QByteArray firstTorn;
        for (const std::string& file : logFiles()) {
            for (const QByteArray& raw : read(file).split('\n')) {
                if (raw.isEmpty())
                    continue;
                const QRegularExpressionMatch m = message.match(kLine.match(QString::fromUtf8(raw)).captured(4));
                const size_t w = m.hasMatch() ? m.captured(1).toULong() : writers.size();
                const bool whole = w < writers.size() &&
                                   m.captured(3) == QString(writers[w].filler, QChar('a' + int(w))) &&
                                   seen[w].insert(m.captured(2).toInt()).second;
                if (!whole && torn++ == 0)
                    firstTorn = raw.left(300);
            }
        }
        EXPECT_EQ(0, torn) << "first: " << firstTorn.constData();
        for (size_t w = 0; w < writers.size(); ++w)
            EXPECT_EQ(static_cast<size_t>(writers[w].lines), seen[w].size()) << "writer " << w;
    }
};

TEST_F(SharedLogTest, LongLinesStayWholeBesideAnotherWriter)
{
    // Lines of more than twice the 4 KiB that a stream buffer holds, from two writers beside one
    // of short lines; together below the rotation size.
    const std::vector<Writer> writers{{200, 9000}, {200, 9000}, {6000, 100}};
    ASSERT_TRUE(runWriters(writers));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("launcher.log_0"))));
    expectEveryLineWholeAndPresent(writers);
}

TEST_F(SharedLogTest, ProcessesCrossingTheSizeTogetherRotateOncePerCrossing)
{
    // Each writes more than the rotation size alone; together about 3.5 times the size, so the
    // file crosses it three times.
    const std::vector<Writer> writers(3, Writer{18700, 260});
    ASSERT_TRUE(runWriters(writers));

    const std::vector<std::string> files = logFiles();
    EXPECT_EQ(4u, files.size()) << "the live file and one rotated file per crossing";
    // A rotation happens only past the size, and the file it starts is rotated only when it is
    // past the size in turn: each rotated file is just over the size (plus the few lines the
    // other writers had in flight), and the live one is not over it.
    const qint64 inFlight = 64 * 1024;
    EXPECT_LE(QFileInfo(QString::fromStdString(files[0])).size(), Logger::ROTATE_SIZE);
    for (size_t i = 1; i < files.size(); ++i) {
        const qint64 size = QFileInfo(QString::fromStdString(files[i])).size();
        EXPECT_GT(size, Logger::ROTATE_SIZE) << files[i];
        EXPECT_LE(size, Logger::ROTATE_SIZE + inFlight) << files[i];
    }
    expectEveryLineWholeAndPresent(writers);
}

} // namespace
