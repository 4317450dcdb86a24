#include "Config.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

struct ParseCase {
    const char* line;
    int result;
    const char* key;
    const char* value;
};

std::ostream& operator<<(std::ostream& out, const ParseCase& c)
{
    return out << '"' << c.line << '"';
}

class ConfigParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConfigParse, FollowsTheGrammar)
{
    const ParseCase& c = GetParam();
    std::string buffer = c.line;
    std::string key = "unchanged", value = "unchanged";
    EXPECT_EQ(c.result, Config::parse(buffer.data(), static_cast<int>(buffer.size()), key, value));
    if (c.result == Config::PARSE_ENTRY) {
        EXPECT_EQ(c.key, key);
        EXPECT_EQ(c.value, value);
    } else {
        EXPECT_EQ("unchanged", key);
        EXPECT_EQ("unchanged", value);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ConfigParse, ::testing::Values(
    ParseCase{"pid=4711", 0, "pid", "4711"},
    ParseCase{"  pid = 4711  \r\n", 0, "pid", "4711"},
    ParseCase{"key = 'a b'   # comment\n", 0, "key", "a b"},
    ParseCase{"key = \"a b\"\n", 0, "key", "a b"},
    ParseCase{"key = a b\n", 2, "", ""},
    ParseCase{"key = a#b\n", 0, "key", "a#b"},
    ParseCase{"key = a #b\n", 0, "key", "a"},
    ParseCase{"key=\n", 2, "", ""},
    ParseCase{"key=", 2, "", ""},
    ParseCase{"key=\"\"\n", 0, "key", ""},
    ParseCase{"key='a\tb'\n", 2, "", ""},
    ParseCase{"key=ab\t\n", 0, "key", "ab"},
    ParseCase{"key='ab\n", 2, "", ""},
    ParseCase{"key='ab\"\n", 2, "", ""},
    ParseCase{"=x\n", 0, "", "x"},
    ParseCase{"abc", 1, "", ""},
    ParseCase{"abc\n", 2, "", ""},
    ParseCase{"abc#x", 1, "", ""},
    ParseCase{"", 1, "", ""},
    ParseCase{"   \n", 1, "", ""},
    ParseCase{"# a comment\n", 1, "", ""},
    ParseCase{"a/b=1\n", 2, "", ""},
    ParseCase{"a:b=1\n", 2, "", ""},
    ParseCase{"key=\x7f\n", 2, "", ""},
    ParseCase{"key=caf\xc3\xa9\n", 0, "key", "caf\xc3\xa9"},
    ParseCase{"k\xc3\xa9y=1\n", 2, "", ""},
    ParseCase{"A-b.c_9 = v\n", 0, "A-b.c_9", "v"}));

class ConfigRead : public ::testing::Test {
protected:
    std::string write(const std::string& content)
    {
        const std::string path = dir.path().toStdString() + "/file" + std::to_string(files++);
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    QTemporaryDir dir;
    int files = 0;
};

TEST_F(ConfigRead, StoresEntriesAndTheLastValueWins)
{
    Config config;
    ASSERT_EQ(0, config.read(write("# levels\nservice_debug = 7\nfile_op_debug=3\n\nservice_debug=6\n")));
    EXPECT_EQ("6", config["service_debug"]);
    EXPECT_EQ("3", config["file_op_debug"]);
    EXPECT_EQ("", config["absent"]);
    EXPECT_EQ(3u, config.values().size()); // asking for an absent key inserts it
}

TEST_F(ConfigRead, SyntaxErrorEmptiesTheWholeTable)
{
    Config config;
    ASSERT_EQ(0, config.read(write("first=1\n")));
    EXPECT_EQ(-1, config.read(write("second=2\nbroken line\nthird=3\n")));
    EXPECT_TRUE(config.values().empty());
}

TEST_F(ConfigRead, ReadsAccumulate)
{
    Config config;
    ASSERT_EQ(0, config.read(write("a=1\nb=2\n")));
    ASSERT_EQ(0, config.read(write("b=3\n")));
    EXPECT_EQ("1", config["a"]);
    EXPECT_EQ("3", config["b"]);
}

TEST_F(ConfigRead, MissingOrEmptyPathLeavesTheTable)
{
    Config config;
    ASSERT_EQ(0, config.read(write("a=1\n")));
    EXPECT_EQ(-1, config.read(""));
    EXPECT_EQ(-1, config.read(dir.path().toStdString() + "/missing"));
    EXPECT_EQ(-1, config.read(dir.path().toStdString())); // a folder cannot be read
    EXPECT_EQ("1", config["a"]);
}

TEST_F(ConfigRead, LineLongerThanTheBufferIsReadInPieces)
{
    // 8191 bytes make the first piece; the remainder "=x" then parses as a line of its own.
    Config config;
    ASSERT_EQ(0, config.read(write(std::string(8191, 'k') + "=x\n")));
    ASSERT_EQ(1u, config.values().size()); // the 8191-byte key piece alone stores nothing
    EXPECT_EQ("x", config[""]);
}

TEST_F(ConfigRead, LastLineWithoutNewline)
{
    Config config;
    ASSERT_EQ(0, config.read(write("a=1\nlonely")));
    EXPECT_EQ("1", config["a"]);
}

TEST_F(ConfigRead, BinaryFileIsASyntaxError)
{
    Config config;
    EXPECT_EQ(-1, config.read(write(std::string("\x01\x02pid=1\n\xff\xfe", 10))));
    EXPECT_TRUE(config.values().empty());
}

} // namespace
