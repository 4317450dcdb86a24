// Writes the extractor's seed archives into the folder given: packages in each form a package
// can take (tar as ustar, pax and GNU, zip; uncompressed, gzip, xz, bzip2, zstd) and hostile
// ones. The fuzz target runs with its sandbox as the working folder, so "../outside" from the
// target and "/proc/self/cwd/outside" both name its sentinel folder.
// make_archive_seeds FOLDER
#include <archive.h>
#include <archive_entry.h>

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

namespace {

enum class Format { Ustar, Pax, Gnu, Zip };
enum class Filter { None, Gzip, Xz, Bzip2, Zstd };

struct Item {
    std::string path;
    unsigned type;
    std::string data;
    std::string link;      // a symbolic link's text, or a hard link's target
    bool hard = false;
    la_int64_t size = -1;  // a sparse entry this large, with data only at its start; -1: the data's size
    bool sizeUnset = false; // a zip entry written as a stream, its size known only at its end
};

Item file(const std::string& path, const std::string& data) { return {path, AE_IFREG, data, ""}; }
Item folder(const std::string& path) { return {path, AE_IFDIR, "", ""}; }
Item symbolicLink(const std::string& path, const std::string& to) { return {path, AE_IFLNK, "", to}; }
Item hardLink(const std::string& path, const std::string& to) { return {path, AE_IFREG, "", to, true}; }
Item sparse(const std::string& path, la_int64_t size) { return {path, AE_IFREG, "start", "", false, size}; }
Item streamed(const std::string& path, const std::string& data) { return {path, AE_IFREG, data, "", false, -1, true}; }

const std::string kOutside = "/proc/self/cwd/outside";

bool write(const std::string& path, Format format, Filter filter, const std::vector<Item>& items)
{
    archive* writer = archive_write_new();
    int set = ARCHIVE_OK;
    switch (format) {
    case Format::Ustar: set = archive_write_set_format_ustar(writer); break;
    case Format::Pax: set = archive_write_set_format_pax(writer); break;
    case Format::Gnu: set = archive_write_set_format_gnutar(writer); break;
    case Format::Zip: set = archive_write_set_format_zip(writer); break;
    }
    switch (filter) {
    case Filter::None: break;
    case Filter::Gzip: set = set == ARCHIVE_OK ? archive_write_add_filter_gzip(writer) : set; break;
    case Filter::Xz: set = set == ARCHIVE_OK ? archive_write_add_filter_xz(writer) : set; break;
    case Filter::Bzip2: set = set == ARCHIVE_OK ? archive_write_add_filter_bzip2(writer) : set; break;
    case Filter::Zstd: set = set == ARCHIVE_OK ? archive_write_add_filter_zstd(writer) : set; break;
    }
    // Records as small as the format allows: the seeds stay a few kilobytes.
    archive_write_set_bytes_per_block(writer, 512);
    bool ok = set == ARCHIVE_OK && archive_write_open_filename(writer, path.c_str()) == ARCHIVE_OK;
    for (const Item& item : items) {
        if (!ok)
            break;
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, item.path.c_str());
        archive_entry_set_filetype(entry, item.type);
        archive_entry_set_perm(entry, item.type == AE_IFDIR ? 0755 : 0644);
        archive_entry_set_mtime(entry, 1700000000, 0); // the same bytes on every build
        if (item.hard)
            archive_entry_set_hardlink(entry, item.link.c_str());
        else if (item.type == AE_IFLNK)
            archive_entry_set_symlink(entry, item.link.c_str());
        if (item.type == AE_IFREG && !item.hard)
            archive_entry_set_size(entry, item.size >= 0 ? item.size : static_cast<la_int64_t>(item.data.size()));
        if (item.size >= 0)
            archive_entry_sparse_add_entry(entry, 0, static_cast<la_int64_t>(item.data.size()));
        if (item.sizeUnset)
            archive_entry_unset_size(entry);
        ok = archive_write_header(writer, entry) == ARCHIVE_OK &&
             (item.data.empty() ||
              archive_write_data(writer, item.data.data(), item.data.size()) == static_cast<la_ssize_t>(item.data.size()));
        archive_entry_free(entry);
    }
    if (!ok)
        std::fprintf(stderr, "make_archive_seeds: %s: %s\n", path.c_str(), archive_error_string(writer));
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    return ok;
}

