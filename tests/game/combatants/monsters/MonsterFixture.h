#pragma once

#include <string>
#include <vector>

#include "battle/actors/CONCharacter.h"
#include "core/CoreTypes.h"
#include "core/enums/EnumText.h"
#include "platform/audio/AudioTypes.h"
#include "tests/game/battle/BattleFixture.h"

namespace monster_rows {

// The kinds that shoot: goblin throwers and bombers, skeleton archers and riflemen, catapults.
inline bool ranged(ePrefabs kind) {
    switch (kind) {
        case ePrefabs::GoblinAxe:
        case ePrefabs::GoblinBomb:
        case ePrefabs::SkeletonBowman:
        case ePrefabs::SkeletonArcher:
        case ePrefabs::SkeletonHunter:
        case ePrefabs::SkeletonSniper:
        case ePrefabs::CatapuIt:
        case ePrefabs::CatapuItIroned:
        case ePrefabs::CatapultMetaled:
        case ePrefabs::CatapuItFire:
        case ePrefabs::GoblinDagger:
        case ePrefabs::GoblinSpear:
            return true;
        default:
            return false;
    }
}

// CharacterBasic and CharacterGrowth rows of the kinds as a table text: ground monsters of HP 100,
// power 10 and 2 magic, speed 1, melee (detect 2 to 4, reach 1.2) or ranged (detect 7 to 9, reach 6)
// as the real data has them.
inline std::string text(const std::vector<ePrefabs>& kinds) {
    std::string rows = "{";
    for (ePrefabs kind : kinds) {
        const std::string name = EnumName(kind);
        const std::string value = std::to_string(static_cast<int>(kind));
        const bool shoots = ranged(kind);
        if (rows.size() > 1) rows += ",";
        rows += R"("CB_)" + name + R"(": {"_gdeSchema": "CharacterBasic", "Index": )" + value +
                R"(, "IndexName": ")" + name +
                R"(", "Type": "Monster", "UnitType": "Ground", "AttackType": ")" +
                (shoots ? "Range" : "Melee") + R"(", "HP": 100, "AttackDamage": 10, "MagicDamage": 2, )" +
                (shoots ? R"("Range": 7, "RangeEnd": 9, "AttackRange": 6)"
                        : R"("Range": 2, "RangeEnd": 4, "AttackRange": 1.2)") +
                R"(, "MoveSpeed": 1, "AttackMaxCount": 1}, "CG_)" + name +
                R"(": {"_gdeSchema": "CharacterGrowth", "Index": )" + value + R"(, "IndexName": ")" + name +
                R"(", "HPBarPos": 1.2})";
    }
    return rows + "}";
}

// Every monster kind from 1103 on, which the battle fixture's rows lack.
inline std::vector<ePrefabs> fixtureLacks() {
    std::vector<ePrefabs> kinds;
    for (int value = 1103; value <= 1147; ++value) kinds.push_back(static_cast<ePrefabs>(value));
    return kinds;
}

}  // namespace monster_rows

// The sound manager's types, which the monsters' attacks reach.
inline void registerSoundTypes() {
    platform::registerAudioTypes();
    CoreTypes::registerAll();
}

// The battle fixture with rows for every monster kind (see monster_rows; SlimeBlue's growth row
// too) and the real monster
// templates and skeletons of assets/.
class MonsterFixture : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        registerSoundTypes();
        appendTablesFromText(monster_rows::text(monster_rows::fixtureLacks()));
        appendTablesFromText(
            R"({"CG_SlimeBlue": {"_gdeSchema": "CharacterGrowth", "Index": 1102, "IndexName": "SlimeBlue",
                "HPBarPos": 1.2}})");
    }

    // Lines of the event log containing the text.
    int logged(const std::string& part) const {
        int count = 0;
        for (const std::string& line : log().lines()) count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
};
