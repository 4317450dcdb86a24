// What the fuzz targets share: how they fail, and the entry point they define.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// abort() is what libFuzzer records as a finding and what fails a replay test; the message says
// which oracle broke.
[[noreturn]] inline void oracleBroken(const std::string& what)
{
    std::fprintf(stderr, "oracle broken: %s\n", what.c_str());
    std::abort();
}

// For what the target itself could not do (a file of its sandbox not written, say).
[[noreturn]] inline void setUpFailed(const std::string& what)
{
    std::fprintf(stderr, "fuzz target set-up failed: %s\n", what.c_str());
    std::abort();
}

// The bytes of a text as a C++ string literal would show them, for messages.
inline std::string shown(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte >= 32 && byte < 127 && c != '"' && c != '\\') {
            out += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            out += escaped;
        }
    }
    return out + "\"";
}
