#pragma once

#include <climits>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/BattleTypes.h"
#include "battle/actors/CONCharacter.h"
#include "battle/actors/CONEntity.h"
#include "battle/managers/MGGame.h"
#include "battle/managers/MGPool.h"
#include "battle/managers/MGStage.h"
#include "battle/managers/MGTeam.h"
#include "battle/overlap/MGUCCollider2D.h"
#include "battle_ui/BattleUiTypes.h"
#include "battle_ui/UIRootGame.h"
#include "combatants/CombatantsTypes.h"
#include "core/CoreTypes.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/saved/PlayerPrefEx.h"
#include "core/saved/UserData.h"
#include "core/saved/UserStageData.h"
#include "core/sound/MGSound.h"
#include "core/tables/DBLoader.h"
#include "lobby/BattleHandOver.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/EventLog.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/RenderTypes.h"
#include "platform/tables/TableReader.h"
#include "platform/ui/InputState.h"
#include "platform/ui/UiTypes.h"
#include "tests/game/FixedSceneFlow.h"
#include "tests/game/core/saved/PlayerStateFixture.h"

// What a battle test starts from: the random seed and frame rate, and the saved state the battle
// reads.
struct BattleSetup {
    std::uint64_t seed = 3;
    int frameRate = 50;
    int waveIndex = 0;
    int gateLevel = 1;
    // Footman, bowman, bomb man and catapult alike.
    int minionLevel = 1;
    std::vector<ePrefabs> heroDeck;
    std::vector<ePrefabs> towerDeck;
    std::optional<StageData> selectedStage;
    const GDEChampWaveData* champion = nullptr;
    bool autoBattle = false;
    int playSpeedIdx = 0;
    // The battle hand-over after entering the lobby (a stage's when selectedStage is set).
    bool startWave = false;
};

// A headless engine at 50 frames a second (0.02 s a frame), the preference store in a fresh folder
// with the player-state tables plus lanes and a small roster of character rows, and the battlefield
// templates of assets/Prefabs/Game registered by kind, as the title screen registers them.
//
// Roster (CharacterBasic and CharacterGrowth rows; templates with addCharacter):
//   SlimeGreen  1100  Monster  Ground  Melee  HP 100, range 2..4, attack range 0.8
//   SlimeThief  1101  Monster  Fly     Melee  HP 60
//   SlimeBlue   1102  Monster  Ground  Melee  no CharacterGrowth row
//   MinionHumanSword 1300 Minion Ground Melee; MinionHumanBow 1301 Minion Ground Range
//   Paladin 1500 Hero Ground Melee; Archer 1504 Hero Ground Range
// Lanes (Layer rows): y -1, -1.5, -2 at depths 1, 2, 3.
class BattleFixture : public PlayerStateFixture {
protected:
    void SetUp() override {
        PlayerStateFixture::SetUp();
        platform::registerAnimationTypes();
        platform::RenderTypes::registerAll();
        platform::UiTypes::registerAll();
        BattleTypes::registerAll();
        CombatantsTypes::registerAll();
        BattleUiTypes::registerAll();
        // The battle screen's labels.
        CoreTypes::registerAll();
        platform::registerAudioTypes();
        platform::TypeRegistry::add<MGSound>();
        appendTablesFromText(kBattleTables);
        DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/Game"));
    }
    void TearDown() override {
        if (GameSceneClass::_gSceneFlow == &sceneFlow) GameSceneClass::_gSceneFlow = nullptr;
        PlayerStateFixture::TearDown();
    }

