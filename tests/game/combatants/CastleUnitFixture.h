#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <spdlog/sinks/sink.h>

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

    void SetUp() override;

    // A template of the kind carrying the class.
    void addUnit(ePrefabs kind, const std::string& type, bool ranged);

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
        CapturedLog();
        ~CapturedLog();
        int count(const std::string& text) const;
        std::shared_ptr<spdlog::sinks::sink> ring;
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
    static std::string withSkins(std::string skeleton);
    static std::string row(const std::string& name, const std::string& type, const std::string& unitType,
                           const std::string& attackType, float moveSpeed, float range);
    static std::string rows();
};
