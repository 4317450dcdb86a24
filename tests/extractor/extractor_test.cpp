/*
 * Runs Extractor on small tar archives that each test writes with libarchive, into a target folder
 * of a temporary tree that also holds a file outside the target. Count, List and Extract are
 * checked in four ways: by their results (a count or 0 on success, -1 on failure), by what lands
 * on disk, by the log file, and by the progress and label signals that Notify_Adapter relays. The
 * cases cover ordinary unpacking, entries and links that reach out of the target, and what a
 * failed extraction takes away. They also cover corrupt headers, too little free space, empty
 * arguments and targets reached through links.
 */
#include "Extractor.h"

#include "Logger.h"
#include "Notify_Adapter.h"
#include "StrTable.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <string>
#include <vector>

namespace {

// One entry of a test archive: a file, a folder, a symbolic link or a hard link.
struct Entry {
    std::string path;
    // One of libarchive's AE_IF* file types.
    unsigned type;
    std::string data;
    // The target of a symbolic or hard link, and empty for files and folders.
    std::string link;
    // Hard links are written as regular entries with no data plus a hard-link name, which names an
    // earlier entry of the archive.
    bool hard = false;
};

Entry file(const std::string& path, const std::string& data) { return {path, AE_IFREG, data, "", false}; }
Entry folder(const std::string& path) { return {path, AE_IFDIR, "", "", false}; }
Entry symlink(const std::string& path, const std::string& to) { return {path, AE_IFLNK, "", to, false}; }
Entry hardlink(const std::string& path, const std::string& to) { return {path, AE_IFREG, "", to, true}; }

// Writes the entries as a tar archive at path, gzip-compressed on request. True on success.
bool writeArchive(const QString& path, const std::vector<Entry>& entries, bool gzip = false)
{
    archive* writer = archive_write_new();
    // Pax restricted writes plain ustar headers and adds pax extensions only for entries that need
    // them.
    archive_write_set_format_pax_restricted(writer);
    if (gzip)
        archive_write_add_filter_gzip(writer);
    bool ok = archive_write_open_filename(writer, QFile::encodeName(path).constData()) == ARCHIVE_OK;
    for (const Entry& e : entries) {
        // After the first failure the remaining entries are skipped, but the writer is still
        // closed and freed below.
        if (!ok)
            break;
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.path.c_str());
        archive_entry_set_filetype(entry, e.type);
        // Folders get 0755 and every other entry gets 0644.
        archive_entry_set_perm(entry, e.type == AE_IFDIR ? 0755 : 0644);
        // Folders and links carry no data, so their size is 0.
        archive_entry_set_size(entry, static_cast<la_int64_t>(e.data.size()));
        if (e.hard)
            archive_entry_set_hardlink(entry, e.link.c_str());
        else if (e.type == AE_IFLNK)
            archive_entry_set_symlink(entry, e.link.c_str());
        // Data is written only when there is some, and a short write counts as a failure.
        ok = archive_write_header(writer, entry) == ARCHIVE_OK &&
             (e.data.empty() ||
              archive_write_data(writer, e.data.data(), e.data.size()) == static_cast<la_ssize_t>(e.data.size()));
        archive_entry_free(entry);
    }
    // The close comes first in the expression so it always runs.
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    return ok;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(content) == content.size();
}

struct stat lstatOf(const QString& path)
{
    // The buffer is zero-filled, so a failed lstat also leaves st_nlink at 0.
    struct stat st {};
    // lstat does not follow links, so a link is reported as itself. When the call fails, st_ino is
    // set to 0, which callers test to tell that nothing is there.
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        st.st_ino = 0;
    return st;
}

using Progress = std::vector<std::pair<int, int>>;