    // Writes the saved state of the setup through the saved-state classes, reseeds the engine,
    // switches the event log on (empty) and enters the lobby as the scene manager does.
    MGGame& startBattle(const BattleSetup& setup = {}) {
        engine.core().random().setSeed(setup.seed);
        engine.core().time().setTargetFrameRate(setup.frameRate);
        UserData::_myWaveData.idx = setup.waveIndex;
        PlayerPrefEx::setClass("_myWaveData", UserData::_myWaveData);
        UserData::_GateLevel = setup.gateLevel;
        PlayerPrefEx::setInt("_GateLevel", UserData::_GateLevel);
        for (ePrefabs minion : {ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBow,
                                ePrefabs::MinionHumanBomb, ePrefabs::MinionCatapult}) {
            UserData::SetMinionLevel(minion, setup.minionLevel);
        }
        UserData::_myHeroDeckList.Clear();
        for (ePrefabs hero : setup.heroDeck) UserData::_myHeroDeckList.Add(hero);
        PlayerPrefEx::setList("_myHeroDeckList", UserData::_myHeroDeckList);
        UserData::_myTowerDeckList.Clear();
        for (ePrefabs tower : setup.towerDeck) UserData::_myTowerDeckList.Add(tower);
        PlayerPrefEx::setList("_myTowerDeckList", UserData::_myTowerDeckList);
        UserStageData::_selectStage = setup.selectedStage;
        UserData::_selectChampData = setup.champion;
        UserData::_autoBattleOnOff = setup.autoBattle ? 1 : 0;
        PlayerPrefEx::setInt("_autoBattleOnOff", UserData::_autoBattleOnOff);
        UserData::_currentSpeedRateIdx = setup.playSpeedIdx;
        PlayerPrefEx::setInt("_currentSpeedRateIdx", UserData::_currentSpeedRateIdx);
        log().clear();
        log().setOn(true);
        MGGame& game = enterLobby();
        if (setup.startWave) startWave(game);
        return game;
    }

    // The lobby's battle hand-over, or a stage's when the setup selects one; the fixture's scene
    // manager stands in for the real one unless the test installed its own.
    void startWave(MGGame&) {
        BattleHandOver::Args args;
        if (UserStageData::_selectStage) {
            args.mode = BattleHandOver::Mode::Stage;
            args.stage = UserStageData::_selectStage;
        }
        handOver(args);
    }
    void handOver(const BattleHandOver::Args& args) {
        if (!GameSceneClass::_gSceneFlow) GameSceneClass::_gSceneFlow = &sceneFlow;
        ASSERT_TRUE(BattleHandOver::start(args));
    }

    // The pool and then the game root, from their templates, as entering the lobby makes them.
    MGGame& enterLobby() {
        Global::_prefabDic.at(ePrefabs::PoolManager)->instantiate(engine.core());
        platform::GameObject& root = Global::_prefabDic.at(ePrefabs::GameManager)->instantiate(engine.core());
        return *root.GetComponent<MGGame>();
    }

    MGTeam& teams() const { return *GameSceneClass::_gMGGame->_gTeamManager; }
    MGPool& pool() const { return *GameSceneClass::_gMGPool; }
    MGUCCollider2D& areas() const { return *GameSceneClass::_gColManager; }

    // A unit spawned for the team as the spawners do, then moved to x on its lane.
    CONEntity* spawn(ePrefabs kind, eTeam team, float x) {
        CONEntity* actor = teams().createTeamCharacter(kind, team);
        if (!actor) return nullptr;
        const platform::Vector3 at = actor->transform().position();
        actor->setPosition(x, at.y, at.z);
        return actor;
    }
    CONCharacter* spawnCharacter(ePrefabs kind, eTeam team, float x) {
        return dynamic_cast<CONCharacter*>(spawn(kind, team, x));
    }

