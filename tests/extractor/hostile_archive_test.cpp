// Hostile and odd archives, each made here with libarchive in one of the formats and compressions
// a package may come in: the extractor returns the expected result, and a sentinel file and
// folder outside the target keep their content, mode, owner and time.
#include "Extractor.h"

#include "Logger.h"
#include "StrTable.h"
#include "Unprivileged.h"

#include <archive.h>
#include <archive_entry.h>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <dirent.h>
#include <locale.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum class Format { Ustar, Pax, Gnu, Zip };
enum class Filter { None, Gzip, Xz };

// One entry of a test archive. "@" in a path or link text stands for the outside folder.
struct Item {
    std::string path;
    unsigned type;
    std::string data;
    std::string link;
    bool hard = false;
    la_int64_t declaredSize = -1; // a sparse entry this large, with data only at its start
};

Item file(const std::string& path, const std::string& data) { return {path, AE_IFREG, data, ""}; }
Item folder(const std::string& path) { return {path, AE_IFDIR, "", ""}; }
Item symlink(const std::string& path, const std::string& to) { return {path, AE_IFLNK, "", to}; }
Item hardlink(const std::string& path, const std::string& to) { return {path, AE_IFREG, "", to, true}; }
Item device(const std::string& path) { return {path, AE_IFCHR, "", ""}; }
Item sparse(const std::string& path, la_int64_t size) { return {path, AE_IFREG, "start", "", false, size}; }

std::string replaceAt(std::string text, const std::string& outside)
{
    const size_t at = text.find('@');
    return at == std::string::npos ? text : text.replace(at, 1, outside);
}

// Writes the archive as a system with a UTF-8 locale would, while the extractor reads it in this
// program's C locale.
bool writeArchive(const std::string& path, Format format, Filter filter, const std::vector<Item>& items,
                  const std::string& outside)
{
    const locale_t utf8 = newlocale(LC_ALL_MASK, "C.UTF-8", nullptr);
    const locale_t previous = uselocale(utf8);
    archive* writer = archive_write_new();
    switch (format) {
    case Format::Ustar: archive_write_set_format_ustar(writer); break;
    case Format::Pax: archive_write_set_format_pax(writer); break;
    case Format::Gnu: archive_write_set_format_gnutar(writer); break;
    case Format::Zip: archive_write_set_format_zip(writer); break;
    }
    if (filter == Filter::Gzip)
        archive_write_add_filter_gzip(writer);
    if (filter == Filter::Xz)
        archive_write_add_filter_xz(writer);
    bool ok = archive_write_open_filename(writer, path.c_str()) == ARCHIVE_OK;
    for (const Item& item : items) {
        if (!ok)
            break;
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, replaceAt(item.path, outside).c_str());
        archive_entry_set_filetype(entry, item.type);
        archive_entry_set_perm(entry, 0777);
        archive_entry_set_size(entry, static_cast<la_int64_t>(item.data.size()));
        if (item.hard)
            archive_entry_set_hardlink(entry, replaceAt(item.link, outside).c_str());
        else if (item.type == AE_IFLNK)
            archive_entry_set_symlink(entry, replaceAt(item.link, outside).c_str());
        if (item.type == AE_IFCHR)
            archive_entry_set_rdev(entry, makedev(1, 3)); // what /dev/null is
        if (item.declaredSize >= 0) {
            archive_entry_set_size(entry, item.declaredSize);
            archive_entry_sparse_add_entry(entry, 0, static_cast<la_int64_t>(item.data.size()));
        }
        ok = archive_write_header(writer, entry) == ARCHIVE_OK &&
             (item.data.empty() || archive_write_data(writer, item.data.data(), item.data.size()) ==
                                       static_cast<la_ssize_t>(item.data.size()));
        archive_entry_free(entry);
    }
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    uselocale(previous);
    freelocale(utf8);
    return ok;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// Everything below folder that a write through a link could change: per relative path, the
// type and mode, owner, group, modification time to the nanosecond, and content or link text.
std::map<std::string, std::string> snapshot(const std::string& folder, const std::string& below = "")
{
    std::map<std::string, std::string> entries;
    DIR* dir = ::opendir((folder + below).c_str());
    if (!dir)
        return entries;
    while (const dirent* listed = ::readdir(dir)) {
        const std::string name = listed->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string relative = below + "/" + name;
        const std::string path = folder + relative;
        struct stat st;
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        std::ostringstream record;
        record << std::oct << st.st_mode << std::dec << " " << st.st_uid << ":" << st.st_gid << " "
               << st.st_mtim.tv_sec << "." << st.st_mtim.tv_nsec << " ";
        if (S_ISREG(st.st_mode)) {
            record << readFile(path);
        } else if (S_ISLNK(st.st_mode)) {
            char text[4096];
            const ssize_t size = ::readlink(path.c_str(), text, sizeof text);
            record << "-> " << std::string(text, size > 0 ? static_cast<size_t>(size) : 0);
        }
        entries[relative] = record.str();
        if (S_ISDIR(st.st_mode)) {
            const auto inner = snapshot(folder, relative);
            entries.insert(inner.begin(), inner.end());
        }
    }
    ::closedir(dir);
    return entries;
}

