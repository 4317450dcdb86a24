// Reader of small "key = value" text files (the log level file, the client's pid file).
#pragma once

#include <cstdio>
#include <map>
#include <string>
#include <vector>

class Config {
public:
    Config() = default;

    // 0 when the whole file was read; -1 for an empty path, an unreadable file or a syntax
    // error (a syntax error also empties the table).
    int read(const std::string& path);
    // The same for a stream already open, read to its end; the stream stays open.
    int read(FILE* file);

    // The value stored under key; an absent key is inserted with an empty value.
    std::string& operator[](const std::string& key) { return entries[key]; }

    const std::map<std::string, std::string>& values() const { return entries; }

    // The numbers (from 1) of the lines that the last read skipped as longer than any line of
    // these files (8 KiB); the caller says so in its log.
    const std::vector<int>& skippedLongLines() const { return longLines; }

    enum ParseResult { PARSE_ENTRY = 0, PARSE_NOTHING = 1, PARSE_ERROR = 2 };

    // Analyses one NUL-terminated line, writing terminators into it. Returns a ParseResult.
    static int parse(char* line, int length, std::string& key, std::string& value);

    static bool is_space(unsigned char c) { return (c >= 9 && c <= 13) || c == ' '; }
    static bool is_key_char(unsigned char c)
    {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
               c == '-' || c == '.' || c == '_';
    }
    static bool is_value_char(unsigned char c) { return c >= 32 && c != 127; }

private:
    std::map<std::string, std::string> entries;
    std::vector<int> longLines;
};