// A temporary folder with an archive, a target inside it and a file outside the target; the
// log goes to a file there, and the relay's signals are recorded.
class ExtractorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // extractor_debug = 7 lets the extractor's DEBUG lines reach the log, and tests check for
        // them.
        ASSERT_TRUE(writeFile(path("levels"), "extractor_debug = 7\n"));
        ASSERT_EQ(0, Logger::Initialize(Logger::TYPE_FILE, path("log").toStdString(),
                                        path("levels").toStdString(), 5, Logger::SCOPE_THREAD));
        StrTable::InitStrTable();
        ASSERT_TRUE(QDir().mkpath(path("outside")));
        // A file in a sibling folder of the target. Any entry that reaches it changes its text,
        // its link count or the folder's listing.
        ASSERT_TRUE(writeFile(outsideFile(), "secret"));
        // Source and target are set once here, and tests that need another target call SetTarget
        // again.
        extractor.SetSource(archivePath().toStdString());
        extractor.SetTarget(target().toStdString());
    }
    void TearDown() override { Logger::Destroy(); }

    QString path(const QString& name) const { return dir.path() + "/" + name; }
    QString archivePath() const { return path("package.kpg"); }
    QString target() const { return path("app"); }
    QString outsideFile() const { return path("outside/secret"); }
    QByteArray log() const { return readAll(path("log")); }

    Progress progress() const
    {
        // Each recorded signal becomes a pair of its first and second arguments.
        Progress calls;
        for (const QList<QVariant>& call : progressSpy)
            calls.emplace_back(call.at(0).toInt(), call.at(1).toInt());
        return calls;
    }

    // The bar follows the bytes of the archive read so far, in thousandths: it only rises, and
    // reaches the end once every entry is written.
    void expectProgressToTheEnd() const
    {
        const Progress calls = progress();
        ASSERT_FALSE(calls.empty());
        for (size_t i = 0; i < calls.size(); ++i) {
            // The first argument is always 1000, and the second must rise strictly, for example
            // (1000, 312), (1000, 780), (1000, 1000).
            EXPECT_EQ(1000, calls[i].first);
            EXPECT_TRUE(i == 0 || calls[i].second > calls[i - 1].second) << "went back to " << calls[i].second;
        }
        EXPECT_EQ(1000, calls.back().second);
    }

    // The outside file still holds its text and has no second name (inside the target, say).
    void expectOutsideUntouched() const
    {
        EXPECT_EQ("secret", readAll(outsideFile()));
        // A link count of 1 means no entry made a second name for the file.
        EXPECT_EQ(1u, lstatOf(outsideFile()).st_nlink);
        // The folder may hold nothing but the original file, hidden entries included, so nothing
        // was written beside it.
        EXPECT_EQ(QStringList{"secret"}, QDir(path("outside")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    }

    QTemporaryDir dir;
    Extractor extractor;
    // Both spies watch the relay singleton and are built per test, so counts start at zero.
    QSignalSpy progressSpy{Notify_Adapter::GetInstance(), &Notify_Adapter::sigUpdateProgress};
    QSignalSpy labelSpy{Notify_Adapter::GetInstance(), &Notify_Adapter::sigUpdateDialogText};
};

TEST_F(ExtractorTest, ExtractsEveryEntryAndShowsItsProgress)
{
    const std::vector<Entry> entries = {
        folder("bin"),          file("bin/mist-drive-ui", "#!/bin/sh\n"), file("INFO", "[Version]\n"),
        symlink("lib", "bin"),  folder("package"),                       file("package/start-stop", "run"),
    };
    ASSERT_TRUE(writeArchive(archivePath(), entries));

    // Count includes folders and links, not just files, so all six entries are counted.
    EXPECT_EQ(6, extractor.Count());
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, extractor.List());
    // List prints each pathname on stdout in archive order, with folders ending in a slash.
    EXPECT_EQ("bin/\nbin/mist-drive-ui\nINFO\nlib\npackage/\npackage/start-stop\n",
              testing::internal::GetCapturedStdout());

    ASSERT_EQ(0, extractor.Extract());
    expectProgressToTheEnd();
    // The label is sent exactly once for one extraction.
    ASSERT_EQ(1, labelSpy.count());
    EXPECT_EQ("Vendane Ridod Client is initializing...", labelSpy.at(0).at(0).toString());

    EXPECT_EQ("#!/bin/sh\n", readAll(target() + "/bin/mist-drive-ui"));
    EXPECT_EQ("run", readAll(target() + "/package/start-stop"));
    // symLinkTarget gives an absolute path, so only its last component is compared with the link's
    // text.
    EXPECT_EQ("bin", QFileInfo(target() + "/lib").symLinkTarget().section('/', -1));
    EXPECT_TRUE(QFileInfo(target() + "/lib").isSymLink());
    EXPECT_TRUE(log().contains("[DEBUG] extractor("));
    EXPECT_TRUE(log().contains(QByteArray("decompress from '") + QFile::encodeName(archivePath()) + "' to '" +
                               QFile::encodeName(target()) + "'"));
    EXPECT_FALSE(log().contains("[ERROR]"));
}

