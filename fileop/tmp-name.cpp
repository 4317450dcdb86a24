/*
 * Builds random temporary names from one process-wide generator seeded by std::random_device; a
 * generator with a fixed seed gives repeatable names instead.
 */
#include "tmp-name.h"

TmpNameGen& TmpNameGen::getInstance()
{
    static TmpNameGen tmp_name;
    return tmp_name;
}

TmpNameGen::TmpNameGen()
{
    reseed();
}

TmpNameGen::TmpNameGen(std::uint64_t seed)
    : engine(static_cast<std::minstd_rand0::result_type>(seed % std::minstd_rand0::modulus))
{
}

void TmpNameGen::reseed()
{
    std::random_device source;
    const std::uint32_t value = source();
    std::lock_guard<std::mutex> lock(mutex);
    // minstd_rand0 reduces the seed mod 2147483647 and turns a remainder of 0 into 1.
    engine.seed(value);
}

std::string TmpNameGen::getTmpName()
{
    std::string name(kNameLength, '\0');
    // The lock covers all eight draws, so concurrent callers cannot interleave generator steps
    // within one name.
    std::lock_guard<std::mutex> lock(mutex);
    for (char& c : name)
        c = kAlphabet[dis(engine)];
    return name;
}

std::string TmpNameGen::getTmpPath(const std::string& directory)
{
    return directory + "/" + getTmpName();
}