    void step(int frames = 1) { engine.step(frames); }
    void stepSeconds(double seconds) { engine.stepSeconds(seconds); }
    // Steps frames until the predicate holds; after maxSeconds of frames it fails the test with the
    // log's last 30 lines and returns false.
    bool runUntil(const std::function<bool()>& predicate, double maxSeconds) {
        const double end = engine.core().time().unscaledTime() + maxSeconds;
        while (!predicate()) {
            if (engine.core().time().unscaledTime() + 1e-9 >= end) {
                ADD_FAILURE() << "not reached within " << maxSeconds << " s; the log ends:\n"
                              << log().tail(30);
                return false;
            }
            engine.step();
        }
        return true;
    }
    platform::EventLog& log() const { return engine.core().service<platform::EventLog>(); }
    // The lines of one event-log channel, without their frame numbers.
    std::vector<std::string> channel(const std::string& name) const {
        std::vector<std::string> found;
        const std::string tag = " " + name + " ";
        for (const std::string& line : log().lines()) {
            const auto at = line.find(tag);
            if (at != std::string::npos) found.push_back(line.substr(at + tag.size()));
        }
        return found;
    }
    // How many lines of the channel contain the text.
    int count(const std::string& name, const std::string& text) const {
        int n = 0;
        for (const std::string& line : channel(name)) n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    std::uint64_t logHash() const { return log().hash(); }

    // Registers a template compiled from text under a kind, for kinds whose content does not exist
    // or is replaced by the test's. When it differs from the kind's template so far, the instances
    // the pool made from that one (ahead, at its creation) give way: the kind's list starts again
    // empty. The same template again keeps them, so that a freed one is reused.
    void addTemplate(ePrefabs kind, const std::string& json) {
        auto made =
            engine.core().resources().compileTemplate(platform::Json::parse(json), "test", "Test/Template");
        std::shared_ptr<const platform::Template>& registered = Global::_prefabDic[kind];
        const bool changed = !registered || registered->resolved() != made->resolved();
        registered = std::move(made);
        MGPool* pool = GameSceneClass::_gMGPool.get();
        if (!changed || !pool) return;
        if (auto listed = pool->_poolListDic.find(kind); listed != pool->_poolListDic.end())
            listed->second.clear();
    }

    // A character template of the kind: an attack area (off, 1 x 1 at (0.5, 0.5)) and a BeHit area
    // (0.8 x 1 at (0, 0.5)), carried by the component type given.
    void addCharacter(ePrefabs kind, const std::string& type = "CONCharacter") {
        const std::string name = EnumName(kind);
        addTemplate(kind, R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
                              R"(", "fields": {"_myKind": ")" + name + R"("}}], "children": )" +
                              kCharacterAreas + "}");
    }

    // A plain entity template of the kind, optionally with children.
    static std::string entityJson(const std::string& kindName, const std::string& children = "[]") {
        return R"({"name": ")" + kindName +
               R"(", "components": [{"type": "CONEntity", "fields": {"_myKind": ")" + kindName +
               R"("}}], "children": )" + children + "}";
    }

    // Adds the rows of one more resource given as text to the loaded tables.
    static void appendTablesFromText(const std::string& text) {
        platform::TableReader reader(std::filesystem::path("unused"));
        reader.LoadText("test_data", text);
        DBLoader::Load(reader);
    }

    // Input events applied at the start of the next frames, one list per frame.
    void scriptInput(std::deque<std::function<void(platform::InputState&)>> frames) {
        script_ = std::move(frames);
        inputHook_ = engine.core().hooks().add(
            platform::FramePhase::Input,
            [this] {
                if (script_.empty()) return;
                script_.front()(engine.core().service<platform::InputState>());
                script_.pop_front();
            },
            INT_MIN + 1);
    }

    platform::HeadlessEngine engine{.seed = 3, .frameRate = 50};
    FixedSceneFlow sceneFlow;

    static constexpr const char* kCharacterAreas = R"([
        {"name": "AttackCollider", "active": false, "components": [{"type": "UCCollider2D",
            "fields": {"_colName": "AttackCollider", "_colPos": [0.5, 0.5], "_colSize": [1, 1]}}]},
        {"name": "BeHitCollider", "components": [{"type": "UCCollider2D",
            "fields": {"_colName": "BeHitCollider", "_colPos": [0, 0.5], "_colSize": [0.8, 1]}}]}])";

    static constexpr const char* kBattleTables = R"({
        "Lane0": {"_gdeSchema": "Layer", "layerIndex": 0, "yAxis": -1, "zAxis": 1},
        "Lane1": {"_gdeSchema": "Layer", "layerIndex": 1, "yAxis": -1.5, "zAxis": 2},
        "Lane2": {"_gdeSchema": "Layer", "layerIndex": 2, "yAxis": -2, "zAxis": 3},
        "CB_SlimeGreen": {"_gdeSchema": "CharacterBasic", "Index": 1100, "IndexName": "SlimeGreen",
            "Type": "Monster", "UnitType": "Ground", "AttackType": "Melee", "HP": 100, "AttackDamage": 10,
            "Range": 2, "RangeEnd": 4, "AttackRange": 0.8, "MoveSpeed": 1.5, "AttackMaxCount": 1},
        "CB_SlimeThief": {"_gdeSchema": "CharacterBasic", "Index": 1101, "IndexName": "SlimeThief",
            "Type": "Monster", "UnitType": "Fly", "AttackType": "Melee", "HP": 60, "AttackDamage": 6,
            "Range": 2, "RangeEnd": 4, "AttackRange": 0.6, "MoveSpeed": 2, "AttackMaxCount": 1},
        "CB_SlimeBlue": {"_gdeSchema": "CharacterBasic", "Index": 1102, "IndexName": "SlimeBlue",
            "Type": "Monster", "UnitType": "Ground", "AttackType": "Melee", "HP": 80, "AttackDamage": 8,
            "Range": 2, "RangeEnd": 4, "AttackRange": 0.8, "MoveSpeed": 1.5, "AttackMaxCount": 1},
        "CB_Sword": {"_gdeSchema": "CharacterBasic", "Index": 1300, "IndexName": "MinionHumanSword",
            "Type": "Minion", "UnitType": "Ground", "AttackType": "Melee", "HP": 120, "AttackDamage": 12,
            "Range": 3, "RangeEnd": 5, "AttackRange": 1, "MoveSpeed": 1.2, "AttackMaxCount": 1},
        "CB_Bow": {"_gdeSchema": "CharacterBasic", "Index": 1301, "IndexName": "MinionHumanBow",
            "Type": "Minion", "UnitType": "Ground", "AttackType": "Range", "HP": 50, "AttackDamage": 7,
            "Range": 8, "RangeEnd": 10, "AttackRange": 8, "MoveSpeed": 0, "AttackMaxCount": 1},
        "CB_Paladin": {"_gdeSchema": "CharacterBasic", "Index": 1500, "IndexName": "Paladin",
            "Type": "Hero", "UnitType": "Ground", "AttackType": "Melee", "HP": 300, "AttackDamage": 30,
            "MagicDamage": 5, "Range": 3, "RangeEnd": 6, "AttackRange": 1.2, "MoveSpeed": 2, "AttackMaxCount": 2},
        "CB_Archer": {"_gdeSchema": "CharacterBasic", "Index": 1504, "IndexName": "Archer",
            "Type": "Hero", "UnitType": "Ground", "AttackType": "Range", "HP": 200, "AttackDamage": 25,
            "Range": 7, "RangeEnd": 9, "AttackRange": 7, "MoveSpeed": 2, "AttackMaxCount": 1},
        "CG_SlimeGreen": {"_gdeSchema": "CharacterGrowth", "Index": 1100, "IndexName": "SlimeGreen",
            "HPBarPos": 1.2, "SummonCool": 0, "PerHP": 10},
        "CG_SlimeThief": {"_gdeSchema": "CharacterGrowth", "Index": 1101, "IndexName": "SlimeThief",
            "HPBarPos": 1.1},
        "CG_Sword": {"_gdeSchema": "CharacterGrowth", "Index": 1300, "IndexName": "MinionHumanSword",
            "HPBarPos": 1.5},
        "CG_Bow": {"_gdeSchema": "CharacterGrowth", "Index": 1301, "IndexName": "MinionHumanBow",
            "HPBarPos": 1.5},
        "CG_Paladin": {"_gdeSchema": "CharacterGrowth", "Index": 1500, "IndexName": "Paladin",
            "HPBarPos": 1.8, "SummonCool": 12.5, "PerHP": 30},
        "CG_Archer": {"_gdeSchema": "CharacterGrowth", "Index": 1504, "IndexName": "Archer",
            "HPBarPos": 1.7, "SummonCool": 10}
    })";

private:
    std::deque<std::function<void(platform::InputState&)>> script_;
    platform::HookToken inputHook_;
};