TEST_F(ExtractorTest, RefusesAnEntryThatClimbsOutOfTheTarget)
{
    // The first path climbs directly, and the second climbs through a folder that is not there.
    for (const char* evil : {"../evil", "sub/../../evil"}) {
        SCOPED_TRACE(evil);
        ASSERT_TRUE(writeArchive(archivePath(), {file("good", "ok"), file(evil, "pwned")}));
        // The spy is cleared on each pass, since the fixture's spy lives across both passes.
        progressSpy.clear();

        EXPECT_EQ(-1, extractor.Extract());
        EXPECT_TRUE(log().contains("[ERROR] extractor("));
        EXPECT_TRUE(log().contains("archive_read_extract2 failed: '"));
        // The good entry was written before the bad one, yet neither it nor the target survives.
        EXPECT_FALSE(QFileInfo::exists(path("evil")));
        // A failed extraction takes away what it wrote: no half unpacked tree is left.
        EXPECT_FALSE(QFileInfo::exists(target()));
    }
}

// A failed extraction into a folder that holds files already takes away what it created, and
// only that: folders listed in the archive, folders made on the way to an entry, files.
TEST_F(ExtractorTest, AFailedExtractionTakesAwayOnlyWhatItCreated)
{
    // The target exists beforehand with its own lib folder and a file named keep. These must
    // survive the cleanup, while lib/new, written into that folder, must go.
    ASSERT_TRUE(QDir().mkpath(target() + "/lib"));
    ASSERT_TRUE(writeFile(target() + "/keep", "mine"));
    ASSERT_TRUE(writeArchive(archivePath(), {file("good", "ok"), folder("bin"), file("bin/tool", "t"),
                                             file("deep/er/file", "made on the way"), file("lib/new", "n"),
                                             file("../evil", "pwned")}));
    EXPECT_EQ(-1, extractor.Extract());
    // Only the two entries that were there before remain. Every entry the archive added (good,
    // bin, deep with its folders) is gone.
    EXPECT_EQ((QStringList{"keep", "lib"}), QDir(target()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    EXPECT_TRUE(QDir(target() + "/lib").isEmpty());
    EXPECT_EQ("mine", readAll(target() + "/keep"));
    EXPECT_FALSE(QFileInfo::exists(path("evil")));
}

// A symbolic link pointing out of the target, then a file written through it: the file must
// never reach the outside folder. The disk writer either refuses it or replaces the link by a
// folder of the target.
TEST_F(ExtractorTest, NeverWritesThroughALinkOfThePackage)
{
    // One link is absolute and one is relative, and both lead to the outside folder.
    for (const std::string& to : {path("outside").toStdString(), std::string("../outside")}) {
        SCOPED_TRACE(to);
        QDir(target()).removeRecursively();
        ASSERT_TRUE(writeArchive(archivePath(), {symlink("lib", to), file("lib/secret", "pwned"),
                                                 file("lib/.bashrc", "pwned")}));
        const int result = extractor.Extract();

        expectOutsideUntouched();
        // Either outcome is allowed. Success means the link was replaced by a real folder holding
        // the files, and failure must report -1.
        if (result == 0) {
            EXPECT_FALSE(QFileInfo(target() + "/lib").isSymLink());
            EXPECT_EQ("pwned", readAll(target() + "/lib/.bashrc"));
        } else {
            EXPECT_EQ(-1, result);
        }
    }
}

TEST_F(ExtractorTest, ExtractsAHardLinkAsALinkInsideTheTarget)
{
    ASSERT_TRUE(writeArchive(archivePath(), {folder("bin"), file("bin/tool", "binary"),
                                             hardlink("bin/tool-alias", "bin/tool"),
                                             hardlink("alias", "bin/tool")}));
    // A file of the same name in the working folder must not be the one linked to.
    const QString saved = QDir::currentPath();
    // The working folder moves into outside and a decoy bin/tool is planted there. A hard link
    // resolved against the working folder instead of the target would then link the decoy.
    ASSERT_TRUE(QDir::setCurrent(path("outside")));
    ASSERT_TRUE(QDir().mkpath(path("outside/bin")));
    ASSERT_TRUE(writeFile(path("outside/bin/tool"), "decoy"));
    const int result = extractor.Extract();
    // The working folder is restored before any ASSERT can return early and leave later tests in
    // the wrong folder.
    QDir::setCurrent(saved);

    ASSERT_EQ(0, result);
    const struct stat original = lstatOf(target() + "/bin/tool");
    ASSERT_NE(0u, original.st_ino);
    // Three names share one inode: the file and its two aliases.
    EXPECT_EQ(3u, original.st_nlink);
    for (const char* name : {"/bin/tool-alias", "/alias"}) {
        const struct stat link = lstatOf(target() + name);
        EXPECT_EQ(original.st_ino, link.st_ino) << name;
        EXPECT_EQ(original.st_dev, link.st_dev) << name;
    }
    EXPECT_EQ("binary", readAll(target() + "/alias"));
}

TEST_F(ExtractorTest, AHardLinkToAnOutsideFileIsRefusedOrStaysInside)
{
    // The links point at the outside file, by a relative path and by an absolute path.
    for (const std::string& to : {std::string("../outside/secret"), outsideFile().toStdString()}) {
        SCOPED_TRACE(to);
        QDir(target()).removeRecursively();
        ASSERT_TRUE(writeArchive(archivePath(), {file("good", "ok"), hardlink("evil", to)}));

        const int result = extractor.Extract();
        expectOutsideUntouched();
        if (result == 0) {
            // Success is accepted only when the entry is a separate file, not a second name of the
            // outside file.
            EXPECT_NE(lstatOf(outsideFile()).st_ino, lstatOf(target() + "/evil").st_ino);
        } else {
            EXPECT_EQ(-1, result);
        }
    }
}

// Whatever stands at an entry's destination is replaced, never written through.
TEST_F(ExtractorTest, ReplacesWhatStandsAtAnEntrysDestination)
{
    struct Existing {
        const char* name;
        bool (*make)(const QString& at, const QString& outside);
    };
    const Existing cases[] = {
        {"file", [](const QString& at, const QString&) { return writeFile(at, "old text, longer than new"); }},
        {"symbolic link", [](const QString& at, const QString& outside) { return QFile::link(outside, at); }},
        {"hard link", [](const QString& at, const QString& outside) {
             // A hard link here would pass new into the outside file if the extractor wrote into
             // the existing inode instead of replacing the name.
             return ::link(QFile::encodeName(outside).constData(), QFile::encodeName(at).constData()) == 0;
         }},
    };
    ASSERT_TRUE(writeArchive(archivePath(), {file("INFO", "new")}));
    for (const Existing& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(target()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(target()));
        ASSERT_TRUE(c.make(target() + "/INFO", outsideFile()));

        EXPECT_EQ(0, extractor.Extract());
        EXPECT_FALSE(QFileInfo(target() + "/INFO").isSymLink());
        EXPECT_EQ("new", readAll(target() + "/INFO"));
        EXPECT_EQ("secret", readAll(outsideFile()));
        // The outside file keeps one link, so the hard link at INFO was removed rather than
        // written through.
        EXPECT_EQ(1u, lstatOf(outsideFile()).st_nlink);
    }
}

TEST_F(ExtractorTest, AcceptsATargetWithATrailingSlash)
{
    ASSERT_TRUE(writeArchive(archivePath(), {folder("bin"), file("bin/tool", "binary")}));
    for (bool exists : {false, true}) {
        SCOPED_TRACE(exists ? "existing target" : "new target");
        QDir(target()).removeRecursively();
        if (exists) {
            ASSERT_TRUE(QDir().mkpath(target()));
        }
        // The target is given with a trailing slash, both when the folder exists already and when
        // the extraction must create it.
        extractor.SetTarget(target().toStdString() + "/");

        EXPECT_EQ(0, extractor.Extract());
        EXPECT_EQ("binary", readAll(target() + "/bin/tool"));
    }
}

// A count cut short would pass for a smaller archive: a corrupt header after good entries fails
// the count, and the extraction, which takes away the entries it wrote before the corrupt one.
TEST_F(ExtractorTest, ACorruptHeaderAfterGoodEntriesFailsAndLeavesNothing)
{
    // Three entries precede the corrupted one: one, two and two/three.
    const int good = 3;
    ASSERT_TRUE(writeArchive(archivePath(), {file("one", "1"), folder("two"), file("two/three", "3"),
                                             file("CORRUPT-ME", "4"), file("five", "5")}));
    QFile archiveFile(archivePath());
    ASSERT_TRUE(archiveFile.open(QIODevice::ReadWrite));
    QByteArray bytes = archiveFile.readAll();
    int header = 0;
    // Tar headers start on 512-byte blocks, and data is padded to whole blocks. Stepping by 512
    // therefore lands on each header, and the name field at its start identifies the one to
    // damage.
    while (header < bytes.size() && !bytes.mid(header).startsWith("CORRUPT-ME"))
        header += 512;
    ASSERT_LT(header, bytes.size());
    // With the stored checksum overwritten, the header no longer matches it, and reading it fails.
    bytes.replace(header + 148, 8, "garbage!"); // the header's checksum field
    ASSERT_TRUE(archiveFile.seek(0));
    ASSERT_EQ(bytes.size(), archiveFile.write(bytes));
    archiveFile.close();

    // Count fails outright instead of returning 3, and its log line reports how many entries it
    // had counted.
    EXPECT_EQ(-1, extractor.Count());
    EXPECT_TRUE(log().contains("Counting the entries of '" + QFile::encodeName(archivePath()) + "' failed after " +
                               QByteArray::number(good) + ": '"));

    EXPECT_EQ(-1, extractor.Extract());
    EXPECT_TRUE(log().contains("archive_read_next_header failed: '"));
    // The entries written before the bad header are taken away with the target.
    EXPECT_FALSE(QFileInfo::exists(target()));
}

// A gzip stream that inflates beyond the free space of a small file system (a 1 MiB tmpfs in a
// mount namespace of a child's own) is refused before anything is written; one that fits
// unpacks as before.
TEST_F(ExtractorTest, AnArchiveLargerThanTheFreeSpaceIsRefusedBeforeWriting)
{
    // The child's exit code is made of bits: 1 for a refused extraction, 2 for a target that
    // exists afterwards, and 77 when the mount cannot be made.
    enum { kRefused = 1, kTargetMade = 2, kCannotMount = 77 };
    const struct {
        size_t size;
        int outcome;
    } cases[] = {{4u << 20, kRefused}, {256u << 10, kTargetMade}};
    ASSERT_TRUE(QDir().mkpath(path("small")));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        // Zeros compress to very little, so the archive's own size stays small and only its
        // unpacked size can exceed the space.
        ASSERT_TRUE(writeArchive(archivePath(), {folder("bin"), file("bin/zeros", std::string(c.size, '\0'))}, true));
        extractor.SetTarget(path("small/app").toStdString());
        const pid_t pid = ::fork();
        if (pid == 0) {
            // Only the child enters a new mount namespace. It makes every mount private so the
            // tmpfs does not show in the parent, then mounts the 1 MiB tmpfs over small.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount("tmpfs", QFile::encodeName(path("small")).constData(), "tmpfs", 0, "size=1m") != 0)
                ::_exit(kCannotMount);
            // The child ends with _exit, so no test teardown runs in it, and its answer travels
            // only in the exit code.
            const int result = extractor.Extract();
            ::_exit((result == 0 ? 0 : kRefused) | (QFileInfo::exists(path("small/app")) ? kTargetMade : 0));
        }
        int status = 0;
        ASSERT_EQ(pid, ::waitpid(pid, &status, 0));
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == kCannotMount)
            GTEST_SKIP() << "cannot mount a small tmpfs in a private mount namespace here";
        EXPECT_EQ(c.outcome, WEXITSTATUS(status));
    }
    // The children write to the same log file, and only the 4 MiB case may log the refusal, once.
    EXPECT_EQ(1, log().count("unpacks to more than the free space allows"));
}

