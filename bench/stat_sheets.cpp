// Building the stat sheets of a full castle side, as the stage set-up does: 9 bowmen, 5 footmen,
// 2 bomb men, 2 catapults, 6 towers and 5 heroes, with five equipped items of four options, five
// socketed gems, every talent at its highest level, five skins and the town's attack and
// laboratory lines levelled. Uses the shipped data under assets/.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserItemData.h"
#include "core/saved/UserSkinData.h"
#include "core/saved/UserTownData.h"
#include "core/stats/MyCharacterData.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDETalentsData.h"
#include "online/MGNetwork.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tables/TableReader.h"

namespace {

namespace fs = std::filesystem;

// The inputs of one sheet: name goes to getCharDB(), the other members to initData(). The name is
// a borrowed pointer, so it must outlive the list; castleSide() fills it from string literals.
struct Unit {
    const char* name;
    ePrefabs kind;
    int level;
    int enhanceLv;
    int reinforce1Lv;
    int reinforce2Lv;
};

sItemOption option(int abilIdx, int suffixIdx, float value) {
    sItemOption o;
    o.SetOption(abilIdx, suffixIdx, 0, value);
    return o;
}

Item item(int iNo, int upgradeCnt, std::initializer_list<sItemOption> options) {
    Item it;
    it._iNo = iNo;
    it._upgradeCnt = upgradeCnt;
    for (const sItemOption& o : options) it._optionList.Add(o);
    return it;
}

// Writes the static user data that the sheets are built from. It walks DBLoader's talents, so the
// tables must be loaded first; with an empty list no talent level would be stored.
void fillInventory() {
    const Item worn[] = {
        item(10001, 10,
             {option(1, 201, 13.5f), option(1, 203, 4), option(4, 204, 0.5f), option(2, 203, 0.3f)}),
        item(10010, 10, {option(1, 201, 12), option(5, 205, 1), option(6, 205, 0.1f), option(3, 204, 4)}),
        item(20001, 8, {option(3, 201, 10), option(2, 202, -0.2f), option(11, 201, 5), option(7, 201, 5)}),
        item(30001, 6,
             {option(25, 201, 2.5f), option(21, 203, 10), option(29, 203, -1), option(23, 203, -1)}),
        item(30010, 6, {option(9, 201, 10), option(10, 201, 10), option(14, 201, 3), option(17, 201, 10)}),
    };
    const int gems[] = {50013, 51013, 52013, 54013, 56013};
    // The array position is the slot: item and gem with the same index go into the same slot of
    // the two lists, so worn and gems must both keep five entries.
    for (int slot = 0; slot < 5; ++slot) {
        UserItemData::_itemEqList.Set(slot, worn[slot]);
        Item gem;
        gem._iNo = gems[slot];
        UserItemData::_gemList.Set(slot, gem);
    }
    // i % 5 puts each of the five worn items into the bag four times, 20 entries in all.
    for (int i = 0; i < 20; ++i) UserItemData::_myItemList.Add(worn[i % 5]);
    // A talent's level is stored under its IndexName, with MaxCnt as the value.
    for (const GDETalentsData& talent : DBLoader::talentsDts())
        PlayerPrefEx::setInt(talent.IndexName(), talent.MaxCnt());
    for (const int skin : {1009, 2009, 3009, 4009, 5008}) UserSkinData::_eqDataList.Add(skin);
    for (const char* line : {"bldg_barrack_04", "bldg_barrack_05", "bldg_barrack_06", "bldg_barrack_07",
                             "bldg_forge_01", "bldg_forge_02", "bldg_forge_03", "bldg_forge_04",
                             "bldg_forge_05", "bldg_lab_01", "bldg_lab_02", "bldg_lab_03", "bldg_lab_04"}) {
        UserTownData::SetUpgradeCnt(line, 10);
    }
}

// The groups add up to 9 + 5 + 2 + 2 + 6 + 5 = 29 units, which is the value the "sheets" counter
// reports.
std::vector<Unit> castleSide() {
    std::vector<Unit> side;
    for (int i = 0; i < 9; ++i) side.push_back({"MinionHumanBow", ePrefabs::MinionHumanBow, 40, 5, 0, 0});
    for (int i = 0; i < 5; ++i) side.push_back({"MinionHumanSword", ePrefabs::MinionHumanSword, 40, 5, 0, 0});
    for (int i = 0; i < 2; ++i) side.push_back({"MinionHumanBomb", ePrefabs::MinionHumanBomb, 40, 5, 0, 0});
    for (int i = 0; i < 2; ++i) side.push_back({"MinionCatapult", ePrefabs::MinionCatapult, 40, 5, 0, 0});
    for (const char* tower :
         {"RedCannon3", "BlueFrost3", "YellowStorm3", "GreenWind3", "PurplePoison3", "PurpleGuard3"}) {
        // Towers pass ePrefabs::None as their kind, so only the name tells them apart. They are
        // also the only units here with reinforce levels above 0.
        side.push_back({tower, ePrefabs::None, 30, 10, 5, 5});
    }
    // Only the first element spells out std::pair. It fixes the element type as a pair of const
    // char* and ePrefabs, and the braced elements after it convert to that type.
    for (const auto& [hero, kind] : {std::pair{"Paladin", ePrefabs::Paladin},
                                     {"Warrior", ePrefabs::Warrior},
                                     {"Monk", ePrefabs::Monk},
                                     {"Archer", ePrefabs::Archer},
                                     {"Hunter", ePrefabs::Hunter}}) {
        side.push_back({hero, kind, 50, 10, 0, 0});
    }
    return side;
}

void BM_CastleSideSheets(benchmark::State& state) {
    const fs::path assets = fs::path(KORVANE_SOURCE_DIR) / "assets";
    // The process id keeps two runs at the same time from sharing a store, and remove_all clears
    // what an earlier process with the same id may have left.
    const fs::path store = fs::temp_directory_path() / ("korvane-bench-sheets-" + std::to_string(::getpid()));
    fs::remove_all(store);
    // The order matters: the store is opened on the temporary folder before anything is saved, and
    // the tables are loaded before fillInventory() reads them.
    platform::store::PlayerPrefs::Open(store);
    platform::TableReader reader(assets);
    MGNetwork().LoadTables(reader);
    fillInventory();

    const std::vector<Unit> side = castleSide();
    // The sheets are allocated once and filled again in each iteration, so the loop times the
    // filling and not the growth of this vector.
    std::vector<MyCharacterData> sheets(side.size());
    for (auto _ : state) {
        for (size_t i = 0; i < side.size(); ++i) {
            const Unit& unit = side[i];
            sheets[i].getCharDB(unit.name);
            sheets[i].initData(unit.level, unit.enhanceLv, unit.reinforce1Lv, unit.reinforce2Lv, unit.kind);
        }
        // Together these two calls make the compiler treat the sheets as read, so it can't drop
        // the writes of the loop.
        benchmark::DoNotOptimize(sheets.data());
        benchmark::ClobberMemory();
    }
    state.counters["sheets"] = static_cast<double>(side.size());
    // This kind of counter is multiplied by the iterations and divided by the elapsed time: 29
    // sheets over 1000 iterations in 0.5 s would show 58,000 per second.
    state.counters["sheets/s"] =
        benchmark::Counter(static_cast<double>(side.size()), benchmark::Counter::kIsIterationInvariantRate);

    // The store is closed before its folder is deleted, so that it isn't still open on files that
    // are gone.
    platform::store::PlayerPrefs::Close();
    fs::remove_all(store);
}
BENCHMARK(BM_CastleSideSheets)->Unit(benchmark::kMicrosecond);

}  // namespace
