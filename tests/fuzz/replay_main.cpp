// The main() of a fuzz target built without libFuzzer: runs the target once on every file of
// the folders given (not below them), in name order, as libFuzzer would run it on each. A broken
// oracle aborts, so the test fails, and the line before says which file it was.
// fuzz_TARGET FOLDER...
#include "Oracle.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

int main(int argc, char** argv)
{
    size_t replayed = 0;
    for (int i = 1; i < argc; ++i) {
        std::error_code error;
        std::vector<std::filesystem::path> files;
        for (std::filesystem::directory_iterator it(argv[i], error), end; !error && it != end; it.increment(error)) {
            const std::string name = it->path().filename().string();
            // A folder of findings holds its README beside them.
            if (it->is_regular_file() && name.rfind("README", 0) != 0 && name[0] != '.')
                files.push_back(it->path());
        }
        if (error) {
            std::fprintf(stderr, "cannot list %s: %s\n", argv[i], error.message().c_str());
            return 1;
        }
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            std::ifstream in(path, std::ios::binary);
            const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!in.eof() && in.fail()) {
                std::fprintf(stderr, "cannot read %s\n", path.c_str());
                return 1;
            }
            std::fprintf(stderr, "replaying %s\n", path.c_str());
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++replayed;
        }
    }
    std::fprintf(stderr, "replayed %zu inputs\n", replayed);
    return replayed > 0 ? 0 : 1; // no input at all would pass without testing anything
}
