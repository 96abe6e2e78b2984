#pragma once

#include <string>

#include "battle/managers/GamePlayData.h"
#include "battle_ui/UIHeroBtnBattle.h"
#include "battle_ui/UIRootGame.h"
#include "combatants/CONHero.h"
#include "combatants/CONSkill.h"
#include "combatants/CombatantsTypes.h"
#include "combatants/MGHero.h"
#include "core/registry/Environments.h"
#include "core/saved/HeroData.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/game/battle/BattleFixture.h"

// A skill kind for tests: its strike logs and reports the skill done at once, as the one-step
// kinds do.
class TestSkill : public CONSkill {
public:
    static void describe(platform::TypeBuilder<TestSkill>& t) {
        t.base<CONSkill>().routine("skill00", &TestSkill::skill00);
    }
    void activeSkill(int idx, bool) override { StartCoroutine(skillRoutineName(idx)); }

    int _strikes = 0;

protected:
    platform::Routine skill00() {
        ++_strikes;
        platform::EventLog::record("strike", "{}", _strikes);
        skillDone();
        co_return;
    }
};

// The battle fixture with two owned heroes, Paladin (1500, summon cool 12.5) and Archer (1504,
// summon cool 10), both carried by CONHero with a TestSkill on the child "Skill", Skill rows for
// both (Paladin: cool time 8, cost 3, damage 150; Archer: 5, 2, 120) and the character rows by kind
// as the boot files them.
class HeroFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        CombatantsTypes::registerAll();
        platform::TypeRegistry::add<TestSkill>();
        appendTablesFromText(kSkillRows);
        for (const GDECharacterGrowthData& row : DBLoader::characterGrowthDts()) {
            if (auto kind = EnumFromName<ePrefabs>(row.IndexName()))
                Global::_charGrowthDtDic.try_emplace(*kind, &row);
        }
        for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Archer}) addHero(kind);
        UserData::_myHeroData.Clear();
        for (ePrefabs kind : {ePrefabs::Paladin, ePrefabs::Archer}) {
            HeroData hero(kind);
            hero._bOwned = true;
            hero._myLv = 3;
            UserData::_myHeroData.Add(kind, hero);
        }
        Environments::_WP_RATE_TIME = 0.5f;
        Environments::_maxWP = 10;
    }

    // A hero template: CONHero on the root, a TestSkill on the child "Skill" (or on the root).
    void addHero(ePrefabs kind, const std::string& heroType = "CONHero", bool skillOnChild = true) {
        const std::string name = EnumName(kind);
        const std::string skill = R"({"type": "TestSkill", "fields": {"_atkTwoCount": 3}})";
        std::string areas = kCharacterAreas;
        if (skillOnChild) {
            areas.insert(areas.rfind(']'), R"(, {"name": "Skill", "components": [)" + skill + "]}");
        }
        addTemplate(kind, R"({"name": ")" + name + R"(", "components": [{"type": ")" + heroType +
                              R"(", "fields": {"_myKind": ")" + name + R"("}})" +
                              (skillOnChild ? "" : ", " + skill) + R"(], "children": )" + areas + "}");
    }

    MGHero& heroes() const { return *GameSceneClass::_gMGGame->_gHeroManager; }

    static constexpr const char* kSkillRows = R"({
        "SK_Paladin": {"_gdeSchema": "Skill", "IndexName": "Paladin", "CoolTime": 8, "Cost": 3, "Damage": 150},
        "SK_Archer": {"_gdeSchema": "Skill", "IndexName": "Archer", "CoolTime": 5, "Cost": 2, "Damage": 120}
    })";
};
