/*
 * Tests Config. Parameterised cases check what Config::parse returns for single lines, and
 * ConfigRead writes files into a temporary folder to check how read stores entries, keeps or
 * empties the table on failure, and skips over-long lines.
 */
#include "Config.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <fstream>

namespace {

// One line given to parse and its expected result; key and value are compared only when that
// result is Config::PARSE_ENTRY.
struct ParseCase {
    const char* line;
    int result;
    const char* key;
    const char* value;
};

// Lets gtest name a failing case by its line, in quotes.
std::ostream& operator<<(std::ostream& out, const ParseCase& c)
{
    return out << '"' << c.line << '"';
}

class ConfigParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ConfigParse, FollowsTheGrammar)
{
    const ParseCase& c = GetParam();
    std::string buffer = c.line;
    // Both outputs start as a marker, so a line that is not an entry can be seen to leave them
    // untouched.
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

// By these cases, a value with a space needs quotes, and '#' ends a value only after white space.
// A key with '/', ':' or a non-ASCII byte is an error, while a value may hold UTF-8. A line
// without '=' gives 1 without a newline ("abc") but 2 with one.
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
    // The broken line drops the entry before it as well as the one from the earlier file.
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
    // Unlike a syntax error, a path that cannot be read leaves the earlier entries in place.
    EXPECT_EQ("1", config["a"]);
}

// A line longer than any line of these files is one line, skipped whole: no piece of its end is
// ever read as an entry, however it falls on the reader's buffer. Short lines around it read as
// always, and the skipped lines are reported.
TEST_F(ConfigRead, OverLongLineIsSkippedWhole)
{
    struct Case {
        const char* name;
        std::string content;
        const char* pid;        // the value read for "pid"
        std::vector<int> skipped;
    };
    // With the ten bytes of "comment = ", "pid=1" starts at byte 8191 of its line; skipped holds
    // line numbers counted from 1.
    const std::string eightK(8181, 'x');
    const Case cases[] = {
        {"entry_at_the_cut", "comment = " + eightK + "pid=1\n", "", {1}},
        {"entry_at_the_cut_then_a_short_line", "comment = " + eightK + "pid=1\npid=2\n", "2", {1}},
        {"several_pieces_then_a_key", "a=1\n" + std::string(30000, 'k') + "=x pid=3\npid=4\n", "4", {2}},
        {"longest_line_that_fits", "k=" + std::string(8187, 'v') + "\npid=5\n", "5", {}},
        {"long_last_line_without_newline", "pid=6\n" + std::string(9000, 'k'), "6", {2}},
    };
    for (const Case& c : cases) {
        Config config;
        EXPECT_EQ(0, config.read(write(c.content))) << c.name;
        EXPECT_EQ(c.pid, config["pid"]) << c.name;
        EXPECT_EQ(c.skipped, config.skippedLongLines()) << c.name;
        // A piece of a skipped line such as "=x pid=3" would store an empty key; none may.
        EXPECT_EQ(0u, config.values().count("")) << c.name;
    }
}

TEST_F(ConfigRead, LastLineWithoutNewline)
{
    Config config;
    // A last line without a newline and without '=' is accepted, as parse returns 1 for "abc".
    ASSERT_EQ(0, config.read(write("a=1\nlonely")));
    EXPECT_EQ("1", config["a"]);
    // The newline belongs to its line: the same key alone on a line of its own is an error.
    EXPECT_EQ(-1, config.read(write("a=1\nlonely\nb=2\n")));
    EXPECT_TRUE(config.values().empty());
}

TEST_F(ConfigRead, BinaryFileIsASyntaxError)
{
    Config config;
    // Control bytes before the entry make the file a syntax error, so not even pid=1 is kept.
    EXPECT_EQ(-1, config.read(write(std::string("\x01\x02pid=1\n\xff\xfe", 10))));
    EXPECT_TRUE(config.values().empty());
}

} // namespace