// No entries to count (an empty archive) or no archive at all: nothing is created on disk.
TEST_F(ExtractorTest, FailsBeforeWritingWhenThereIsNothingToCount)
{
    ASSERT_TRUE(writeArchive(archivePath(), {}));
    // An empty archive counts 0 entries, which is treated as a failure before anything is created.
    EXPECT_EQ(-1, extractor.Extract());
    EXPECT_TRUE(log().contains("Failed to calculate total file numbers, ret: 0"));

    extractor.SetSource(path("missing.kpg").toStdString());
    EXPECT_EQ(-1, extractor.Extract());
    EXPECT_TRUE(log().contains("archive_read_open_filename failed: '"));
    // A missing archive makes the count itself fail with -1.
    EXPECT_TRUE(log().contains("Failed to calculate total file numbers, ret: -1"));

    EXPECT_FALSE(QFileInfo::exists(target()));
    EXPECT_TRUE(progress().empty());
    // Each of the two Extract calls sets the label before counting, but neither reaches the point
    // of sending progress.
    EXPECT_EQ(2, labelSpy.count()); // the label is set before counting
}

TEST_F(ExtractorTest, RejectsAnEmptySourceOrTarget)
{
    ASSERT_TRUE(writeArchive(archivePath(), {file("INFO", "x")}));
    const std::pair<std::string, std::string> cases[] = {
        {"", target().toStdString()}, {archivePath().toStdString(), ""}, {"", ""}};
    for (const auto& [source, to] : cases) {
        SCOPED_TRACE("source '" + source + "', target '" + to + "'");
        Extractor empty;
        empty.SetSource(source);
        empty.SetTarget(to);
        // Each empty source or target makes all three calls fail.
        EXPECT_EQ(-1, empty.Extract());
        EXPECT_EQ(-1, empty.Count());
        EXPECT_EQ(-1, empty.List());
    }
    // Null reader and writer are refused as well.
    EXPECT_EQ(-1, extractor.copy_data(nullptr, nullptr));
    // Three cases of three calls plus copy_data make ten failed calls, and their ten log lines are
    // split between the two spellings as 6 and 4.
    EXPECT_EQ(6, log().count("Invalid argument"));
    EXPECT_EQ(4, log().count("Invalid Argument"));
    EXPECT_FALSE(QFileInfo::exists(target()));
    // The arguments are checked before any label or progress is sent.
    EXPECT_EQ(0, labelSpy.count());
    EXPECT_EQ(0, progressSpy.count());
}

