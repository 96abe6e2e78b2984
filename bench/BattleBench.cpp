/*
 * Sets up a headless game for a benchmark and writes a castle side into its saved state. The
 * constructor opens the store, registers the types and loads tables and templates; a benchmark may
 * then replace templates and fill the side before the lobby instantiates the pool and game root.
 * Templates, decks and levels go into the game's static registries, not into the field object.
 */
#include "bench/BattleBench.h"

#include <unistd.h>

#include <spdlog/spdlog.h>

#include "battle/managers/MGGame.h"
#include "boot/GameTypes.h"
#include "combatants/heroes/CONHero.h"
#include "combatants/heroes/MGHero.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/HeroData.h"
#include "core/saved/TowerData.h"
#include "core/saved/UserData.h"
#include "core/saved/UserTownData.h"
#include "core/tables/DBLoader.h"
#include "online/MGNetwork.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tables/TableReader.h"

// The process id keeps parallel runs apart: "fight" in process 4242 gets a folder ending in
// "fight-4242". A second field of that name in the same process gets the same path, so leftovers
// are removed before the store opens.
BenchBattlefield::BenchBattlefield(const std::string& name)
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

// The store is closed before its folder is deleted, and both happen while the engine member still
// exists.
BenchBattlefield::~BenchBattlefield() {
    platform::store::PlayerPrefs::Close();
    std::filesystem::remove_all(store_);
}

void BenchBattlefield::addTemplate(ePrefabs kind, const std::string& name, const std::string& json) {
    Global::_prefabDic[kind] =
        engine.core().resources().compileTemplate(platform::Json::parse(json), "bench", "Bench/" + name);
}

void BenchBattlefield::enterLobby() {
    Global::_prefabDic.at(ePrefabs::PoolManager)->instantiate(engine.core());
    Global::_prefabDic.at(ePrefabs::GameManager)->instantiate(engine.core());
}

// Does nothing until the lobby has made the game root and its hero manager; empty list entries are
// skipped.
void BenchBattlefield::readyHeroes() {
    const MGGame* game = GameSceneClass::_gMGGame.get();
    if (!game || !game->_gHeroManager) return;
    for (const auto& hero : game->_gHeroManager->getHeroList(eTeam::Team1)) {
        if (hero) hero->setStatus(eCharacterStatus::Idle);
    }
}

void fillCastleSide(BenchBattlefield& field, const CastleSave& save) {
    auto addUnit = [&field, &save](ePrefabs kind, const std::string& type) {
        // Only the templates are optional: without them the callers below still write decks and
        // levels.
        if (!save.benchTemplates) return;
        const std::string name = EnumName(kind);
        field.addTemplate(kind, name,
                          R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
                              R"(", "fields": {"_myKind": ")" + name + R"("}}], "children": )" + kBenchAreas +
                              "}");
    };
    // Minions get a template but no deck entry; their levels are set further down.
    for (ePrefabs kind : {ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBow, ePrefabs::MinionHumanBomb,
                          ePrefabs::MinionCatapult}) {
        addUnit(kind, "CONCharacter");
    }
    for (ePrefabs kind : save.towers) {
        addUnit(kind, "CONCharacter");
        TowerData tower(kind);
        tower._bOwned = true;
        tower._myLv = save.towerLevel;
        UserData::_myTowerData.Set(kind, tower);
        UserData::_myTowerDeckList.Add(kind);
    }
    for (ePrefabs kind : save.heroes) {
        addUnit(kind, "CONHero");
        HeroData hero(kind);
        hero._bOwned = true;
        hero._myLv = save.heroLevel;
        UserData::_myHeroData.Set(kind, hero);
        UserData::_myHeroDeckList.Add(kind);
    }
    // Zero keeps the gate level already there, while the minion levels below are written
    // unconditionally, zero included.
    if (save.gateLevel > 0) UserData::_GateLevel = save.gateLevel;
    UserData::_BowManData.lv = save.bowmanLevel;
    UserData::_FootManData.lv = save.footmanLevel;
    UserData::_BombManData.lv = save.bombmanLevel;
    UserData::_CatapultData.lv = save.catapultLevel;
    for (const char* line : {"bldg_barrack_01", "bldg_barrack_02", "bldg_barrack_03"}) {
        UserTownData::SetUpgradeCnt(line, 1);
    }
}
