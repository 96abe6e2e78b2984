#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/managers/GamePlayData.h"
#include "battle/managers/MGStage.h"
#include "boot/GameTypes.h"
#include "combatants/MGBossWave.h"
#include "combatants/champions/CONChamp.h"
#include "combatants/champions/CONChampSkill.h"
#include "combatants/champions/MGChamp.h"
#include "combatants/champions/MGChampAi.h"
#include "core/registry/Environments.h"
#include "core/tables/GDEChampWaveData.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/runtime/PlatformRuntime.h"
#include "tests/game/LogCapture.h"
#include "tests/game/battle/BattleFixture.h"

// The battle fixture with the champion kinds SlimeBlood (melee, HP 1000, attack 50) and
// SkeletonSniperDark (ranged), each carried by its champion class with a CONSkillCommonChamp on the
// child "ChampSkill" (skill range 14, one hit) and the skeleton "TestChamp"; a castle (BaseTest1,
// HP 5000) at x 1; and champion rows read from text. The champions stand where they spawn (move
// speed 0, detect range 2): the castle is within their skill range there, not within their reach. The first
// row, "Fight", is the default: champion SlimeBlood, HP 1000, attack 50, escorts [SlimeGreen x 3, SlimeGreen
// x 1] every 2 s, power attack every 3 attacks at 200 %, no other skill armable.
class ChampFixture : public BattleFixture {
protected:
    void SetUp() override;

    // A champion template: the kind's class on the root, an attack area for a melee kind (which its
    // attack range widens), a BeHit area, the skeleton and the skill child.
    void addChamp(ePrefabs kind, const std::string& type, bool melee);

    static const GDEChampWaveData* row(const std::string& key);

    // The battle with the champion row, the castle standing at x 0, and the champion hand-over.
    void startFight(const std::string& key = "Fight");

    CONCharacter& placeCastle(float x);

    MGStage& stage() const { return *GameSceneClass::_gMGGame->_gStageManager; }
    MGChamp& champs() const { return *GameSceneClass::_gMGGame->_gChampManager; }
    MGBossWave& wave() const { return *GameSceneClass::_gMGGame->_gBossWaveManager; }
    MGChampAi& ai() const { return *GameSceneClass::_gMGChampAi; }
    CONChamp* champion() const { return wave()._champEn.get(); }
    CONChampSkill& skill() const { return *champion()->_myChampSkill; }

