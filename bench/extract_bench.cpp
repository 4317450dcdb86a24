// The package extractor on a generated package, for hyperfine to time against bsdtar:
//   extract_bench make <folder>              writes <folder>/package.tar and package.tar.gz
//   extract_bench extract <archive> <target> unpacks with the Extractor
//   extract_bench count <archive>            only counts the entries (Count(): reads, and inflates,
//                                            the archive once more; Extract() counts the copy it
//                                            holds in memory)
#include "Extractor.h"
#include "StrTable.h"

#include <archive.h>
#include <archive_entry.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <string>

namespace {

const int kFolders = 20;
const int kFilesPerFolder = 100; // 2,000 files
const int kMinSize = 10 * 1024;
const int kMaxSize = 170 * 1024; // about 90 KiB on average, 180 MB in all

// File data drawn from 16 symbols: compresses about 2:1, roughly like program files.
std::string fileData(std::minstd_rand0& random, int size)
{
    static const char kSymbols[] = "0123456789abcdef";
    std::string data(static_cast<size_t>(size), '\0');
    for (char& c : data)
        c = kSymbols[random() & 15];
    return data;
}

bool writeEntry(archive* writer, const std::string& path, unsigned type, const std::string& data)
{
    archive_entry* entry = archive_entry_new();
    archive_entry_set_pathname(entry, path.c_str());
    archive_entry_set_filetype(entry, type);
    archive_entry_set_perm(entry, type == AE_IFDIR ? 0755 : 0644);
    archive_entry_set_size(entry, static_cast<la_int64_t>(data.size()));
    bool ok = archive_write_header(writer, entry) == ARCHIVE_OK &&
              (data.empty() || archive_write_data(writer, data.data(), data.size()) ==
                                   static_cast<la_ssize_t>(data.size()));
    archive_entry_free(entry);
    return ok;
}

bool makePackage(const std::string& path, bool gzip)
{
    archive* writer = archive_write_new();
    archive_write_set_format_pax_restricted(writer);
    if (gzip)
        archive_write_add_filter_gzip(writer);
    bool ok = archive_write_open_filename(writer, path.c_str()) == ARCHIVE_OK;
    std::minstd_rand0 random(421);
    std::uniform_int_distribution<int> sizes(kMinSize, kMaxSize);
    for (int d = 0; ok && d < kFolders; ++d) {
        const std::string folder = "lib" + std::to_string(d);
        ok = writeEntry(writer, folder, AE_IFDIR, "");
        for (int f = 0; ok && f < kFilesPerFolder; ++f)
            ok = writeEntry(writer, folder + "/file" + std::to_string(f) + ".so",
                            AE_IFREG, fileData(random, sizes(random)));
    }
    ok = archive_write_close(writer) == ARCHIVE_OK && ok;
    archive_write_free(writer);
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "make" && argc == 3) {
        const std::string folder = argv[2];
        return makePackage(folder + "/package.tar", false) && makePackage(folder + "/package.tar.gz", true) ? 0 : 1;
    }
    StrTable::InitStrTable();
    Extractor extractor;
    if (command == "extract" && argc == 4) {
        extractor.SetSource(argv[2]);
        extractor.SetTarget(argv[3]);
        return extractor.Extract() == 0 ? 0 : 1;
    }
    if (command == "count" && argc == 3) {
        extractor.SetSource(argv[2]);
        extractor.SetTarget("/unused");
        return extractor.Count() > 0 ? 0 : 1;
    }
    std::fprintf(stderr, "usage: %s make <folder> | extract <archive> <target> | count <archive>\n", argv[0]);
    return 2;
}
