/*
 * Checks the reader that turns a JSON resource into rows grouped by schema and read by typed
 * columns. Text enters through LoadText or, for files, through Load, and GetRows then hands out
 * rows whose getters check the type when a column is read. A missing column gives a default and
 * one log line, while a column of the wrong type or a malformed resource throws an error naming
 * the resource, row and column. Most tests use LoadText to stay off the disk; the fixture at the
 * end covers files.
 */
#include "platform/tables/TableReader.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "platform/tables/TableLoadError.h"

namespace platform {
namespace {

// Copies out the row keys in the order given, so that a test can compare order and content at
// once.
std::vector<std::string> keysOf(const std::vector<TableRow>& rows) {
    std::vector<std::string> keys;
    for (const TableRow& row : rows) keys.emplace_back(row.Key());
    return keys;
}

TEST(TableReader, ReturnsRowsOfOneSchemaInResourceOrder) {
    // LoadText takes its rows from the text it is given, so the folder passed here is never
    // needed.
    TableReader reader(std::filesystem::path("unused"));
    reader.LoadText("gde_data", R"({
        "z9": {"_gdeSchema": "Stage", "StageIndex": 3},
        "a1": {"_gdeSchema": "Shop", "Index": 1},
        "m5": {"_gdeSchema": "Stage", "StageIndex": 1},
        "b2": {"_gdeSchema": "Stage", "StageIndex": 2}
    })");
    // The keys are neither in alphabetical order nor in the order of StageIndex, so a reader that
    // sorted the rows either way would fail here.
    EXPECT_EQ(keysOf(reader.GetRows("Stage")), (std::vector<std::string>{"z9", "m5", "b2"}));
    EXPECT_EQ(keysOf(reader.GetRows("Shop")), (std::vector<std::string>{"a1"}));
    EXPECT_TRUE(reader.GetRows("stage").empty());  // schema names are case-sensitive
    EXPECT_EQ(reader.GetRows("Stage")[0].Schema(), "Stage");
    EXPECT_EQ(reader.RowCount(), 4u);
}

TEST(TableReader, ReadsEveryColumnType) {
    TableReader reader(std::filesystem::path("unused"));
    // 2147483647 is the largest 32-bit int, and "fi" and "lf" hold whole numbers that must also be
    // readable as floats.
    reader.LoadText("gde_data", R"({"r": {"_gdeSchema": "T", "i": -7, "f": 0.15, "fi": 2, "s": "Gem",
        "li": [1, -2, 2147483647], "lf": [0.5, 3], "ls": ["a", ""], "empty": []}})");
    const TableRow row = reader.GetRows("T").at(0);
    EXPECT_EQ(row.GetInt("i"), -7);
    EXPECT_EQ(row.GetFloat("f"), 0.15f);
    EXPECT_EQ(row.GetFloat("fi"), 2.0f);
    EXPECT_EQ(row.GetString("s"), "Gem");
    EXPECT_EQ(row.GetIntList("li"), (std::vector<int>{1, -2, 2147483647}));
    EXPECT_EQ(row.GetFloatList("lf"), (std::vector<float>{0.5f, 3.0f}));
    EXPECT_EQ(row.GetStringList("ls"), (std::vector<std::string>{"a", ""}));
    EXPECT_TRUE(row.GetIntList("empty").empty());
    // The column "empty" exists, so its empty list must not be reported as missing.
    EXPECT_TRUE(reader.MissingColumns().empty());
}