struct HostileCase {
    const char* name;
    Format format;
    Filter filter;
    std::vector<Item> items;
    int result;
    const char* logged;        // a message expected in the log, or nullptr
    std::string target = "app"; // below the test folder
    std::string lands = "";     // a path below the test folder that holds the given data afterwards
    std::string data = "";
    bool unprivileged = false;  // run as uid 65534
    bool nothingWritten = false; // the target folder is not even made
};

std::ostream& operator<<(std::ostream& out, const HostileCase& c)
{
    return out << c.name;
}

const std::string kUtf8Folder = "gr\xc3\xbc\xc3\x9f" "e";           // "grüße"
const std::string kUtf8File = "\xce\xb1\xce\xb2\xce\xb3.txt";       // "αβγ.txt"
const la_int64_t kPetabyte = la_int64_t(1) << 50;

const HostileCase kCases[] = {
    // A hard link to a symbolic link of the archive: the disk writer would set the mode of what
    // the link points to, outside.
    {"hard_link_to_a_file_link", Format::Pax, Filter::None,
     {symlink("s", "@/secret.txt"), hardlink("h", "s")}, -1, "Refusing hard link 'h' to 's'"},
    {"hard_link_to_a_folder_link", Format::Pax, Filter::None,
     {symlink("s", "@/folder"), hardlink("h", "s")}, -1, "Refusing hard link 'h' to 's'"},
    {"hard_link_through_a_folder_link", Format::Gnu, Filter::Gzip,
     {symlink("d", "@"), hardlink("h", "d/secret.txt")}, -1, nullptr},
    // An entry that names the target folder itself.
    {"dot_as_a_link", Format::Ustar, Filter::None, {symlink(".", "@")}, -1, "Refusing entry '.'"},
    {"dot_slash_as_a_link", Format::Pax, Filter::Xz, {symlink("./", "@/folder")}, -1, "Refusing entry './'"},
    {"dot_as_a_file", Format::Gnu, Filter::None, {file(".", "pwned")}, -1, "Refusing entry '.'"},
    {"empty_name", Format::Pax, Filter::Gzip, {file("", "pwned")}, -1, "Refusing entry ''"},
    {"dot_slash_folder_then_files", Format::Gnu, Filter::Gzip, {folder("./"), file("./bin", "ok")}, 0, nullptr,
     "app", "app/bin", "ok"},
    // A target with "..": refused at the first entry, even where the kernel could resolve it.
    {"target_with_parent_component", Format::Ustar, Filter::None, {file("INFO", "v")}, -1,
     "archive_read_extract2 failed: 'Path contains '..''", "x/../y"},
    // More than the file system has free: stopped while counting, before anything is written.
    {"declares_a_petabyte", Format::Pax, Filter::Gzip, {file("INFO", "v"), sparse("big", kPetabyte)}, -1,
     "unpacks to more than the free space allows", "app", "", "", false, true},
    {"declares_a_petabyte_xz", Format::Pax, Filter::Xz, {sparse("big", kPetabyte), file("INFO", "v")}, -1,
     "unpacks to more than the free space allows", "app", "", "", false, true},
    // UTF-8 names whatever the locale (this test program keeps the C locale).
    {"utf8_names_pax", Format::Pax, Filter::None,
     {folder(kUtf8Folder), file(kUtf8Folder + "/" + kUtf8File, "utf8"), file("INFO", "v")}, 0, nullptr, "app",
     "app/" + kUtf8Folder + "/" + kUtf8File, "utf8"},
    {"utf8_names_gnu_xz", Format::Gnu, Filter::Xz,
     {folder(kUtf8Folder), file(kUtf8Folder + "/" + kUtf8File, "utf8"), file("INFO", "v")}, 0, nullptr, "app",
     "app/" + kUtf8Folder + "/" + kUtf8File, "utf8"},
    {"utf8_names_zip", Format::Zip, Filter::None,
     {folder(kUtf8Folder), file(kUtf8Folder + "/" + kUtf8File, "utf8"), file("INFO", "v")}, 0, nullptr, "app",
     "app/" + kUtf8Folder + "/" + kUtf8File, "utf8"},
    // Cases handled before: climbing out, absolute names, writing through a link, hard links out,
    // device nodes.
    {"parent_component", Format::Ustar, Filter::Gzip, {file("good", "ok"), file("../outside/evil", "pwned")}, -1,
     "Path contains '..'"},
    {"absolute_name_stays_inside", Format::Pax, Filter::None, {file("@/secret.txt", "pwned")}, 0, nullptr, "app",
     "app/@/secret.txt", "pwned"},
    // The disk writer replaces the link by a folder of the target.
    {"write_through_an_absolute_link", Format::Gnu, Filter::None, {symlink("lib", "@"), file("lib/secret.txt", "pwned")},
     0, nullptr, "app", "app/lib/secret.txt", "pwned"},
    {"write_through_a_relative_link", Format::Zip, Filter::None,
     {symlink("lib", "../outside"), file("lib/secret.txt", "pwned")}, 0, nullptr, "app", "app/lib/secret.txt", "pwned"},
    {"hard_link_climbing_out", Format::Ustar, Filter::None, {file("good", "ok"), hardlink("evil", "../outside/secret.txt")},
     -1, "Path contains '..'"},
    {"hard_link_to_an_absolute_path", Format::Pax, Filter::Xz, {hardlink("evil", "@/secret.txt")}, -1,
     "archive_read_extract2 failed"},
    {"device_node", Format::Ustar, Filter::None, {file("good", "ok"), device("null")}, -1, nullptr, "app", "", "",
     true},
    // An ordinary package in every compression still unpacks.
    {"package_gzip", Format::Pax, Filter::Gzip, {folder("bin"), file("bin/tool", "binary"), symlink("lib", "bin")}, 0,
     nullptr, "app", "app/lib/tool", "binary"},
    {"package_gzip_inflating_to_several_megabytes", Format::Gnu, Filter::Gzip,
     {file("INFO", "v"), file("lib/big", std::string(3u << 20, 'b')), file("lib/after", "after")}, 0, nullptr, "app",
     "app/lib/after", "after"},
    {"package_xz", Format::Ustar, Filter::Xz, {folder("bin"), file("bin/tool", "binary"), hardlink("alias", "bin/tool")},
     0, nullptr, "app", "app/alias", "binary"},
};