    int count(const std::string& text) const {
        int n = 0;
        for (const std::string& line : log().lines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
    // The log lines from `from` on that hold the text, each without its frame number.
    std::vector<std::string> linesWith(const std::string& text, std::size_t from = 0) const {
        std::vector<std::string> found;
        const auto& lines = log().lines();
        for (std::size_t i = from; i < lines.size(); ++i) {
            if (lines[i].find(text) == std::string::npos) continue;
            found.push_back(lines[i].substr(lines[i].find(' ') + 1));
        }
        return found;
    }
    long frame() const { return static_cast<long>(engine.core().time().frameCount()); }
    int team2Count(ePrefabs kind) const {
        int n = 0;
        for (const auto& member : teams()._charListTeamArray[1])
            if (member && member->_myKind == kind) ++n;
        return n;
    }

    CONCharacter* castle = nullptr;

    // Skill statuses as the Part's templates have them: SkillReady 0.6 s, each skill 1 s with its
    // shot at 0.4 s, SkillOut 0.2 s.
    static constexpr const char* kSkeleton = R"({"animations": {
        "Idle": {"duration": 1}, "Move": {"duration": 1}, "Delay": {"duration": 1},
        "DelayAfter": {"duration": 1}, "Stun": {"duration": 1}, "Damage": {"duration": 0.5},
        "Attack": {"duration": 0.4, "events": [{"name": "Attack_Start", "time": 0.1},
            {"name": "Attack_Shoot", "time": 0.15}, {"name": "Attack_End", "time": 0.2},
            {"name": "AniEnd_Attack", "time": 0.4}]},
        "SkillReady": {"duration": 0.6, "events": [{"name": "AniEnd_SkillReady", "time": 0.6}]},
        "Skill": {"duration": 1, "events": [{"name": "Skill_Shoot", "time": 0.4}, {"name": "AniEnd_Skill", "time": 1}]},
        "Invincible": {"duration": 1, "events": [{"name": "Skill_Shoot", "time": 0.4}, {"name": "AniEnd_Skill", "time": 1}]},
        "Summon": {"duration": 1, "events": [{"name": "Skill_Shoot", "time": 0.4}, {"name": "AniEnd_Skill", "time": 1}]},
        "Cure": {"duration": 1, "events": [{"name": "Skill_Shoot", "time": 0.4}, {"name": "AniEnd_Skill", "time": 1}]},
        "SkillOut": {"duration": 0.2}, "Death": {"duration": 0.5}}})";

    static constexpr const char* kChampRows = R"({
        "CB_SlimeBlood": {"_gdeSchema": "CharacterBasic", "Index": 1148, "IndexName": "SlimeBlood",
            "Type": "Champ", "UnitType": "Ground", "AttackType": "Melee", "HP": 800, "AttackDamage": 40,
            "Range": 2, "RangeEnd": 2, "AttackRange": 1.8, "MoveSpeed": 0, "AttackMaxCount": 1,
            "AttackDelay": 0.2, "AttackAfterDelay": 0.2},
        "CB_Sniper": {"_gdeSchema": "CharacterBasic", "Index": 1149, "IndexName": "SkeletonSniperDark",
            "Type": "Champ", "UnitType": "Ground", "AttackType": "Range", "HP": 800, "AttackDamage": 40,
            "Range": 7, "RangeEnd": 7, "AttackRange": 7, "MoveSpeed": 0, "AttackMaxCount": 1,
            "AttackDelay": 0.2, "AttackAfterDelay": 0.2},
        "CB_Castle": {"_gdeSchema": "CharacterBasic", "Index": 1000, "IndexName": "BaseTest1",
            "Type": "Base", "UnitType": "Ground", "AttackType": "Melee", "HP": 5000},
        "CG_SlimeBlood": {"_gdeSchema": "CharacterGrowth", "Index": 1148, "IndexName": "SlimeBlood", "HPBarPos": 2},
        "CG_Sniper": {"_gdeSchema": "CharacterGrowth", "Index": 1149, "IndexName": "SkeletonSniperDark",
            "HPBarPos": 2},
        "Fight": {"_gdeSchema": "ChampWave", "Index": 901, "StageIndex": 9, "MonLv": 2, "EnhanceLv": 0,
            "ChampHp": 1000, "ChampAtk": 50, "GroupTerm": 2, "Difficulty": "NORMAL", "ChampName": "SlimeBlood",
            "ChampSkDt1": [3, 200, 0], "ChampSkDt2": [0, 0, 0], "ChampSkDt3": [99, 0, 0], "ChampSkDt4": [0, 0, 0],
            "MonNums": [4, 2], "MonNames": ["SlimeGreen", "SlimeGreen"]},
        "Groups": {"_gdeSchema": "ChampWave", "Index": 902, "ChampHp": 1000, "ChampAtk": 50, "GroupTerm": 2,
            "ChampName": "SlimeBlood", "ChampSkDt1": [99, 200, 0], "ChampSkDt3": [99, 0, 0],
            "MonNums": [1, 4], "MonNames": ["SlimeGreen", "SlimeGreen"]},
        "Sniper": {"_gdeSchema": "ChampWave", "Index": 903, "ChampHp": 1000, "ChampAtk": 50, "GroupTerm": 2,
            "ChampName": "SkeletonSniperDark", "ChampSkDt1": [3, 200, 0], "ChampSkDt3": [99, 0, 0],
            "MonNums": [2], "MonNames": ["SlimeGreen"]},
        "NoKind": {"_gdeSchema": "ChampWave", "Index": 904, "ChampHp": 1000, "GroupTerm": 1,
            "ChampName": "NoSuchChamp", "MonNums": [3], "MonNames": ["SlimeGreen"]},
        "NoTemplate": {"_gdeSchema": "ChampWave", "Index": 905, "ChampHp": 1000, "GroupTerm": 1,
            "ChampName": "GolemBlood", "MonNums": [3], "MonNames": ["SlimeGreen"]},
        "NoGroups": {"_gdeSchema": "ChampWave", "Index": 906, "ChampHp": 1000, "GroupTerm": 1,
            "ChampName": "SlimeBlood", "ChampSkDt1": [99, 0, 0], "ChampSkDt3": [99, 0, 0]},
        "ShortNums": {"_gdeSchema": "ChampWave", "Index": 907, "ChampHp": 1000, "GroupTerm": 1,
            "ChampName": "SlimeBlood", "ChampSkDt1": [99, 0, 0], "ChampSkDt3": [99, 0, 0],
            "MonNums": [3], "MonNames": ["SlimeGreen", "SlimeGreen"]},
        "BadEscort": {"_gdeSchema": "ChampWave", "Index": 908, "ChampHp": 1000, "GroupTerm": 1,
            "ChampName": "SlimeBlood", "ChampSkDt1": [99, 0, 0], "ChampSkDt3": [99, 0, 0],
            "MonNums": [3, 3], "MonNames": ["NoSuchSlime", "SlimeGreen"]}
    })";
};
