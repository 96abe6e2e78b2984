#pragma once

#include <string>

#include "battle/actors/CONCharacter.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/engine/Json.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/TypeRegistry.h"
#include "tests/support/TestJson.h"

// A character for tests and benchmarks: enabled, it requests Idle through the guard and starts
// its routine; its melee swing strikes at the level _swingLevel (All unless a test says otherwise)
// and its ranged attack only counts the shot and where it was aimed.
class CONProbe : public CONCharacter {
public:
    static void describe(platform::TypeBuilder<CONProbe>& t) { t.base<CONCharacter>(); }

    void MeleeAttack(bool on) override {
        if (on) _myTargetLv = _swingLevel;
        CONCharacter::MeleeAttack(on);
    }
    void RangeAttack() override {
        ++_shots;
        _lastShotAt = _targetPos;
    }

    eTargetLevel _swingLevel = eTargetLevel::All;
    int _shots = 0;
    platform::Vector3 _lastShotAt;

protected:
    void OnEnable() override {
        CONCharacter::OnEnable();
        setStatus(eCharacterStatus::Idle);
        NextState();
    }
};

namespace probe {

// "ProbeMelee": a melee swing of 0.8 s with its box on from 0.3 to 0.45 s, and a death of 0.6 s.
// "ProbeRanged": a shot at 0.4 s of a 0.8 s attack, and no "Death".
inline constexpr const char* kMeleeSkeleton = R"({"animations": {
    "Idle": {"duration": 1}, "Move": {"duration": 1}, "Delay": {"duration": 1},
    "DelayAfter": {"duration": 1}, "Damage": {"duration": 0.5}, "Stun": {"duration": 1},
    "Attack": {"duration": 0.8, "events": [{"name": "Attack_Start", "time": 0.3},
        {"name": "Attack_End", "time": 0.45}, {"name": "AniEnd_Attack", "time": 0.8}]},
    "Death": {"duration": 0.6}}})";
inline constexpr const char* kRangedSkeleton = R"({"animations": {
    "Idle": {"duration": 1}, "Move": {"duration": 1}, "Delay": {"duration": 1},
    "DelayAfter": {"duration": 1}, "Damage": {"duration": 0.5}, "Stun": {"duration": 1},
    "Attack": {"duration": 0.8, "events": [{"name": "Attack_Shoot", "time": 0.4},
        {"name": "AniEnd_Attack", "time": 0.8}]}}})";

// Registers the probe type and its two skeletons.
inline void registerProbe() {
    platform::TypeRegistry::add<CONProbe>();
    platform::SkeletonLibrary::add(
        platform::SkeletonData::fromJson(testjson::parse(kMeleeSkeleton), "ProbeMelee"));
    platform::SkeletonLibrary::add(
        platform::SkeletonData::fromJson(testjson::parse(kRangedSkeleton), "ProbeRanged"));
}

// A probe template of a kind: the areas of the battle fixture's characters and a skeleton child.
inline std::string probeJson(const std::string& kindName, const std::string& skeleton,
                             const std::string& areas) {
    std::string children = areas;
    children.pop_back();  // the closing bracket of the area list
    children += R"(, {"name": "SpriteObject", "components": [{"type": "SkeletonAnimation",
        "fields": {"skeleton": ")" +
                skeleton + R"(", "animationName": "Idle", "loop": true}}]}])";
    return R"({"name": ")" + kindName + R"(", "components": [{"type": "CONProbe", "fields": {"_myKind": ")" +
           kindName + R"("}}], "children": )" + children + "}";
}

}  // namespace probe