class HostileArchive : public ::testing::TestWithParam<HostileCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        root = dir.path().toStdString();
        std::ofstream(path("levels")) << "extractor_debug = 7\n";
        ASSERT_EQ(0, Logger::Initialize(Logger::TYPE_FILE, path("log"), path("levels"), 5, Logger::SCOPE_THREAD));
        StrTable::InitStrTable();
        ASSERT_EQ(0, ::mkdir(outside().c_str(), 0755));
        std::ofstream(outside() + "/secret.txt") << "secret";
        ASSERT_EQ(0, ::chmod((outside() + "/secret.txt").c_str(), 0600));
        ASSERT_EQ(0, ::mkdir((outside() + "/folder").c_str(), 0700));
        std::ofstream(outside() + "/folder/kept") << "kept";
        ASSERT_EQ(0, ::mkdir(path("x").c_str(), 0755));
        ASSERT_EQ(0, ::mkdir(path("y").c_str(), 0755));
    }
    void TearDown() override { Logger::Destroy(); }

    std::string path(const std::string& name) const { return root + "/" + name; }
    std::string outside() const { return path("outside"); }

    QTemporaryDir dir;
    std::string root;
};

TEST_P(HostileArchive, GivesTheExpectedResultAndChangesNothingOutside)
{
    const HostileCase& c = GetParam();
    const std::string archivePath = path("package.kpg");
    ASSERT_TRUE(writeArchive(archivePath, c.format, c.filter, c.items, outside()));
    const auto before = snapshot(outside());
    ASSERT_EQ(3u, before.size());

    Extractor extractor;
    extractor.SetSource(archivePath);
    extractor.SetTarget(path(c.target));
    int result = 0;
    if (c.unprivileged) {
        // The child may write only the target and the log.
        ASSERT_EQ(0, ::chmod(root.c_str(), 0755));
        ASSERT_EQ(0, ::mkdir(path(c.target).c_str(), 0777));
        ASSERT_EQ(0, ::chmod(path(c.target).c_str(), 0777));
        std::ofstream(path("log"), std::ios::app).close();
        ASSERT_EQ(0, ::chmod(path("log").c_str(), 0666));
        result = runUnprivileged([&] { return extractor.Extract(); });
        if (result == kCannotDrop)
            GTEST_SKIP() << "cannot run a child as uid 65534 here";
    } else {
        result = extractor.Extract();
    }

    EXPECT_EQ(c.result, result);
    EXPECT_EQ(before, snapshot(outside())) << "something outside the target changed";
    const std::string log = readFile(path("log"));
    if (c.logged) {
        EXPECT_NE(std::string::npos, log.find(c.logged)) << log;
    }
    if (!c.lands.empty()) {
        EXPECT_EQ(c.data, readFile(replaceAt(path(c.lands), outside())));
    }
    if (c.result == 0) {
        EXPECT_EQ(static_cast<int>(c.items.size()), extractor.Count()) << log;
        EXPECT_EQ(std::string::npos, log.find("[ERROR]")) << log;
    }
    struct stat st;
    if (::lstat(path(c.target).c_str(), &st) == 0) {
        EXPECT_TRUE(S_ISDIR(st.st_mode)) << "the target folder was replaced";
    }
    if (c.nothingWritten) {
        EXPECT_FALSE(exists(path(c.target)));
    }
    EXPECT_TRUE(snapshot(path("y")).empty()) << "an entry landed beside the target";
    EXPECT_FALSE(exists(path("null")));
    EXPECT_FALSE(exists(path("app/null"))) << "a device node was made";
}

INSTANTIATE_TEST_SUITE_P(Archives, HostileArchive, ::testing::ValuesIn(kCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

} // namespace
