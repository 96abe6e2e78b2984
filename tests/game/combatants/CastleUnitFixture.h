#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>

#include "battle/actors/CONCharacter.h"
#include "battle/managers/MGStage.h"
#include "core/CoreTypes.h"
#include "core/registry/Environments.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/audio/AudioTypes.h"
#include "platform/engine/Transform.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/ProbeCharacter.h"

// The battle fixture with the castle side's unit classes on test templates: each kind's template
// carries the class given, the fixture's attack and BeHit areas, a shoot point "ShootPosAtk" at
// (0.5, 1) and a probe skeleton (melee or ranged; the ranged one has the skins "default" and
// "Level3"). Rows: the minion kinds, goblin kinds standing in for the goblin and spear minions
// (Type Minion), a flying BatHorned, and the towers used here (HP 1000, attack 20, most hits 2, a reach of 1
// so that they find no target of their own). Monsters of the fixture (SlimeGreen) are probes. The battle
// starts with the event log on.
class CastleUnitFixture : public BattleFixture {
protected:
    struct Unit {
        ePrefabs kind;
        const char* type;
        bool ranged;
    };

    void SetUp() override {
        BattleFixture::SetUp();
        platform::registerAudioTypes();
        CoreTypes::registerAll();
        platform::registerAnimationTypes();
        probe::registerProbe();
        platform::SkeletonLibrary::add(platform::SkeletonData::fromJson(
            platform::Json::parse(withSkins(probe::kRangedSkeleton)), "TestRangedUnit"));
        appendTablesFromText(rows());
        DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/Game"));
        for (const Unit& unit : kUnits) addUnit(unit.kind, unit.type, unit.ranged);
        addTemplate(ePrefabs::SlimeGreen, probe::probeJson("SlimeGreen", "ProbeMelee", kCharacterAreas));
        addTemplate(ePrefabs::BatHorned, probe::probeJson("BatHorned", "ProbeMelee", kCharacterAreas));
    }

    // A template of the kind carrying the class.
    void addUnit(ePrefabs kind, const std::string& type, bool ranged) {
        const std::string name = EnumName(kind);
        std::string children = kCharacterAreas;
        children.insert(children.rfind(']'),
                        R"(, {"name": "ShootPosAtk", "transform": {"position": [0.5, 1, 0]}},
            {"name": "SpriteObject", "components": [{"type": "SkeletonAnimation", "fields": {"skeleton": ")" +
                            std::string(ranged ? "TestRangedUnit" : "ProbeMelee") +
                            R"(", "animationName": "Idle", "loop": true}}]})");
        addTemplate(kind, R"({"name": ")" + name + R"(", "components": [{"type": ")" + type +
                              R"(", "fields": {"_myKind": ")" + name + R"("}}], "children": )" + children +
                              "}");
    }

    // A battle without bowmen on the wall, whose arrows would strike the tests' monsters.
    MGGame& begin() {
        BattleSetup setup;
        setup.minionLevel = 0;
        return startBattle(setup);
    }

    template <class T = CONCharacter>
    T* spawnUnit(ePrefabs kind, eTeam team, float x, float y = -1) {
        CONEntity* made = spawn(kind, team, x);
        if (!made) return nullptr;
        made->setPosition(x, y, made->transform().position().z);
        return dynamic_cast<T*>(made);
    }

    // The diagnostics logged while it lives.
    struct CapturedLog {
        CapturedLog() : ring(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
            spdlog::default_logger()->sinks().push_back(ring);
        }
        ~CapturedLog() { spdlog::default_logger()->sinks().pop_back(); }
        int count(const std::string& text) const {
            int n = 0;
            for (const std::string& line : ring->last_formatted())
                n += line.find(text) != std::string::npos ? 1 : 0;
            return n;
        }
        std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> ring;
    };

    static constexpr Unit kUnits[] = {
        {ePrefabs::MinionHumanSword, "CONMinionHumanSword", false},
        {ePrefabs::GoblinSpear, "CONMinionHumanSpear", false},
        {ePrefabs::GoblinAxe, "CONMinionGoblinAxe", false},
        {ePrefabs::GoblinHammer, "CONMinionGoblinClub", false},
        {ePrefabs::MinionHumanBow, "CONMinionHumanBow", true},
        {ePrefabs::MinionHumanBomb, "CONMinionHumanBomb", true},
        {ePrefabs::MinionCatapult, "CONMinionCatapuIt", true},
        {ePrefabs::GoblinBomb, "CONMinionGoblinBomb", true},
        {ePrefabs::RedCannon1, "CONRedCannon", true},
        {ePrefabs::RedCannon2, "CONRedCannon", true},
        {ePrefabs::RedCannon3, "CONRedCannon", true},
        {ePrefabs::RedMeteor1, "CONRedMeteor", true},
        {ePrefabs::BlueFrost1, "CONBlueFrost", true},
        {ePrefabs::BlueBalista1, "CONBlueBalista", true},
        {ePrefabs::BlueBalista2, "CONBlueBalista", true},
        {ePrefabs::BlueBalista3, "CONBlueBalista", true},
        {ePrefabs::YellowStorm1, "CONYellowStorm", true},
        {ePrefabs::YellowLightning1, "CONYellowLightning", true},
        {ePrefabs::GreenWind1, "CONGreenWind", true},
        {ePrefabs::GreenWind2, "CONGreenWind", true},
        {ePrefabs::GreenWind3, "CONGreenWind", true},
        {ePrefabs::PurplePoison1, "CONPurplePoison", true},
        {ePrefabs::PurpleGuard1, "CONPurpleGuard", true},
    };