TEST(TableReader, TextsAreDecodedAndNumbersKeepTheirJsonKinds) {
    TableReader reader(std::filesystem::path("unused"));
    reader.LoadText("gde_data",
                    "\xEF\xBB\xBF"
                    R"({"r\u0031": {"_gdeSchema": "T",
        "s": "a\tb\"\/\u00e9\ud83d\ude00", "k": "웨이브", "big": 18446744073709551616,
        "low": -9223372036854775808}})");
    const TableRow row = reader.GetRows("T").at(0);
    EXPECT_EQ(row.Key(), "r1");
    EXPECT_EQ(row.GetString("s"), "a\tb\"/\xC3\xA9\xF0\x9F\x98\x80");
    EXPECT_EQ(row.GetString("k"), "웨이브");
    // 18446744073709551616 is 2 to the power 64, one more than an unsigned 64-bit integer can
    // hold. It is a power of two, so a float holds it exactly.
    EXPECT_EQ(row.GetFloat("big"), 18446744073709551616.0f);
    EXPECT_THROW(row.GetInt("big"), TableLoadError);  // beyond 64 bits it is a float number
    EXPECT_EQ(row.GetFloat("low"), -9223372036854775808.0f);
}

TEST(TableReader, FloatTextRoundsOnceToFloat) {
    // Just above the midpoint between 1 and the next float: correctly rounded it is the
    // next float, but through double it lands on the midpoint and ties down to 1.
    TableReader reader(std::filesystem::path("unused"));
    reader.LoadText("gde_data", R"({"r": {"_gdeSchema": "T", "f": 1.0000000596046447753906250001}})");
    // 1.00000012f is 1 + 2^-23, the float after 1; the midpoint is 1 + 2^-24.
    EXPECT_EQ(reader.GetRows("T")[0].GetFloat("f"), 1.00000012f);
}

TEST(TableReader, MissingMemberReadsDefaultAndIsLoggedOncePerColumn) {
    // Room for 32 lines is enough to show repeats: with one line for each missing read there would
    // be 6 + 6 + 5 from the loop and 6 from the reads after it, 23 in all.
    auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(32);
    spdlog::set_default_logger(std::make_shared<spdlog::logger>("capture", sink));
    TableReader reader(std::filesystem::path("unused"));
    reader.LoadText("gde_relic_data", R"({
        "s1": {"_gdeSchema": "T"}, "s2": {"_gdeSchema": "T"}, "s3": {"_gdeSchema": "T", "i": 4}})");
    for (const TableRow& row : reader.GetRows("T")) {
        row.GetInt("i");
        row.GetFloat("f");
        row.GetString("s");
        row.GetIntList("li");
        row.GetFloatList("lf");
        row.GetStringList("ls");
    }
    const TableRow first = reader.GetRows("T")[0];
    // The row is read a second time to show that the defaults still come back after the column was
    // logged.
    EXPECT_EQ(first.GetInt("i"), 0);
    EXPECT_EQ(first.GetFloat("f"), 0.0f);
    EXPECT_EQ(first.GetString("s"), "");
    EXPECT_TRUE(first.GetIntList("li").empty());
    EXPECT_TRUE(first.GetFloatList("lf").empty());
    EXPECT_TRUE(first.GetStringList("ls").empty());

    const auto lines = sink->last_formatted();
    EXPECT_EQ(lines.size(), 6u);  // one per column, not one per row
    EXPECT_NE(lines.front().find("gde_relic_data"), std::string::npos);
    // The line names the column together with its schema, and the first one logged belongs to the
    // first read, "i".
    EXPECT_NE(lines.front().find("T.i"), std::string::npos);
    EXPECT_EQ(reader.MissingColumns().size(), 6u);
    EXPECT_TRUE(reader.MissingColumns().contains(std::pair<std::string, std::string>("T", "ls")));
}

struct WrongTypeCase {
    const char* member;  // JSON text of the member "c"
    // The value read is thrown away; the case is about the error the getter raises.
    std::function<void(const TableRow&)> read;
    // Part of the message, enough to tell the causes apart.
    const char* says;
};

