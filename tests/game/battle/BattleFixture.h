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
#include "core/tables/GDEChampWaveData.h"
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
    void SetUp() override;
    void TearDown() override;

    // Writes the saved state of the setup through the saved-state classes, reseeds the engine,
    // switches the event log on (empty) and enters the lobby as the scene manager does.
    MGGame& startBattle(const BattleSetup& setup = {});

    // The lobby's battle hand-over, or a stage's when the setup selects one; the fixture's scene
    // manager stands in for the real one unless the test installed its own.
    void startWave(MGGame& game);
    void handOver(const BattleHandOver::Args& args);

    // The pool and then the game root, from their templates, as entering the lobby makes them.
    MGGame& enterLobby();

    MGTeam& teams() const { return *GameSceneClass::_gMGGame->_gTeamManager; }
    MGPool& pool() const { return *GameSceneClass::_gMGPool; }
    MGUCCollider2D& areas() const { return *GameSceneClass::_gColManager; }

    // A unit spawned for the team as the spawners do, then moved to x on its lane.
    CONEntity* spawn(ePrefabs kind, eTeam team, float x);
    CONCharacter* spawnCharacter(ePrefabs kind, eTeam team, float x) {
        return dynamic_cast<CONCharacter*>(spawn(kind, team, x));
    }

    void step(int frames = 1) { engine.step(frames); }
    void stepSeconds(double seconds) { engine.stepSeconds(seconds); }
    // Steps frames until the predicate holds; after maxSeconds of frames it fails the test with the
    // log's last 30 lines and returns false.
    bool runUntil(const std::function<bool()>& predicate, double maxSeconds);
    platform::EventLog& log() const { return engine.core().service<platform::EventLog>(); }
    // The lines of one event-log channel, without their frame numbers.
    std::vector<std::string> channel(const std::string& name) const;
    // How many lines of the channel contain the text.
    int count(const std::string& name, const std::string& text) const;
    std::uint64_t logHash() const { return log().hash(); }

    // Registers a template compiled from text under a kind, for kinds whose content does not exist
    // or is replaced by the test's. When it differs from the kind's template so far, the instances
    // the pool made from that one (ahead, at its creation) give way: the kind's list starts again
    // empty. The same template again keeps them, so that a freed one is reused.
    void addTemplate(ePrefabs kind, const std::string& json);

    // A character template of the kind: an attack area (off, 1 x 1 at (0.5, 0.5)) and a BeHit area
    // (0.8 x 1 at (0, 0.5)), carried by the component type given.
    void addCharacter(ePrefabs kind, const std::string& type = "CONCharacter");

    // A plain entity template of the kind, optionally with children.
    static std::string entityJson(const std::string& kindName, const std::string& children = "[]");

    // Adds the rows of one more resource given as text to the loaded tables.
    static void appendTablesFromText(const std::string& text);

    // Input events applied at the start of the next frames, one list per frame.
    void scriptInput(std::deque<std::function<void(platform::InputState&)>> frames);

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
