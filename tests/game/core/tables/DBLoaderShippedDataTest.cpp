/*
 * Loads the two real data resources through one reader and reports each column that a row class
 * reads but the data lacks, then each table left without rows. Where the assets are absent the
 * test is skipped.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "core/tables/DBLoader.h"
#include "platform/tables/TableReader.h"
#include "tests/game/core/tables/TableFixture.h"

namespace {

// The shipped resources must name every column the row classes read, exactly as spelled.
TEST(DBLoaderShippedData, LoadsEveryColumnOfEveryTable) {
    const std::filesystem::path root = shippedAssetsDir();
    if (!std::filesystem::exists(root / "gde_data.json")) GTEST_SKIP() << "no game data under " << root;

    platform::TableReader reader(root);
    DBLoader::Init();
    for (const char* resource : {"gde_data", "gde_relic_data"}) {
        reader.Load(resource);
        DBLoader::Load(reader);
        for (const auto& [schema, column] : reader.MissingColumns()) {
            ADD_FAILURE() << resource << ": some " << schema << " row has no " << column;
        }
    }
// Expanded for the entries of GDE_TABLES; the last argument names the DBLoader accessor to check,
// and the field argument goes unused here.
#define EXPECT_ROWS(Schema, field, property) EXPECT_FALSE(DBLoader::property().empty()) << #Schema;
    GDE_TABLES(EXPECT_ROWS)
#undef EXPECT_ROWS
}

}  // namespace
