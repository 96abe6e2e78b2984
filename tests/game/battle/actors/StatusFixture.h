#pragma once

#include <initializer_list>
#include <string>

#include "battle/actors/CONCharacter.h"
#include "battle/managers/MGStage.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/anim/SkeletonAnimation.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/ProbeCharacter.h"

// A battle with probe characters: melee probes for SlimeGreen, SlimeThief, MinionHumanSword and
// Paladin, a ranged one for MinionHumanBow; the battle started with the event log on.
class StatusFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        appendTablesFromText(kBaseRow);
        // Loading rows registers the templates again.
        DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/Game"));
        platform::registerAnimationTypes();
        probe::registerProbe();
        for (ePrefabs kind :
             {ePrefabs::SlimeGreen, ePrefabs::SlimeThief, ePrefabs::MinionHumanSword, ePrefabs::Paladin}) {
            addTemplate(kind, probe::probeJson(EnumName(kind), "ProbeMelee", kCharacterAreas));
        }
        addTemplate(ePrefabs::MinionHumanBow,
                    probe::probeJson("MinionHumanBow", "ProbeRanged", kCharacterAreas));
        addTemplate(ePrefabs::BaseTest1, probe::probeJson("BaseTest1", "ProbeMelee", kCharacterAreas));
        // A stun mark that never retires by itself.
        addTemplate(ePrefabs::Fx_Stun, entityJson("Fx_Stun"));
        startBattle(setup());
    }

    // The battle to start; a test fixture may change it.
    virtual BattleSetup setup() const { return {}; }

    // A plain entity standing as the castle at x.
    CONEntity& placeCastle(float x) {
        if (!Global::_prefabDic.contains(ePrefabs::BaseBlank))
            addTemplate(ePrefabs::BaseBlank, entityJson("BaseBlank"));
        CONEntity* castle = pool().createObj(ePrefabs::BaseBlank, {x, -1, 0});
        GameSceneClass::_gMGGame->_gStageManager->_baseEn[0] = castle;
        return *castle;
    }

    // A probe walks from its second frame: this parks new ones in None, standing still, with the
    // None routine running.
    void park(std::initializer_list<CONCharacter*> units) {
        step();
        for (CONCharacter* unit : units) unit->setStatus(eCharacterStatus::None);
        step();
        for (CONCharacter* unit : units) unit->setVelocity({0, 0, 0});
    }

    // Requests the status and lets the running routine hand over to the new one (one frame).
    void enter(CONCharacter& character, eCharacterStatus status) {
        character.setStatus(status);
        step();
    }

    static float x(const CONEntity& entity) { return entity.transform().position().x; }

    CONProbe* spawnProbe(ePrefabs kind, eTeam team, float x) {
        return dynamic_cast<CONProbe*>(spawn(kind, team, x));
    }

    static constexpr const char* kBaseRow = R"({
        "CB_BaseTest1": {"_gdeSchema": "CharacterBasic", "Index": 1000, "IndexName": "BaseTest1",
            "Type": "Base", "UnitType": "Ground", "AttackType": "Melee", "HP": 1000, "AttackDamage": 0,
            "Range": 0, "RangeEnd": 0, "AttackRange": 0, "MoveSpeed": 0, "AttackMaxCount": 1, "MagicDamage": 0, "Armor": 0, "MagicResist": 0,
            "CriticalRate": 0, "CriticalDamage": 0, "HPRegen": 0, "Reinforce1": "", "Reinforce2": ""},
        "CG_BaseTest1": {"_gdeSchema": "CharacterGrowth", "Index": 1000, "IndexName": "BaseTest1",
            "HPBarPos": 2}})";
};
