// The logger's level file on any bytes: the threshold of each component is what a model says.
// Thresholds outlive a second Initialize, so every input starts from a file that sets each
// component looked at back to the default, which keeps each input a case of its own.
#include "KeyValueModel.h"
#include "Logger.h"
#include "Oracle.h"
#include "Sandbox.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace {

const int kDefault = 4; // the threshold of a component that the file does not name

// The threshold that a level-file value sets: the decimal number at its start after blanks and a
// sign, the nearest int when out of range, 0 when there is none.
int thresholdOf(const std::string& value)
{
    size_t i = 0;
    while (i < value.size() && keyvalue::blank(static_cast<unsigned char>(value[i])))
        ++i;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+'))
        negative = value[i++] == '-';
    long long magnitude = 0; // held at INT_MAX + 1 once past it
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (value[i] - '0'), static_cast<long long>(INT_MAX) + 1);
    const long long number = negative ? -magnitude : magnitude;
    return static_cast<int>(std::clamp(number, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

void initialize(const std::string& levelFile)
{
    if (Logger::Initialize(Logger::TYPE_FILE, "/dev/null", levelFile, 50, Logger::SCOPE_THREAD) != 0)
        setUpFailed("Logger::Initialize failed with the level file " + levelFile);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Sandbox sandbox;
    const std::string levels = sandbox.path() + "/launcher.debug";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const keyvalue::File model = keyvalue::judgeFile(bytes);

    std::vector<std::string> components = {"launcher_debug", "service_debug", "extractor_debug", "file_op_debug",
                                           "default_component"};
    // One more that the file names, when it names any besides those.
    for (const auto& entry : model.table) {
        if (std::find(components.begin(), components.end(), entry.first) == components.end()) {
            components.push_back(entry.first);
            break;
        }
    }

    std::string reset;
    for (const std::string& component : components)
        reset += component + " = " + std::to_string(kDefault) + "\n";
    writeFile(levels, reset);
    initialize(levels);
    writeFile(levels, bytes);
    initialize(levels);

    for (const std::string& component : components) {
        const auto named = model.table.find(component);
        const int expected = named == model.table.end() ? kDefault : thresholdOf(named->second);
        const int threshold = Logger::GetCompLevel(component);
        if (threshold != expected)
            oracleBroken("threshold of " + shown(component) + " is " + std::to_string(threshold) + ", expected " +
                         std::to_string(expected));
    }
    return 0;
}
