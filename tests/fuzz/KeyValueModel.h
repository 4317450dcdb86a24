// A model of the "key = value" files that Config reads, written from their grammar and not from
// the reader: the file is cut into lines at each newline, whatever its size, and each line is
// judged on its own.
//
//   line  = blank* key ("#" any*)?                                     nothing
//         | blank* key blank* "=" blank* value blank* ("#" any*)?    an entry
//   key   = [0-9A-Za-z._-]*   (may be empty)
//   value = '"' printable* '"' | "'" printable* "'" | (printable but ' ')+ not starting with a quote
//
// The newline belongs to the line and is a blank, so a key alone is nothing only on a last line
// without one. A NUL byte ends what a line says. A line whose text (its newline not counted)
// holds 8191 bytes or more is skipped whole and reported. Any other line is a syntax error,
// which empties the whole table.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace keyvalue {

// The longest line text that is still read.
constexpr size_t kLongestLine = 8190;

inline bool blank(unsigned char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

inline bool keyByte(unsigned char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
           c == '-';
}

// Every byte from the space up, but DEL: UTF-8 names pass, control characters do not.
inline bool printable(unsigned char c)
{
    return c >= 0x20 && c != 0x7f;
}

enum class Line { Nothing, Entry, Error };

// One line, its newline included when it has one, already cut at its first NUL.
inline Line judgeLine(const std::string& text, std::string& key, std::string& value)
{
    const size_t end = text.size();
    size_t i = 0;
    const auto at = [&](size_t n) { return static_cast<unsigned char>(text[n]); };
    const auto skipBlanks = [&] {
        while (i < end && blank(at(i)))
            ++i;
    };

    skipBlanks();
    const size_t keyBegin = i;
    while (i < end && keyByte(at(i)))
        ++i;
    const std::string name = text.substr(keyBegin, i - keyBegin);
    if (i == end || text[i] == '#')
        return Line::Nothing;
    skipBlanks();
    if (i == end || text[i] != '=')
        return Line::Error;
    ++i;
    skipBlanks();
    if (i == end)
        return Line::Error;

    std::string found;
    if (text[i] == '"' || text[i] == '\'') {
        const size_t close = text.find(text[i], i + 1);
        if (close == std::string::npos)
            return Line::Error;
        found = text.substr(i + 1, close - i - 1);
        for (const char c : found)
            if (!printable(static_cast<unsigned char>(c)))
                return Line::Error;
        i = close + 1;
    } else {
        while (i < end && printable(at(i)) && text[i] != ' ')
            found += text[i++];
    }
    skipBlanks();
    if (i < end && text[i] != '#')
        return Line::Error;
    key = name;
    value = found;
    return Line::Entry;
}

struct File {
    bool valid = true;                         // no syntax error
    std::map<std::string, std::string> table;  // empty after a syntax error; the last value wins
    std::vector<int> skippedLines;             // numbered from 1, up to a syntax error
};

inline File judgeFile(const std::string& bytes)
{
    File file;
    size_t begin = 0;
    for (int number = 1; begin < bytes.size(); ++number) {
        size_t newline = bytes.find('\n', begin);
        const bool ended = newline != std::string::npos;
        if (!ended)
            newline = bytes.size();
        const size_t length = newline - begin;
        std::string text = bytes.substr(begin, length + (ended ? 1 : 0));
        begin = newline + 1;
        if (length > kLongestLine) {
            file.skippedLines.push_back(number);
            continue;
        }
        text = text.substr(0, text.find('\0'));
        std::string key, value;
        const Line line = judgeLine(text, key, value);
        if (line == Line::Error) {
            file.valid = false;
            file.table.clear();
            return file;
        }
        if (line == Line::Entry)
            file.table[key] = value;
    }
    return file;
}

} // namespace keyvalue
