#pragma once

#include <string>
#include <vector>

#include "tests/game/combatants/champions/ChampFixture.h"

// The champion fixture with the rows of the arming rule and the champion fight started from a row.
class ChampSkillTest : public ChampFixture {
protected:
    // Rows for the arming rule: only the skills named can arm.
    static constexpr const char* kArmRows = R"({
    "PowerOnly": {"_gdeSchema": "ChampWave", "Index": 911, "ChampHp": 1000, "ChampAtk": 50, "GroupTerm": 99,
        "ChampName": "SlimeBlood", "ChampSkDt1": [3, 200, 0], "ChampSkDt2": [0, 0, 0], "ChampSkDt3": [99, 0, 0],
        "ChampSkDt4": [0, 0, 0], "MonNums": [1], "MonNames": ["SlimeGreen"]},
    "Example": {"_gdeSchema": "ChampWave", "Index": 912, "ChampHp": 1000, "ChampAtk": 50, "GroupTerm": 99,
        "ChampName": "SlimeBlood", "ChampSkDt1": [99, 200, 0], "ChampSkDt2": [30, 29, 1], "ChampSkDt3": [99, 0, 0],
        "ChampSkDt4": [50, 99, 2], "MonNums": [1], "MonNames": ["SlimeGreen"]},
    "SureInvincible": {"_gdeSchema": "ChampWave", "Index": 913, "ChampHp": 1000, "ChampAtk": 50,
        "GroupTerm": 99, "ChampName": "SlimeBlood", "ChampSkDt1": [99, 200, 0], "ChampSkDt2": [30, 99, 1],
        "ChampSkDt3": [99, 0, 0], "ChampSkDt4": [0, 0, 0], "MonNums": [1], "MonNames": ["SlimeGreen"]},
    "EveryAttack": {"_gdeSchema": "ChampWave", "Index": 914, "ChampHp": 1000, "ChampAtk": 50, "GroupTerm": 99,
        "ChampName": "SlimeBlood", "ChampSkDt1": [1, 200, 0], "ChampSkDt2": [100, 99, 1], "ChampSkDt3": [1, 1, 0],
        "ChampSkDt4": [0, 0, 0], "MonNums": [1], "MonNames": ["SlimeGreen"]}
})";

    void SetUp() override {
        ChampFixture::SetUp();
        appendTablesFromText(kArmRows);
    }

    // The fight of the row with its champion spawned, registered and past its first frame.
    CONChamp& fight(const std::string& key = "Fight") {
        startFight(key);
        step(2);
        return *champion();
    }
    // A fresh start of the arming: counters, arms and the armed skill as after registration.
    void rearm(float hp) {
        CONChamp& champ = *champion();
        champ._powerAtkCnt = champ._summonAtkCnt = champ._invinAtkCnt = champ._cureAtkCnt = 0;
        skill().SetSkillData();
        skill()._bSkillOn = false;
        champ._myCurHP = hp;
    }
    void attacks(int n) {
        for (int i = 0; i < n; ++i) champion()->afterAttack();
    }
    // Arms the type, fills the enemy WP and orders the cast as the AI does.
    void cast(eChampSkillType type) {
        skill().setSkillType(type);
        skill()._bSkillOn = true;
        GamePlayData::_wpDic[eTeam::Team2] = 10;
        ASSERT_TRUE(champion()->ableToUseSkill());
        champs().pushedChamp(champion()->_myKind, eTeam::Team2);
    }
    std::vector<CONEntity*> activeOf(ePrefabs kind) const {
        std::vector<CONEntity*> found;
        for (const auto& entity : pool()._poolListDic.at(kind))
            if (entity && entity->isActive()) found.push_back(entity.get());
        return found;
    }
    // A minion of the player's side standing on the castle's ground line at x.
    CONCharacter* minionAt(float x) {
        CONCharacter* minion = spawnCharacter(ePrefabs::MinionHumanSword, eTeam::Team1, x);
        minion->setPosition(x, -1, minion->transform().position().z);
        return minion;
    }
};