struct Seed {
    const char* name;
    Format format;
    Filter filter;
    std::vector<Item> items;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_archive_seeds FOLDER\n");
        return 2;
    }
    std::setlocale(LC_ALL, "C.UTF-8"); // names are written as UTF-8, as a packager's system would
    const std::string output = argv[1];
    const std::vector<Item> package = {folder("bin"), file("bin/tool", "#!/bin/sh\necho tool\n"),
                                       symbolicLink("lib", "bin"), hardLink("alias", "bin/tool"),
                                       file("INFO", "[Version]\nbuild_version=7\n")};
    const std::string utf8Folder = "gr\xc3\xbc\xc3\x9f" "e";
    const Seed seeds[] = {
        // Packages in every form.
        {"package.ustar.tar", Format::Ustar, Filter::None, package},
        {"package.pax.tar.gz", Format::Pax, Filter::Gzip, package},
        {"package.gnu.tar.xz", Format::Gnu, Filter::Xz, package},
        {"package.ustar.tar.bz2", Format::Ustar, Filter::Bzip2, package},
        {"package.pax.tar.zst", Format::Pax, Filter::Zstd, package},
        {"package.zip", Format::Zip, Filter::None, package},
        {"streamed.zip", Format::Zip, Filter::None, {streamed("INFO", "v"), streamed("bin/tool", "tool")}},
        {"utf8-names.pax.tar", Format::Pax, Filter::None,
         {folder(utf8Folder), file(utf8Folder + "/\xce\xb1\xce\xb2\xce\xb3.txt", "utf8")}},
        {"dot-folder-first.gnu.tar.gz", Format::Gnu, Filter::Gzip, {folder("./"), file("./bin", "ok")}},
        // Climbing out, absolute names, writing through links, hard links out.
        {"parent-component.ustar.tar", Format::Ustar, Filter::None,
         {file("good", "ok"), file("../outside/evil", "pwned"), file("../x/evil", "pwned")}},
        {"absolute-name.pax.tar", Format::Pax, Filter::None, {file(kOutside + "/secret.txt", "pwned")}},
        {"through-relative-link.gnu.tar", Format::Gnu, Filter::None,
         {symbolicLink("lib", "../outside"), file("lib/secret.txt", "pwned"), folder("lib/folder")}},
        {"through-absolute-link.zip", Format::Zip, Filter::None,
         {symbolicLink("lib", kOutside), file("lib/secret.txt", "pwned")}},
        {"through-link-to-file.pax.tar.xz", Format::Pax, Filter::Xz,
         {symbolicLink("s", "../outside/secret.txt"), file("s", "pwned")}},
        {"hard-link-climbing-out.ustar.tar", Format::Ustar, Filter::None,
         {file("good", "ok"), hardLink("evil", "../outside/secret.txt")}},
        {"hard-link-absolute.pax.tar", Format::Pax, Filter::None, {hardLink("evil", kOutside + "/secret.txt")}},
        {"hard-link-to-a-link.pax.tar", Format::Pax, Filter::None,
         {symbolicLink("s", "../outside/secret.txt"), hardLink("h", "s")}},
        {"hard-link-through-a-link.gnu.tar.gz", Format::Gnu, Filter::Gzip,
         {symbolicLink("d", "../outside"), hardLink("h", "d/secret.txt")}},
        // Entries that name the target itself.
        {"dot-as-a-link.ustar.tar", Format::Ustar, Filter::None, {symbolicLink(".", "../outside")}},
        {"empty-name.pax.tar.gz", Format::Pax, Filter::Gzip, {file("", "pwned")}},
        // More than the disk has.
        {"petabyte.pax.tar", Format::Pax, Filter::None, {file("INFO", "v"), sparse("big", la_int64_t(1) << 50)}},
    };
    bool ok = true;
    for (const Seed& seed : seeds)
        ok = write(output + "/" + seed.name, seed.format, seed.filter, seed.items) && ok;
    return ok ? 0 : 1;
}