TEST(TableReader, MemberOfWrongTypeIsLoadErrorNamingResourceRowAndColumn) {
    // The int range ends at 2147483647 and -2147483648, so -2147483649 is one too low. List
    // elements are counted from 0: in [1, 2.5] element 1 is the 2.5.
    const std::vector<WrongTypeCase> cases = {
        {R"("3")", [](const TableRow& r) { r.GetInt("c"); }, "expected an integer, found a string"},
        {"1.5", [](const TableRow& r) { r.GetInt("c"); }, "expected an integer, found a float number"},
        {"3000000000", [](const TableRow& r) { r.GetInt("c"); }, "3000000000 is outside the int range"},
        {"-2147483649", [](const TableRow& r) { r.GetInt("c"); }, "outside the int range"},
        {R"("x")", [](const TableRow& r) { r.GetFloat("c"); }, "expected a number, found a string"},
        {"true", [](const TableRow& r) { r.GetFloat("c"); }, "found a boolean"},
        {"3", [](const TableRow& r) { r.GetString("c"); }, "expected a string, found an integer"},
        {"null", [](const TableRow& r) { r.GetString("c"); }, "found null"},
        {"7", [](const TableRow& r) { r.GetIntList("c"); }, "expected a list, found an integer"},
        {"[1, 2.5]", [](const TableRow& r) { r.GetIntList("c"); }, "element 1: expected an integer"},
        {R"([0.5, "a"])", [](const TableRow& r) { r.GetFloatList("c"); }, "element 1: expected a number"},
        {R"(["a", 1])", [](const TableRow& r) { r.GetStringList("c"); }, "element 1: expected a string"},
        {R"({"x": 1})", [](const TableRow& r) { r.GetStringList("c"); }, "found an object"},
    };
    for (const WrongTypeCase& c : cases) {
        SCOPED_TRACE(c.member);
        TableReader reader(std::filesystem::path("unused"));
        // Doubled braces come out of fmt as single ones, and the lone pair takes the member. For
        // 1.5 the second row becomes "Row_7": {"_gdeSchema": "T", "c": 1.5}. The load itself must
        // succeed, since it lies outside the try block.
        reader.LoadText("gde_data", fmt::format(R"({{"ok": {{"_gdeSchema": "T", "c": 1}},
            "Row_7": {{"_gdeSchema": "T", "c": {}}}}})",
                                                c.member));
        try {
            // Row 0 has a good "c", so the error must name the row that was read and not just the
            // first one.
            c.read(reader.GetRows("T").at(1));
            ADD_FAILURE() << "no error";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.resource(), "gde_data");
            EXPECT_EQ(e.rowKey(), "Row_7");
            EXPECT_EQ(e.column(), "c");
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("gde_data: row \"Row_7\" column \"c\""), std::string::npos);
        }
    }
}

// A text that can't be loaded and the place the error must name. The row key or column is empty
// where the fault can't be tied to one.
struct MalformedCase {
    const char* text;
    const char* rowKey;
    const char* column;
    const char* says;
};