TEST_F(ExtractorTest, ExtractsAGzipCompressedTar)
{
    const std::string big(200000, 'x'); // spans several compressed blocks
    ASSERT_TRUE(writeArchive(archivePath(), {folder("bin"), file("bin/tool", big), file("INFO", "v")}, true));
    // The file starts with gzip's magic bytes, so the gzip filter was really applied.
    ASSERT_EQ("\x1f\x8b", readAll(archivePath()).left(2));

    EXPECT_EQ(3, extractor.Count());
    EXPECT_EQ(0, extractor.Extract());
    expectProgressToTheEnd();
    EXPECT_EQ(QByteArray::fromStdString(big), readAll(target() + "/bin/tool"));

    // copy_data moves one entry's data from a reader to a disk writer.
    archive* reader = archive_read_new();
    archive_read_support_filter_all(reader);
    archive_read_support_format_all(reader);
    ASSERT_EQ(ARCHIVE_OK, archive_read_open_filename(reader, QFile::encodeName(archivePath()).constData(), 10240));
    archive* writer = archive_write_disk_new();
    archive_entry* entry = nullptr;
    // The loop skips the bin folder and stops at the first regular file, bin/tool.
    while (archive_read_next_header(reader, &entry) == ARCHIVE_OK && archive_entry_filetype(entry) != AE_IFREG) {
    }
    const std::string copy = path("copy").toStdString();
    // The entry's path is replaced by an absolute path beside the target, so the disk writer
    // creates the copy there.
    archive_entry_set_pathname(entry, copy.c_str());
    ASSERT_EQ(ARCHIVE_OK, archive_write_header(writer, entry));
    // copy_data moves the entry's 200000 bytes from the reader, which is positioned after that
    // entry's header.
    EXPECT_EQ(0, extractor.copy_data(reader, writer));
    archive_write_finish_entry(writer);
    archive_write_free(writer);
    archive_read_free(reader);
    EXPECT_EQ(QByteArray::fromStdString(big), readAll(path("copy")));
}

