// The key/value reader (Config) on any bytes: its table, result and skipped lines are what the
// grammar model says, after one entry that was already in the table (reads accumulate).
#include "Config.h"
#include "KeyValueModel.h"
#include "Oracle.h"

#include <memory>

namespace {

std::string describe(const std::map<std::string, std::string>& table)
{
    std::string text = "{";
    for (const auto& [key, value] : table)
        text += " " + shown(key) + "=" + shown(value);
    return text + " }";
}

// Line numbers in order, for example {3, 7} shows as "{ 3 7 }".
std::string describe(const std::vector<int>& lines)
{
    std::string text = "{";
    for (const int line : lines)
        text += " " + std::to_string(line);
    return text + " }";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string bytes(reinterpret_cast<const char*>(data), size);
    // bytes is declared before file, so the stream is closed before the buffer it reads in place
    // goes away.
    const std::unique_ptr<FILE, decltype(&std::fclose)> file(fmemopen(bytes.data(), size, "r"), &std::fclose);
    if (!file)
        setUpFailed("cannot open the input as a stream");

    Config config;
    // An entry set before the read: a valid file must leave it beside its own keys, while on a
    // syntax error the expected table stays empty, so read() must drop even this one.
    config["kept"] = "from before";
    const int result = config.read(file.get());

    const keyvalue::File model = keyvalue::judgeFile(bytes);
    std::map<std::string, std::string> expected;
    if (model.valid) {
        expected = model.table;
        // emplace does not overwrite, so when the file itself names "kept", the file's value is
        // the one expected.
        expected.emplace("kept", "from before");
    }
    // read() must give 0 exactly when the grammar accepts the bytes and -1 otherwise.
    if (result != (model.valid ? 0 : -1))
        oracleBroken("read() gave " + std::to_string(result) + ", the grammar says the file is " +
                     (model.valid ? "valid" : "a syntax error"));
    if (config.values() != expected)
        oracleBroken("table " + describe(config.values()) + ", expected " + describe(expected));
    if (config.skippedLongLines() != model.skippedLines)
        oracleBroken("skipped lines " + describe(config.skippedLongLines()) + ", expected " +
                     describe(model.skippedLines));
    return 0;
}