TEST(TableReader, MalformedResourceFailsTheLoadAndLeavesNothingHeld) {
    // Faults in the JSON text are tied to the last key reached, so the trailing comma is reported
    // at "_gdeSchema". 1e39 fits a double but exceeds the largest float, about 3.4e38, while 1e400
    // exceeds a double too; the messages differ. The last texts hold half a surrogate pair, an
    // overlong UTF-8 sequence and a cut byte order mark.
    const std::vector<MalformedCase> cases = {
        {R"({"a": {"_gdeSchema": "T",}})", "a", "_gdeSchema", "parse error"},
        {"", "", "", "parse error"},
        {R"([{"_gdeSchema": "T"}])", "", "", "not a JSON object of rows"},
        {R"({"a": 3})", "a", "", "a row must be a JSON object"},
        {R"({"a": {"x": 1}})", "a", "_gdeSchema", "schema name"},
        {R"({"a": {"_gdeSchema": 5}})", "a", "_gdeSchema", "schema name"},
        {R"({"a": {"_gdeSchema": "T"}, "b": {"_gdeSchema": "T"}, "a": {"_gdeSchema": "T"}})", "a", "",
         "the same key appears twice"},
        {R"({"a": {"_gdeSchema": "T", "x": 1, "x": 2}})", "a", "x", "the same key appears twice"},
        {R"({"a": {"_gdeSchema": "T", "x": [1e39]}})", "a", "x", "1e39 is outside the float range"},
        {R"({"a": {"_gdeSchema": "T"}} {})", "", "", "parse error"},
        {R"({"a": {"_gdeSchema": "T", "x": 1e400}})", "a", "x", "number overflow"},
        {R"({"a": {"_gdeSchema": "T", "s": "\ud800"}})", "a", "s", "parse error"},
        {"{\"a\": {\"_gdeSchema\": \"T\", \"s\": \"\xC0\xAF\"}}", "a", "s", "parse error"},
        {"\xEF\xBB{}", "", "", "parse error"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.text);
        TableReader reader(std::filesystem::path("unused"));
        // A good resource goes in first, so that rows left over from it would show up after the
        // failed load.
        reader.LoadText("gde_data", R"({"old": {"_gdeSchema": "T"}})");
        try {
            reader.LoadText("gde_relic_data", c.text);
            ADD_FAILURE() << "no error";
        } catch (const TableLoadError& e) {
            EXPECT_EQ(e.resource(), "gde_relic_data");
            EXPECT_EQ(e.rowKey(), c.rowKey);
            EXPECT_EQ(e.column(), c.column);
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
        // Neither the old row nor rows read before the fault may remain, such as "a" and "b" ahead
        // of the repeated "a".
        EXPECT_EQ(reader.RowCount(), 0u);
        EXPECT_TRUE(reader.GetRows("T").empty());
    }
}

// For tests that load real files. The folder carries the test's name and is removed afterwards.
class TableReaderFiles : public ::testing::Test {
protected:
    void SetUp() override {
        _root = std::filesystem::path(::testing::TempDir()) /
                ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::create_directories(_root);
    }
    void TearDown() override { std::filesystem::remove_all(_root); }
    // The temporary stream closes at the end of the statement, so the file is complete before a
    // reader loads it.
    void write(const std::string& file, const std::string& text) { std::ofstream(_root / file) << text; }
    std::filesystem::path _root;
};

TEST_F(TableReaderFiles, LoadReplacesWhatTheReaderHeld) {
    write("gde_data.json", R"({"a": {"_gdeSchema": "T"}, "b": {"_gdeSchema": "U"}})");
    write("gde_relic_data.json", R"({"c": {"_gdeSchema": "T"}})");
    TableReader reader(_root);
    // Given a folder, the reader finds the resource by its name plus .json.
    reader.Load("gde_data");
    EXPECT_EQ(reader.ResourceName(), "gde_data");
    EXPECT_EQ(keysOf(reader.GetRows("T")), std::vector<std::string>{"a"});
    reader.Load("gde_relic_data");
    EXPECT_EQ(reader.ResourceName(), "gde_relic_data");
    // The second load replaces the first and doesn't add to it: "a" is gone from schema T, and
    // schema U has no rows left.
    EXPECT_EQ(keysOf(reader.GetRows("T")), std::vector<std::string>{"c"});
    EXPECT_TRUE(reader.GetRows("U").empty());
}

TEST_F(TableReaderFiles, ResolverChoosesTheFileAndAMissingFileNamesTheResource) {
    write("elsewhere.txt", R"({"a": {"_gdeSchema": "T"}})");
    // The resolver returns the full path, so the file needs neither the resource's name nor the
    // .json ending.
    TableReader reader([this](std::string_view name) {
        return name == "gde_data" ? _root / "elsewhere.txt" : _root / "absent.json";
    });
    reader.Load("gde_data");
    EXPECT_EQ(reader.RowCount(), 1u);
    try {
        reader.Load("gde_relic_data");
        ADD_FAILURE() << "no error";
    } catch (const TableLoadError& e) {
        EXPECT_EQ(e.resource(), "gde_relic_data");
        // resource() gives the name that was asked for, while the message also holds the file that
        // was tried.
        EXPECT_NE(std::string(e.what()).find("absent.json"), std::string::npos) << e.what();
    }
    // A missing file empties the reader just as malformed text does: the row loaded before is
    // gone.
    EXPECT_EQ(reader.RowCount(), 0u);
}

}  // namespace
}  // namespace platform
