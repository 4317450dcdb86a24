// What a hostile archive can cost: the extractor reads only what a package can be (tar in its
// ustar, pax and GNU forms, or zip; uncompressed or compressed once with gzip, xz, bzip2 or
// zstd), so that archives on which libarchive's guessing loops without end are refused at once,
// and every package form still unpacks.
#include "Extractor.h"

#include "Logger.h"
#include "StrTable.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr long kMemoryBoundKiB = 512 * 1024; // the sanitizers' shadow memory comes on top
#else
constexpr long kMemoryBoundKiB = 64 * 1024;
#endif

struct Outcome {
    bool ended = false;
    int result = 0;
    long peakKiB = 0;
};

// Runs one extractor call in a child, so that a call that never ends fails the test instead of
// hanging it, and so that its peak memory is its own.
template <typename Call>
Outcome runBounded(Call call)
{
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(call() + 100);
    Outcome outcome;
    int status = 0;
    struct rusage usage = {};
    for (int i = 0; i < 3000 && !outcome.ended; ++i) {
        outcome.ended = ::wait4(pid, &status, WNOHANG, &usage) == pid;
        if (!outcome.ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (!outcome.ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        return outcome;
    }
    outcome.result = WIFEXITED(status) ? WEXITSTATUS(status) - 100 : -1000;
    outcome.peakKiB = usage.ru_maxrss;
    return outcome;
}

class BoundedArchive : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        StrTable::InitStrTable(); // the label shown while unpacking
        Logger::Initialize(Logger::TYPE_FILE, logPath(), "", 50, Logger::SCOPE_THREAD);
    }
    void TearDown() override { Logger::Destroy(); }

    std::string path(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    std::string logPath() const { return path("extractor.log"); }
    std::string log() const
    {
        std::ifstream in(logPath());
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    QTemporaryDir dir;
};

TEST_F(BoundedArchive, LoopingArchivesAreRefusedAtOnce)
{
    for (const char* name : {"test_read_filter_gzip_recursive.gz", "test_read_format_iso_rockridge_ce_loop.iso.Z"}) {
        const std::string source = std::string(VR_FIXTURES) + "/" + name;
        for (const bool extract : {false, true}) {
            const std::string what = std::string(name) + (extract ? ": Extract" : ": Count");
            const Outcome outcome = runBounded([&] {
                Extractor extractor;
                extractor.SetSource(source);
                extractor.SetTarget(path(extract ? "extracted" : "counted"));
                return extract ? extractor.Extract() : extractor.Count();
            });
            ASSERT_TRUE(outcome.ended) << what << " did not end within 30 s";
            EXPECT_EQ(-1, outcome.result) << what;
            EXPECT_LT(outcome.peakKiB, kMemoryBoundKiB) << what;
        }
    }
    EXPECT_NE(std::string::npos, log().find("Unrecognized archive format")) << log();
}

enum class Compression { None, Gzip, Xz, Bzip2, Zstd };

bool writeArchive(const std::string& path, int format, Compression compression)
{
    archive* writer = archive_write_new();
    archive_write_set_format(writer, format);
    switch (compression) {
    case Compression::None: break;
    case Compression::Gzip: archive_write_add_filter_gzip(writer); break;
    case Compression::Xz: archive_write_add_filter_xz(writer); break;
    case Compression::Bzip2: archive_write_add_filter_bzip2(writer); break;
    case Compression::Zstd: archive_write_add_filter_zstd(writer); break;
    }
    bool ok = archive_write_open_filename(writer, path.c_str()) == ARCHIVE_OK;
    for (const char* name : {"bin/mist-drive-ui", "INFO"}) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, name);
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0755);
        archive_entry_set_size(entry, 5);
        ok = ok && archive_write_header(writer, entry) == ARCHIVE_OK && archive_write_data(writer, "data\n", 5) == 5;
        archive_entry_free(entry);
    }
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    return ok;
}

// Every form a package can take still unpacks; forms it never takes are refused.
TEST_F(BoundedArchive, OnlyThePackageFormsAreRead)
{
    struct Form {
        const char* name;
        int format;
        bool package;
    };
    const Form forms[] = {
        {"ustar", ARCHIVE_FORMAT_TAR_USTAR, true},
        {"pax", ARCHIVE_FORMAT_TAR_PAX_RESTRICTED, true},
        {"gnutar", ARCHIVE_FORMAT_TAR_GNUTAR, true},
        {"zip", ARCHIVE_FORMAT_ZIP, true},
        {"cpio", ARCHIVE_FORMAT_CPIO_POSIX, false},
        {"7zip", ARCHIVE_FORMAT_7ZIP, false},
    };
    for (const Form& form : forms) {
        for (const Compression compression :
             {Compression::None, Compression::Gzip, Compression::Xz, Compression::Bzip2, Compression::Zstd}) {
            if (form.format == ARCHIVE_FORMAT_ZIP || form.format == ARCHIVE_FORMAT_7ZIP) {
                if (compression != Compression::None)
                    continue; // compressed inside
            }
            const std::string name = std::string(form.name) + "-" + std::to_string(static_cast<int>(compression));
            const std::string archivePath = path(name + ".archive");
            ASSERT_TRUE(writeArchive(archivePath, form.format, compression)) << name;
            Extractor extractor;
            extractor.SetSource(archivePath);
            extractor.SetTarget(path(name));
            EXPECT_EQ(form.package ? 2 : -1, extractor.Count()) << name;
            EXPECT_EQ(form.package ? 0 : -1, extractor.Extract()) << name;
            EXPECT_EQ(form.package, ::access(path(name + "/INFO").c_str(), F_OK) == 0) << name;
        }
    }
}

} // namespace
