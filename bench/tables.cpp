// Loading both data resources into DBLoader's 35 lists, as the game does at start-up.
// Uses assets/gde_data.json and assets/gde_relic_data.json when they exist; otherwise a
// stand-in made from the test fixture's rows, repeated to the game's row counts.
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "core/tables/DBLoader.h"
#include "core/tables/GDEAllRows.h"
#include "online/MGNetwork.h"
#include "platform/tables/TableReader.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;

// The key serves twice: it is matched with the "_gdeSchema" value of the fixture rows and is the
// prefix of the generated row keys. Each name here needs at least one fixture row, or sample.at()
// throws.
const std::map<std::string, int> kGameRowCounts = {
    {"Abilties", 33},
    {"AutoWave", 48},
    {"Bldg", 40},
    {"BonusWP", 4},
    {"BossBox", 9},
    {"ChampWave", 30},
    {"CharacterBasic", 93},
    {"CharacterGrowth", 93},
    {"Equipment", 68},
    {"EtcStage", 1},
    {"EtcValues", 1},
    {"ExtraValue", 1},
    {"GameVersion", 1},
    {"GemBox", 5},
    {"Gem", 91},
    {"InfinityReward", 20},
    {"ItemBox", 44},
    {"Item", 215},
    {"Layer", 31},
    {"MonDropRate", 17},
    {"NeedStone", 111},
    {"Options", 36},
    {"Prefix", 35},
    {"Reward", 1},
    {"Shop", 25},
    {"Skill", 7},
    {"SkinShop", 49},
    {"Stage", 150},
    {"StringTable", 665},
    {"Suffix", 37},
    {"Talents", 20},
    {"TalentsExp", 50},
    {"TowerGatcha", 27},
    {"Upgrade", 42},
    {"WavePattern", 8},
};

// A file that is missing or malformed makes json::parse throw, so the benchmark stops instead of
// measuring empty tables.
json readJson(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

// Writes the stand-in pair once and returns its folder.
fs::path standInAssets() {
    const fs::path fixture = fs::path(KORVANE_SOURCE_DIR) / "tests/game/core/tables/data";
    std::map<std::string, json> sample;
    for (const char* file : {"gde_data.json", "gde_relic_data.json"}) {
        const json rows = readJson(fixture / file);
        // emplace() keeps the first row found for a schema and ignores later ones, so all
        // generated rows of a schema are copies of one row.
        for (const auto& [key, row] : rows.items()) sample.emplace(row.at("_gdeSchema"), row);
    }
    json data = json::object();
    for (const auto& [schema, count] : kGameRowCounts) {
        // Numbering starts at 1 and keeps the keys unique: a count of 150 for "Stage" gives
        // "Stage_1" to "Stage_150".
        for (int i = 1; i <= count; ++i) data[schema + "_" + std::to_string(i)] = sample.at(schema);
    }
    const fs::path dir = fs::temp_directory_path() / "korvane_bench_tables";
    fs::create_directories(dir);
    // The unnamed stream is closed at the end of its statement, so the text is on disk before the
    // folder is returned.
    std::ofstream(dir / "gde_data.json") << data.dump();
    // All rows are in the first file; the second is an empty object so that the pair is complete.
    std::ofstream(dir / "gde_relic_data.json") << "{}";
    return dir;
}

fs::path assetsForBench(std::string& label) {
    const fs::path real = fs::path(KORVANE_SOURCE_DIR) / "assets";
    if (fs::exists(real / "gde_data.json") && fs::exists(real / "gde_relic_data.json")) {
        label = "assets/";
        return real;
    }
    label = "fixture rows at game row counts";
    return standInAssets();
}

void BM_LoadBothResources(benchmark::State& state) {
    std::string label;
    platform::TableReader reader(assetsForBench(label));
    MGNetwork network;
    for (auto _ : state) {
        network.LoadTables(reader);
        benchmark::DoNotOptimize(DBLoader::stringDts().size());
    }
    std::size_t rows = 0;
// GDE_TABLES expands this once per table. Only the accessor name is used, so the sum covers the
// lists as the last iteration left them.
#define ADD_ROWS(Schema, field, property) rows += DBLoader::property().size();
    GDE_TABLES(ADD_ROWS)
#undef ADD_ROWS
    state.counters["rows"] = static_cast<double>(rows);
    state.SetLabel(label);
}
BENCHMARK(BM_LoadBothResources)->Unit(benchmark::kMillisecond);

// The reader's share: parsing and indexing the first resource only.
void BM_ReaderLoadOnly(benchmark::State& state) {
    std::string label;
    platform::TableReader reader(assetsForBench(label));
    for (auto _ : state) {
        // Goes round DBLoader, so the difference from the benchmark above includes filling its
        // lists as well as the second resource.
        reader.Load("gde_data");
        benchmark::DoNotOptimize(reader.RowCount());
    }
    state.SetLabel(label);
}
BENCHMARK(BM_ReaderLoadOnly)->Unit(benchmark::kMillisecond);

}  // namespace
