#pragma once

// The battlefield the battle benchmarks share: a headless engine on the shipped data under
// assets/, a saved-state store of its own in the temporary folder (gone afterwards), every game
// type registered and the shipped templates by kind. A benchmark adds its own templates, then
// enters the lobby, which makes the pool and the game root.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <spdlog/spdlog.h>

#include "boot/GameTypes.h"
#include "core/enums/EnumText.h"
#include "core/registry/Global.h"
#include "core/saved/HeroData.h"
#include "core/saved/TowerData.h"
#include "core/saved/UserData.h"
#include "core/saved/UserTownData.h"
#include "core/tables/DBLoader.h"
#include "online/MGNetwork.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tables/TableReader.h"

// A character's areas: its attack area (off until it strikes) and the area it is hit in.
constexpr const char* kBenchAreas = R"([
    {"name": "AttackCollider", "active": false, "components": [{"type": "UCCollider2D",
        "fields": {"_colName": "AttackCollider", "_colPos": [0.5, 0.5], "_colSize": [1, 1]}}]},
    {"name": "BeHitCollider", "components": [{"type": "UCCollider2D",
        "fields": {"_colName": "BeHitCollider", "_colPos": [0, 0.5], "_colSize": [0.8, 1]}}]}])";

class BenchBattlefield {
public:
    explicit BenchBattlefield(const std::string& name)
        : store_(std::filesystem::temp_directory_path() /
                 ("korvane-bench-" + name + "-" + std::to_string(::getpid()))) {
        spdlog::set_level(spdlog::level::err);
        std::filesystem::remove_all(store_);
        platform::store::PlayerPrefs::Open(store_);
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        platform::TableReader reader(engine.core().assetsRoot());
        MGNetwork().LoadTables(reader);
        DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/Game"));
    }
    ~BenchBattlefield() {
        platform::store::PlayerPrefs::Close();
        std::filesystem::remove_all(store_);
    }
    BenchBattlefield(const BenchBattlefield&) = delete;
    BenchBattlefield& operator=(const BenchBattlefield&) = delete;

    // The template of that kind replaced by one compiled from the text.
    void addTemplate(ePrefabs kind, const std::string& name, const std::string& json) {
        Global::_prefabDic[kind] =
            engine.core().resources().compileTemplate(platform::Json::parse(json), "bench", "Bench/" + name);
    }
    // The pool and then the game root, from their templates, as entering the lobby makes them.
    void enterLobby() {
        Global::_prefabDic.at(ePrefabs::PoolManager)->instantiate(engine.core());
        Global::_prefabDic.at(ePrefabs::GameManager)->instantiate(engine.core());
    }

    platform::HeadlessEngine engine{
        .seed = 1, .frameRate = 50, .assets = std::string(KORVANE_SOURCE_DIR) + "/assets"};

private:
    std::filesystem::path store_;
};

// The saved state that fills every slot of the castle side (6 level-10 towers and 5 level-10
// heroes in the decks, level-9 minions, every barrack line), with unit templates of the bench's
// own for its kinds; the side is built when the lobby is entered.
inline void fillCastleSide(BenchBattlefield& field) {
    constexpr ePrefabs kTowers[] = {ePrefabs::RedCannon1,   ePrefabs::RedMeteor1,
                                    ePrefabs::BlueFrost1,   ePrefabs::BlueBalista1,
                                    ePrefabs::YellowStorm1, ePrefabs::YellowLightning1};
    constexpr ePrefabs kHeroes[] = {ePrefabs::Paladin, ePrefabs::Warrior, ePrefabs::Monk, ePrefabs::Priest,
                                    ePrefabs::Archer};
    auto addUnit = [&field](ePrefabs kind, const std::string& type) {
        const std::string name = EnumName(kind);
        field.addTemplate(kind, name,
                          R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
                              R"(", "fields": {"_myKind": ")" + name + R"("}}], "children": )" + kBenchAreas +
                              "}");
    };
    for (ePrefabs kind : {ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBow, ePrefabs::MinionHumanBomb,
                          ePrefabs::MinionCatapult}) {
        addUnit(kind, "CONCharacter");
    }
    for (ePrefabs kind : kTowers) {
        addUnit(kind, "CONCharacter");
        TowerData tower(kind);
        tower._bOwned = true;
        tower._myLv = 10;
        UserData::_myTowerData.Set(kind, tower);
        UserData::_myTowerDeckList.Add(kind);
    }
    for (ePrefabs kind : kHeroes) {
        addUnit(kind, "CONHero");
        HeroData hero(kind);
        hero._bOwned = true;
        hero._myLv = 10;
        UserData::_myHeroData.Set(kind, hero);
        UserData::_myHeroDeckList.Add(kind);
    }
    for (MinionData* record : {&UserData::_BowManData, &UserData::_FootManData, &UserData::_BombManData,
                               &UserData::_CatapultData}) {
        record->lv = 9;
    }
    for (const char* line : {"bldg_barrack_01", "bldg_barrack_02", "bldg_barrack_03"}) {
        UserTownData::SetUpgradeCnt(line, 1);
    }
}
