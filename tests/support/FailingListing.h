// A directory listing that fails part way, as a failing disk or a network file system can make
// it: this test program's readdir stands in front of the C library's and, for one chosen folder,
// reports EIO after a given number of entries.
#pragma once

#include <string>

// Makes every listing of the folder at path fail with EIO after `after` entries, until
// stopFailingListings(). False when the folder cannot be examined.
bool failListingOf(const std::string& path, int after);
void stopFailingListings();
