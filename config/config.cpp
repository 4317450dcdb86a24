#include "Config.h"

#include <cstdio>
#include <memory>

namespace {

char* skipSpaces(char* p)
{
    while (Config::is_space(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

} // namespace

int Config::parse(char* line, int /*length*/, std::string& key, std::string& value)
{
    char* p = skipSpaces(line);

    char* keyBegin = p;
    while (is_key_char(static_cast<unsigned char>(*p)))
        ++p;
    char* keyEnd = p;
    if (*p == '#' || *p == '\0')
        return PARSE_NOTHING;

    p = skipSpaces(p);
    if (*p != '=')
        return PARSE_ERROR;
    p = skipSpaces(p + 1);
    if (*p == '\0')
        return PARSE_ERROR; // only a quoted value may be empty

    char delimiter = ' ';
    const bool quoted = (*p == '"' || *p == '\'');
    if (quoted)
        delimiter = *p++;

    char* valueBegin = p;
    while (*p != delimiter && is_value_char(static_cast<unsigned char>(*p)))
        ++p;
    char* valueEnd = p;

    if (quoted) {
        if (*p != delimiter)
            return PARSE_ERROR;
        ++p;
    }
    p = skipSpaces(p);
    if (*p != '\0' && *p != '#')
        return PARSE_ERROR;

    *keyEnd = '\0';
    *valueEnd = '\0';
    key.assign(keyBegin);
    value.assign(valueBegin);
    return PARSE_ENTRY;
}

int Config::read(const std::string& path)
{
    if (path.empty())
        return -1;
    const std::unique_ptr<FILE, decltype(&std::fclose)> opened(std::fopen(path.c_str(), "re"), &std::fclose);
    return opened ? read(opened.get()) : -1;
}

int Config::read(FILE* file)
{
    // Longer than any line of these files: such a line is skipped whole, so that no piece of its
    // end is ever read as an entry of its own. Counted in bytes, NUL bytes too.
    constexpr size_t kLongLine = 8191;
    int result = 0;
    std::string line;
    line.reserve(kLongLine);
    std::string key, value;
    int number = 0;
    longLines.clear();
    for (int c = 0; c != EOF;) {
        line.clear();
        bool any = false;
        bool tooLong = false;
        while ((c = std::getc(file)) != EOF) {
            any = true;
            if (c == '\n')
                break;
            if (line.size() < kLongLine)
                line.push_back(static_cast<char>(c));
            else
                tooLong = true;
        }
        if (!any)
            break;
        ++number;
        if (tooLong || line.size() >= kLongLine) {
            longLines.push_back(number);
            continue;
        }
        // The newline belongs to the line, as it always did: a key alone is nothing only on a
        // last line without one.
        if (c == '\n')
            line.push_back('\n');
        // Parsed as a C string: a NUL byte ends the line's text, as it always did.
        const int parsed = parse(line.data(), static_cast<int>(line.size()), key, value);
        if (parsed == PARSE_ENTRY) {
            entries[key] = value;
        } else if (parsed == PARSE_ERROR) {
            entries.clear();
            result = -1;
            break;
        }
    }
    if (std::ferror(file))
        result = -1; // a folder or a failing disk reads as unreadable
    return result;
}
