#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "core/tables/DBLoader.h"
#include "core/tables/GDEAllRows.h"
#include "online/MGNetwork.h"
#include "platform/tables/TableReader.h"

// The small resource pair under tests/game/core/tables/data: a few rows of every table, with rows
// of "gde_relic_data" repeating keys of "gde_data" so first-match rules show.
// The shipped data resources: KORVANE_ASSETS, or assets/ of the source tree.
inline std::filesystem::path shippedAssetsDir() {
    const char* env = std::getenv("KORVANE_ASSETS");
    return env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                          : std::filesystem::path(KORVANE_SOURCE_DIR) / "assets";
}

inline std::filesystem::path tableFixtureDir() {
    return std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/game/core/tables/data";
}

inline void loadTableFixture() {
    platform::TableReader reader(tableFixtureDir());
    MGNetwork().LoadTables(reader);
}

// Fills DBLoader from one resource given as text.
inline void loadTablesFromText(const std::string& text) {
    platform::TableReader reader(std::filesystem::path("unused"));
    reader.LoadText("test_data", text);
    DBLoader::Init();
    DBLoader::Load(reader);
}

template <class Row>
std::string keyOf(const Row* row) {
    return row ? row->Key() : "(null)";
}

template <class Rows>
std::vector<std::string> keysOf(const Rows& rows) {
    std::vector<std::string> keys;
    for (const auto& row : rows) {
        if constexpr (std::is_pointer_v<std::decay_t<decltype(row)>>) {
            keys.push_back(keyOf(row));
        } else {
            keys.push_back(row.Key());
        }
    }
    return keys;
}
