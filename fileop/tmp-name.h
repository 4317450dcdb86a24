// Random names for temporary files and directories: eight characters from a 64-character
// alphabet, optionally joined to a directory. One process-wide generator with its own lock.
#pragma once

#include <cstdint>
#include <mutex>
#include <random>
#include <string>

class TmpNameGen {
public:
    // The names' alphabet: digits, lower-case letters, upper-case letters, "-" and "_".
    static constexpr char kAlphabet[] =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_";
    static constexpr int kNameLength = 8;

    // Returns the process-wide generator, seeded from the system's random source on first use.
    static TmpNameGen& getInstance();

    // A private generator that starts from a known seed (taken mod 2147483647, 0 counting as
    // 1) instead of the random source: same seed, same names.
    explicit TmpNameGen(std::uint64_t seed);

    TmpNameGen(const TmpNameGen&) = delete;
    TmpNameGen& operator=(const TmpNameGen&) = delete;

    // Seeds the generator afresh from the system's random source.
    void reseed();
    // Returns a new name of kNameLength characters of kAlphabet.
    std::string getTmpName();
    // Returns the directory, "/" and a new name (an empty directory gives "/" and the name).
    std::string getTmpPath(const std::string& directory);

private:
    TmpNameGen();

    // Guards engine and dis: each name takes eight consecutive generator steps.
    std::mutex mutex;
    // Park-Miller: state * 16807 mod 2147483647, state always in 1 .. 2147483646.
    std::minstd_rand0 engine{1};
    // Rejection draw of an index in 0 .. 63 from one or more generator steps.
    std::uniform_int_distribution<int> dis{0, 63};
};
