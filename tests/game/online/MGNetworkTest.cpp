/*
 * Tests two duties of the network class: loading the game tables from several resources, and
 * choosing a server address from the loaded GameVersion table. Both work on the shared tables
 * behind DBLoader, so a test first loads the tables it needs and then calls the class. A failed
 * load must leave those shared tables empty.
 */
#include "online/MGNetwork.h"

#include <fstream>

#include <gtest/gtest.h>

#include "core/tables/DBLoader.h"
#include "core/tables/GDEAllRows.h"
#include "platform/tables/TableLoadError.h"
#include "tests/game/core/tables/TableFixture.h"

namespace {

// GDE_TABLES applies the given macro to the listed tables, so a table added to that list is
// counted here without a change.
std::size_t totalRows() {
    std::size_t rows = 0;
#define ADD_ROWS(Schema, field, property) rows += DBLoader::property().size();
    GDE_TABLES(ADD_ROWS)
#undef ADD_ROWS
    return rows;
}

// The first resource is a good copy and the second holds a fraction in StageIndex, so the error
// arises after rows have already been read. The error must name the resource, the row and the
// column.
TEST(MGNetwork, LoadTablesFailingOnTheSecondResourceLeavesNoTableHalfLoaded) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "MGNetworkBrokenRelic";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(tableFixtureDir() / "gde_data.json", dir / "gde_data.json",
                               std::filesystem::copy_options::overwrite_existing);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the reader opens it.
    std::ofstream(dir / "gde_relic_data.json")
        << R"({"Stage_5": {"_gdeSchema": "Stage", "StageIndex": 5.5}})";
    // Filling the tables first gives the final zero its meaning: the old rows must go too, not
    // just the partly read new ones.
    loadTableFixture();
    ASSERT_GT(totalRows(), 0u);

    platform::TableReader reader(dir);
    try {
        MGNetwork().LoadTables(reader);
        ADD_FAILURE() << "no error";
    } catch (const platform::TableLoadError& e) {
        EXPECT_EQ(e.resource(), "gde_relic_data");
        EXPECT_EQ(e.rowKey(), "Stage_5");
        EXPECT_EQ(e.column(), "StageIndex");
    }
    EXPECT_EQ(totalRows(), 0u);
    std::filesystem::remove_all(dir);
}

TEST(MGNetwork, PicksTheDevelopmentServerOnlyForATestBuild) {
    struct Case {
        const char* gameVersionRows;
        const char* expected;
    };
    // Just the exact text TEST in row 0 selects the first address. Lower case, a TEST in a later
    // row and an empty table lead to the live one, so a build with unclear data does not reach the
    // development server.
    const std::vector<Case> cases = {
        {R"("V": {"_gdeSchema": "GameVersion", "BuildType": "TEST"})", "dev"},
        {R"("V": {"_gdeSchema": "GameVersion", "BuildType": "LIVE"})", "live"},
        {R"("V": {"_gdeSchema": "GameVersion", "BuildType": "test"})", "live"},
        {R"("V": {"_gdeSchema": "GameVersion", "BuildType": "LIVE"},
            "V2": {"_gdeSchema": "GameVersion", "BuildType": "TEST"})",
         "live"},  // row 0 decides
        {"", "live"},
    };
    for (const Case& c : cases) {
        loadTablesFromText(std::string("{") + c.gameVersionRows + "}");
        MGNetwork network;
        network.PickServerURL("dev", "live");
        EXPECT_EQ(network.ServerURL, c.expected) << c.gameVersionRows;
    }
}

// Row 0 of the shared fixture says TEST, so tests that pick a server after loading it get the
// first argument.
TEST(MGNetwork, FixtureIsATestBuild) {
    loadTableFixture();
    MGNetwork network;
    network.PickServerURL("http://127.0.0.1:8080/korvane/api.php", "https://live.example/korvane/api.php");
    EXPECT_EQ(network.ServerURL, "http://127.0.0.1:8080/korvane/api.php");
}

}  // namespace
