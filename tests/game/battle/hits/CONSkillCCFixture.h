#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/hits/AirBorneData.h"
#include "battle/hits/BaseHitData.h"
#include "battle/hits/CONSkillCC.h"
#include "battle/hits/CatchData.h"
#include "battle/hits/DotHitData.h"
#include "battle/hits/InvincibleData.h"
#include "battle/hits/KnockBackData.h"
#include "battle/hits/SlowHitData.h"
#include "battle/hits/StatBDData.h"
#include "battle/hits/StunHitData.h"
#include "battle/hits/WorkScheduler.h"
#include "core/registry/Environments.h"
#include "core/registry/Global.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/anim/SkeletonAnimation.h"
#include "tests/game/LogCapture.h"
#include "tests/game/battle/BattleFixture.h"
#include "tests/game/battle/CountingParticles.h"
#include "tests/game/battle/ProbeCharacter.h"

// A slime (Team2 monster, move speed 1.5), a sword minion (Team1) and a Paladin hero, each with a
// skeleton for its tint and without status routines of its own, so that every status change seen
// comes from the runner. The event log's "cc" lines are read with frame numbers counted from mark().
class CONSkillCCTest : public BattleFixture {
protected:
    // 64 frames a second, so that every time the effects count is a whole number of frames.
    static constexpr int kFrameRate = 64;

    template <class T>
    static std::shared_ptr<T> makeRecord(eHitType type, eHitColor colour = eHitColor::None) {
        auto record = std::make_shared<T>();
        record->_hitType = type;
        record->_hitColor = colour;
        return record;
    }

    static std::shared_ptr<StunHitData> stun(float seconds, eHitColor colour = eHitColor::None) {
        auto record = makeRecord<StunHitData>(eHitType::Stun, colour);
        record->_stunTime = seconds;
        return record;
    }

    static std::shared_ptr<SlowHitData> slow(float seconds, float rate, eHitColor colour = eHitColor::None) {
        auto record = makeRecord<SlowHitData>(eHitType::Slow, colour);
        record->_slowTime = seconds;
        record->_slowVelRate = rate;
        return record;
    }

    static std::shared_ptr<KnockBackData> knockBack(float distance) {
        auto record = makeRecord<KnockBackData>(eHitType::KnockBack);
        record->_knockBackDist = distance;
        return record;
    }

    static std::shared_ptr<CatchData> catching(float seconds) {
        auto record = std::make_shared<CatchData>();
        record->_catchTime = seconds;
        return record;
    }

    static std::shared_ptr<InvincibleData> invincible(float seconds) {
        auto record = makeRecord<InvincibleData>(eHitType::Invincible);
        record->_duration = seconds;
        return record;
    }

    static std::shared_ptr<DotHitData> dot(float seconds, sAttackPower power) {
        auto record = makeRecord<DotHitData>(eHitType::Dot);
        record->_dotDurTime = seconds;
        record->_attackPower = power;
        return record;
    }

    static std::shared_ptr<StatBDData> statChange(float seconds, float armour) {
        auto record = makeRecord<StatBDData>(eHitType::StatUpDown);
        record->_duration = seconds;
        record->_myDeltaStat._deltaArmor = armour;
        return record;
    }

    // A record of the type with a chained follow-up.
    static std::shared_ptr<BaseHitData> chained(std::shared_ptr<BaseHitData> record, eNextHit chain,
                                                std::shared_ptr<BaseHitData> followUp, float delay = 0) {
        record->_nextData = {chain, std::move(followUp), delay};
        return record;
    }

    static std::shared_ptr<BaseHitData> normal() { return std::make_shared<BaseHitData>(); }

    void SetUp() override {
        BattleFixture::SetUp();
        platform::registerAnimationTypes();
        // Registered before the pool is made, which makes some of its kinds at once.
        for (ePrefabs kind : {ePrefabs::SlimeGreen, ePrefabs::MinionHumanSword, ePrefabs::Paladin})
            addSkeletonCharacter(kind);
        BattleSetup setup;
        setup.frameRate = kFrameRate;
        // No bowmen on the wall, whose arrows and statuses would mix with the runner's.
        setup.minionLevel = 0;
        startBattle(setup);
    }

    void addSkeletonCharacter(ePrefabs kind) {
        const std::string name = EnumName(kind);
        std::string children = kCharacterAreas;
        children.pop_back();
        children += R"(, {"name": "SpriteObject", "components": [
            {"type": "SkeletonAnimation", "fields": {"skeleton": "LoadingArcher"}}]}])";
        addTemplate(kind, R"({"name": ")" + name +
                              R"(", "components": [{"type": "CONCharacter", "fields": {"_myKind": ")" + name +
                              R"("}}], "children": )" + children + "}");
    }

    CONCharacter& victim(ePrefabs kind = ePrefabs::SlimeGreen, eTeam team = eTeam::Team2, float x = 0) {
        CONCharacter* character = spawnCharacter(kind, team, x);
        EXPECT_NE(character, nullptr);
        // A reused character keeps the status its last life ended in; nothing else here sets one.
        character->_myStatus = eCharacterStatus::None;
        return *character;
    }
    static CONSkillCC& runner(CONCharacter& character) { return *character._myCC; }
    static platform::Color tint(const CONCharacter& character) { return character._myAnimation->color(); }

    // Frame numbers of later "cc" lines count from the frame after this call: 1 is the next step.
    void mark() {
        log().clear();
        frame0_ = engine.core().time().frameCount();
    }
    // "<frame> <victim> <type> <what>" for every "cc" line since mark().
    std::vector<std::string> ccLines() const {
        std::vector<std::string> out;
        for (const std::string& line : log().lines()) {
            const std::size_t space = line.find(' ');
            if (line.compare(space, 4, " cc ") != 0) continue;
            const long frame = std::stol(line.substr(0, space)) - static_cast<long>(frame0_);
            out.push_back(std::to_string(frame) + line.substr(space + 3));
        }
        return out;
    }
    // "<frame> <from>><to>" for every accepted status change since mark().
    std::vector<std::string> statusChanges() const {
        std::vector<std::string> out;
        for (const std::string& line : log().lines()) {
            const std::size_t space = line.find(' ');
            if (line.compare(space, 8, " status ") != 0) continue;
            const long frame = std::stol(line.substr(0, space)) - static_cast<long>(frame0_);
            out.push_back(std::to_string(frame) + line.substr(line.rfind(' ')));
        }
        return out;
    }
    // The same lines without the victim's name.
    std::vector<std::string> ccEvents() const {
        std::vector<std::string> out;
        for (std::string line : ccLines()) {
            const std::size_t first = line.find(' ');
            const std::size_t second = line.find(' ', first + 1);
            out.push_back(line.erase(first, second - first));
        }
        return out;
    }

    std::uint64_t frame0_ = 0;
};