private:
    static std::string withSkins(std::string skeleton) {
        return R"({"skins": ["default", "Level3"], )" + skeleton.substr(1);
    }

    static std::string row(const std::string& name, const std::string& type, const std::string& unitType,
                           const std::string& attackType, float moveSpeed, float range) {
        const std::string kind = std::to_string(static_cast<int>(*EnumFromName<ePrefabs>(name)));
        return "\"CB_" + name + R"(": {"_gdeSchema": "CharacterBasic", "Index": )" + kind +
               R"(, "IndexName": ")" + name + R"(", "Type": ")" + type + R"(", "UnitType": ")" + unitType +
               R"(", "AttackType": ")" + attackType + R"(", "HP": 1000, "AttackDamage": 20, "Range": )" +
               std::to_string(range) + R"(, "RangeEnd": )" + std::to_string(range + 2) +
               R"(, "AttackRange": )" + std::to_string(range) + R"(, "MoveSpeed": )" +
               std::to_string(moveSpeed) +
               R"(, "AttackMaxCount": 2, "Reinforce1": "None", "Reinforce2": "None"},
               "CG_)" +
               name + R"(": {"_gdeSchema": "CharacterGrowth", "Index": )" + kind + R"(, "IndexName": ")" +
               name + R"(", "HPBarPos": 1.5},)";
    }

    static std::string rows() {
        std::string text = "{";
        for (const char* name : {"GoblinSpear", "GoblinAxe", "GoblinHammer"})
            text += row(name, "Minion", "Ground", "Melee", 1.2f, 1);
        for (const char* name : {"MinionHumanBomb", "MinionCatapult", "GoblinBomb"})
            text += row(name, "Minion", "Ground", "Range", 1.5f, 8);
        text += row("BatHorned", "Monster", "Fly", "Melee", 1.5f, 1);
        for (const Unit& unit : kUnits) {
            const std::string name = EnumName(unit.kind);
            if (static_cast<int>(unit.kind) >= 1302 && static_cast<int>(unit.kind) <= 1331)
                text += row(name, "Tower", "Ground", "Range", 0, 1);
        }
        text.back() = '}';
        return text;
    }
};
