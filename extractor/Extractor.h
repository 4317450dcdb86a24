// Unpacks a package archive into a folder, entry by entry, reporting progress to the dialog.
#pragma once

#include <string>

struct archive;

class Extractor {
public:
    Extractor();
    ~Extractor();

    // The folder that receives the entries.
    void SetTarget(const std::string& path);
    // The archive file to unpack.
    void SetSource(const std::string& path);

    // 0 when every entry of the source was written below the target; -1 otherwise. Entries
    // written before a failure stay on disk. Refused before anything is written: an archive
    // that would not fit in the free space below the target; refused at the entry: an entry
    // that would replace the target itself, a hard link to a symbolic link, a target with "..".
    int Extract();
    // The number of entries of the source; -1 when it cannot be opened, a header or data cannot
    // be read, or the entries need more disk than is free below the target.
    int Count();
    // 0 after writing the path of every entry of the source to standard output; -1 otherwise.
    int List();
    // 0 when the data of the reader's current entry was copied to the writer; -1 otherwise.
    int copy_data(archive* reader, archive* writer);

private:
    std::string target;
    std::string source;
};
