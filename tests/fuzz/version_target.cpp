// The upgrade decision from the shipped "<root>/INFO" and the per-user "<app>/INFO". The first
// byte says whether the per-user client program and each INFO file exist, and how the files are
// made from the rest:
//  - as built: each file is put together from the input (the build number's digits, sign,
//    quotes, blanks and trailing letters, other groups and keys around it), so that the build text
//    QSettings must read back, and with it the decision, is known in advance;
//  - raw: the rest is split at its first NUL into the shipped and the per-user file. QSettings'
//    own reading is not predicted then: the service must have read what a QSettings of the
//    same file reads, and decided as the model decides on that.
// The decision's model: build numbers are the decimal number at the text's start (blanks and a
// sign before it), held at the 64-bit limits, 0 without one; upgrade when the shipped build is
// greater than the per-user one, or when the per-user client program is missing.
#include "LinuxService.h"
#include "Logger.h"
#include "Oracle.h"
#include "Sandbox.h"
#include "ServicePaths.h"

#include <QSettings>

#include <fcntl.h>
#include <sys/stat.h>

#include <climits>

namespace {

enum Flags : uint8_t {
    kClientPresent = 1,
    kUserInfoPresent = 2,
    kShippedInfoPresent = 4,
    kBuilt = 8,
};

long long buildNumber(const std::string& text)
{
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    const unsigned long long limit = static_cast<unsigned long long>(LLONG_MAX) + 1;
    unsigned long long magnitude = 0; // held at limit once past it
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const unsigned long long digit = static_cast<unsigned long long>(text[i] - '0');
        magnitude = magnitude > (limit - digit) / 10 ? limit : magnitude * 10 + digit;
    }
    if (negative)
        return magnitude == limit ? LLONG_MIN : -static_cast<long long>(magnitude);
    return magnitude >= limit ? LLONG_MAX : static_cast<long long>(magnitude);
}

// The input, byte by byte; zeros once it has run out.
struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at = 0;
    uint8_t next() { return at < size ? data[at++] : 0; }
};

struct InfoFile {
    std::string content;
    std::string build; // what QSettings must read for Version/build_version; empty when absent
};

std::string someOf(Reader& in, const char* alphabet, size_t alphabetSize, size_t most)
{
    std::string text;
    for (size_t count = in.next() % (most + 1); count > 0; --count)
        text += alphabet[in.next() % alphabetSize];
    return text;
}

InfoFile buildInfo(Reader& in)
{
    static const char digits[] = "0123456789";
    static const char letters[] = "abcxyz";
    const uint8_t shape = in.next();
    const std::string newline = shape & 1 ? "\r\n" : "\n";

    std::string number = (shape & 2) ? "-" : (shape & 4) ? "+" : "";
    number += someOf(in, digits, 10, 24); // 20 digits and more pass the 64-bit limit
    number += (shape & 8) ? someOf(in, letters, 6, 3) : "";

    InfoFile file;
    std::string value = number;
    if (shape & 16) { // quoted, so that the blanks before the number are kept
        const std::string blanks(in.next() % 3, ' ');
        value = "\"" + blanks + number + "\"";
        number = blanks + number;
    }
    if (shape & 32) // the same key outside the group, and in another group
        file.content += "build_version=" + someOf(in, digits, 10, 5) + newline;
    file.content += "[Version]" + newline + "; the version of this copy" + newline + "major_version=2" + newline;
    if (!(shape & 64)) {
        file.content += (shape & 128 ? "build_version = " : "build_version=") + value + newline;
        file.build = number;
    }
    if (shape & 32)
        file.content += "[Other]" + newline + "build_version=" + someOf(in, digits, 10, 5) + newline;
    return file;
}

// What a QSettings of the file reads for Version/build_version, as the service turns it to text.
std::string settingsBuild(const std::string& path)
{
    QSettings settings(QString::fromStdString(path), QSettings::IniFormat);
    settings.beginGroup("Version");
    return settings.contains("build_version") ? settings.value("build_version").toString().toUtf8().toStdString()
                                              : std::string();
}

// Writes the file with a modification time of its own: QSettings keeps what it read of a file
// while the file's size and time stay, and the inputs follow each other within a second.
void writeStamped(const std::string& path, const std::string& content, time_t stamp)
{
    writeFile(path, content);
    const struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
    if (::utimensat(AT_FDCWD, path.c_str(), times, 0) != 0)
        setUpFailed("cannot set the time of " + path);
}

struct Layout {
    Sandbox sandbox;
    std::string home = sandbox.path() + "/home";
    std::string root = sandbox.path() + "/root";
    std::string shippedInfo = root + "/INFO";
    std::string userInfo = home + "/.VendaneRidod/VendaneRidod.app/INFO";
    std::string client = home + "/.VendaneRidod/VendaneRidod.app/bin/mist-drive-ui";

    Layout()
    {
        registerServicePaths(QString::fromStdString(home), QString::fromStdString(root));
        if (Logger::Initialize(Logger::TYPE_FILE, "/dev/null", "", 50, Logger::SCOPE_THREAD) != 0)
            setUpFailed("cannot start the logger");
    }
};

class ObservedService : public LinuxService {
public:
    const std::string& shippedBuild() const { return target_version.build_version; }
    const std::string& userBuild() const { return source_version.build_version; }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const Layout layout;
    static time_t stamp = 1000000000; // a time of its own for each input's files

    Reader in{data, size};
    const uint8_t flags = in.next();
    InfoFile shipped, user;
    if (flags & kBuilt) {
        shipped = buildInfo(in);
        user = buildInfo(in);
    } else {
        const std::string rest(reinterpret_cast<const char*>(data) + in.at, size - in.at);
        const size_t split = rest.find('\0');
        shipped.content = rest.substr(0, split);
        user.content = split == std::string::npos ? std::string() : rest.substr(split + 1);
    }
    ++stamp;
    removeTree(layout.home);
    removeTree(layout.root);
    if (flags & kShippedInfoPresent)
        writeStamped(layout.shippedInfo, shipped.content, stamp);
    if (flags & kUserInfoPresent)
        writeStamped(layout.userInfo, user.content, stamp);
    if (flags & kClientPresent)
        writeFile(layout.client, "client");

    ObservedService service;
    service.PreUpgrade();
    const bool upgrade = service.IsNeedUpgrade();

    std::string shippedBuild, userBuild;
    if (flags & kShippedInfoPresent)
        shippedBuild = (flags & kBuilt) ? shipped.build : settingsBuild(layout.shippedInfo);
    if (flags & kUserInfoPresent)
        userBuild = (flags & kBuilt) ? user.build : settingsBuild(layout.userInfo);
    if (service.shippedBuild() != shippedBuild)
        oracleBroken("shipped build read as " + shown(service.shippedBuild()) + ", expected " + shown(shippedBuild));
    if (service.userBuild() != userBuild)
        oracleBroken("per-user build read as " + shown(service.userBuild()) + ", expected " + shown(userBuild));
    const bool expected = !(flags & kClientPresent) || buildNumber(shippedBuild) > buildNumber(userBuild);
    if (upgrade != expected)
        oracleBroken(std::string("IsNeedUpgrade() gave ") + (upgrade ? "true" : "false") + " for builds " +
                     shown(shippedBuild) + " (shipped) and " + shown(userBuild) + " (per-user)");
    return 0;
}