// A relative target that does not exist yet lies below the working folder, whose free space
// bounds it.
TEST_F(ExtractorTest, ARelativeTargetIsBoundedByTheWorkingFoldersFreeSpace)
{
    ASSERT_TRUE(writeArchive(archivePath(), {folder("bin"), file("bin/tool", "binary")}));
    const QString saved = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // Neither new nor new/app exists, so the free-space check must look at an existing folder
    // above the target, here the working folder.
    extractor.SetTarget("new/app");
    const int result = extractor.Extract();
    // The working folder is restored before the checks, since a failed EXPECT would otherwise
    // leave it changed for the rest of the test.
    QDir::setCurrent(saved);

    EXPECT_EQ(0, result);
    EXPECT_EQ("binary", readAll(path("new/app/bin/tool")));
    EXPECT_FALSE(log().contains("Cannot tell the free space")) << log().constData();
}

// A target reached through a symbolic link (a linked home folder, say) is extracted into the
// link's folder, and the link stays.
TEST_F(ExtractorTest, ExtractsIntoATargetReachedThroughALink)
{
    ASSERT_TRUE(QDir().mkpath(path("real-home")));
    // The folder named home is a symbolic link to real-home.
    ASSERT_TRUE(QFile::link(path("real-home"), path("home")));
    ASSERT_TRUE(writeArchive(archivePath(), {folder("bin"), file("bin/tool", "binary")}));
    const struct {
        const char* target;
        const char* landsIn;
        bool exists;
    } cases[] = {{"home", "real-home", true}, {"home/app", "real-home/app", false}, {"home/app", "real-home/app", true},
                 {"home/new/app", "real-home/new/app", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.target) + (c.exists ? " (existing)" : " (new)"));
        QDir(path("real-home")).removeRecursively();
        // For new targets only real-home is made, and the extraction must create the rest through
        // the link.
        ASSERT_TRUE(QDir().mkpath(c.exists ? path(c.landsIn) : path("real-home")));
        extractor.SetTarget(path(c.target).toStdString());

        EXPECT_EQ(0, extractor.Extract());
        // The link itself is kept and not replaced by a real folder.
        EXPECT_TRUE(QFileInfo(path("home")).isSymLink());
        EXPECT_EQ("binary", readAll(path(c.landsIn) + "/bin/tool"));
    }
}

} // namespace
