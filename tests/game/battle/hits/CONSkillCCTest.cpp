#include "battle/hits/CONSkillCC.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "battle/hits/AirBorneData.h"
#include "battle/hits/BaseHitData.h"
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

namespace {

using platform::Color;

// 64 frames a second, so that every time the effects count is a whole number of frames.
constexpr int kFrameRate = 64;

template <class T>
std::shared_ptr<T> makeRecord(eHitType type, eHitColor colour = eHitColor::None) {
    auto record = std::make_shared<T>();
    record->_hitType = type;
    record->_hitColor = colour;
    return record;
}

std::shared_ptr<StunHitData> stun(float seconds, eHitColor colour = eHitColor::None) {
    auto record = makeRecord<StunHitData>(eHitType::Stun, colour);
    record->_stunTime = seconds;
    return record;
}

std::shared_ptr<SlowHitData> slow(float seconds, float rate, eHitColor colour = eHitColor::None) {
    auto record = makeRecord<SlowHitData>(eHitType::Slow, colour);
    record->_slowTime = seconds;
    record->_slowVelRate = rate;
    return record;
}

std::shared_ptr<KnockBackData> knockBack(float distance) {
    auto record = makeRecord<KnockBackData>(eHitType::KnockBack);
    record->_knockBackDist = distance;
    return record;
}

std::shared_ptr<CatchData> catching(float seconds) {
    auto record = std::make_shared<CatchData>();
    record->_catchTime = seconds;
    return record;
}

std::shared_ptr<InvincibleData> invincible(float seconds) {
    auto record = makeRecord<InvincibleData>(eHitType::Invincible);
    record->_duration = seconds;
    return record;
}

std::shared_ptr<DotHitData> dot(float seconds, sAttackPower power) {
    auto record = makeRecord<DotHitData>(eHitType::Dot);
    record->_dotDurTime = seconds;
    record->_attackPower = power;
    return record;
}

std::shared_ptr<StatBDData> statChange(float seconds, float armour) {
    auto record = makeRecord<StatBDData>(eHitType::StatUpDown);
    record->_duration = seconds;
    record->_myDeltaStat._deltaArmor = armour;
    return record;
}

// A record of the type with a chained follow-up.
std::shared_ptr<BaseHitData> chained(std::shared_ptr<BaseHitData> record, eNextHit chain,
                                     std::shared_ptr<BaseHitData> followUp, float delay = 0) {
    record->_nextData = {chain, std::move(followUp), delay};
    return record;
}

std::shared_ptr<BaseHitData> normal() {
    return std::make_shared<BaseHitData>();
}

// A slime (Team2 monster, move speed 1.5), a sword minion (Team1) and a Paladin hero, each with a
// skeleton for its tint and without status routines of its own, so that every status change seen
// comes from the runner. The event log's "cc" lines are read with frame numbers counted from mark().
class CONSkillCCTest : public BattleFixture {
protected:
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
    static Color tint(const CONCharacter& character) { return character._myAnimation->color(); }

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

TEST_F(CONSkillCCTest, AFrameAppliesHalfTheQueueRoundedUpOldestFirst) {
    struct Case {
        int queued;
        std::vector<int> perFrame;
    };
    const Case cases[] = {{1, {1}}, {2, {1, 1}}, {3, {2, 1}}, {5, {3, 1, 1}}};
    // Long effects of five types, so that every record starts one and none ends meanwhile.
    const std::vector<std::function<std::shared_ptr<BaseHitData>()>> makers = {
        [] { return stun(5); }, [] { return slow(5, -0.5f); }, [] { return invincible(5); },
        [] {
            return dot(5, {1, 0});
        },
        [] { return statChange(5, 1); }};
    const char* names[] = {"Stun", "Slow", "Invincible", "Dot", "StatUpDown"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queued);
        CONCharacter& slime = victim();
        for (int i = 0; i < c.queued; ++i) runner(slime).addBD(makers[static_cast<std::size_t>(i)]());
        mark();
        EXPECT_EQ(runner(slime)._myHitQueue.size(), static_cast<std::size_t>(c.queued));
        step(3);
        std::vector<std::string> expected;
        int next = 0;
        for (std::size_t f = 0; f < c.perFrame.size(); ++f) {
            for (int i = 0; i < c.perFrame[f]; ++i) {
                expected.push_back(std::to_string(f + 1) + " " + names[next++] + " start");
            }
        }
        EXPECT_EQ(ccEvents(), expected);
        EXPECT_TRUE(runner(slime)._myHitQueue.empty());
        slime.setActive(false);
    }
}

// A second record of a running type ends the running effect at once (its end steps, the tint back
// to none, Move asked for) and starts the effect from the new record one frame later, untinted.
TEST_F(CONSkillCCTest, ARefreshEndsTheRunningEffectAndStartsTheNewRecordOneFrameLater) {
    struct Case {
        const char* name;
        std::shared_ptr<BaseHitData> first, second;
        // After the first record started (given the move speed before it), after the end and
        // after the refresh.
        std::function<void(CONCharacter&, float)> running;
        std::function<void(CONCharacter&)> ended, refreshed;
    };
    auto speedDelta = [](CONCharacter& c) { return c._myCharDt._myDeltaStat._deltaMoveSpeed; };
    const Case cases[] = {
        {"Slow", slow(5, -0.5f, eHitColor::Blue), slow(2, -0.2f, eHitColor::Red),
         [&](CONCharacter& c, float speed) { EXPECT_FLOAT_EQ(speedDelta(c), speed * -0.5f); },
         [&](CONCharacter& c) { EXPECT_EQ(speedDelta(c), 0); },
         // From the speed as it is now, without any delta: 1.5 × -0.2.
         [&](CONCharacter& c) { EXPECT_FLOAT_EQ(speedDelta(c), -0.3f); }},
        {"Stun", stun(5, eHitColor::Blue), stun(2, eHitColor::Red),
         [](CONCharacter& c, float) { EXPECT_EQ(c.getStatus(), eCharacterStatus::Stun); },
         [](CONCharacter& c) { EXPECT_EQ(c.getStatus(), eCharacterStatus::Move); },
         [](CONCharacter& c) { EXPECT_EQ(c.getStatus(), eCharacterStatus::Stun); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONCharacter& slime = victim();
        const std::size_t type = static_cast<std::size_t>(c.first->_hitType);
        const float speed = slime._myCharDt.getMoveSpeed();
        mark();
        runner(slime).addBD(c.first);
        step();
        EXPECT_EQ(tint(slime), Environments::_colorIceBlue);
        c.running(slime, speed);
        step(3);
        runner(slime).addBD(c.second);
        step();
        EXPECT_EQ(tint(slime), Color::white());
        c.ended(slime);
        EXPECT_EQ(runner(slime)._myHitCCDic[type], nullptr);
        step();
        EXPECT_EQ(tint(slime), Color::white());
        c.refreshed(slime);
        EXPECT_EQ(runner(slime)._myHitCCDic[type], c.second);
        const std::string name = c.name;
        // The second record's own time: 2 s from the refresh.
        step(2 * kFrameRate + 1);
        EXPECT_EQ(ccEvents(), (std::vector<std::string>{
                                  "1 " + name + " start", "5 " + name + " end", "6 " + name + " refresh",
                                  std::to_string(6 + 2 * kFrameRate + 1) + " " + name + " end"}));
        slime.setActive(false);
    }
}

// A timed effect counts its time down from its first step and ends on the frame after the one on
// which the time goes below zero; a champion's stun lasts half its time.
TEST_F(CONSkillCCTest, TimedEffectsEndOnTheFrameAfterTheirTimeRunsOut) {
    using S = eCharacterStatus;
    struct Case {
        const char* name;
        std::shared_ptr<BaseHitData> record;
        eMonType monType;
        int endFrame;
        // The status the effect asks for at its start and the one at its end (None: none).
        S during, out;
    };
    const Case cases[] = {
        {"Stun", stun(2), eMonType::Normal, 2 * kFrameRate + 2, S::Stun, S::StunOut},
        {"Stun", stun(2), eMonType::Champ, kFrameRate + 2, S::Stun, S::StunOut},
        {"Stun", stun(2), eMonType::Boss, 2 * kFrameRate + 2, S::Stun, S::StunOut},
        // A record left at its time of 0: one frame.
        {"Stun", makeRecord<StunHitData>(eHitType::Stun), eMonType::Normal, 2, S::Stun, S::StunOut},
        {"Catch", catching(0.5f), eMonType::Normal, kFrameRate / 2 + 2, S::Catch, S::CatchOut},
        {"Invincible", invincible(1), eMonType::Normal, kFrameRate + 2, S::None, S::None},
        {"Slow", slow(1, -0.5f), eMonType::Champ, kFrameRate + 2, S::None, S::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " " << c.endFrame);
        CONCharacter& slime = victim();
        slime._monType = c.monType;
        mark();
        runner(slime).addBD(c.record);
        step();
        EXPECT_EQ(slime.getStatus(), c.during);
        step(c.endFrame - 2);
        EXPECT_EQ(slime.getStatus(), c.during);
        step();
        const std::string type = c.name, end = std::to_string(c.endFrame) + " ";
        EXPECT_EQ(ccEvents(), (std::vector<std::string>{"1 " + type + " start", end + type + " end"}));
        // Without a chain the end asks for Move, after StunOut or CatchOut.
        std::vector<std::string> changes;
        const std::string during = EnumName(c.during), out = EnumName(c.out);
        if (c.out == S::None) {
            changes = {end + "None>Move"};
        } else {
            changes = {"1 None>" + during, end + during + ">" + out, end + out + ">Move"};
        }
        EXPECT_EQ(statusChanges(), changes);
        slime.setActive(false);
    }
}

// Thrown up at 25 against gravity -100: 0.25 s up, 0.25 s down, landing on the spawn depth the
// knock-back distance away (half for a champion), Team1 towards the castle, Team2 away from it.
TEST_F(CONSkillCCTest, AKnockBackFlightLandsItsDistanceAwayAfterHalfASecond) {
    struct Case {
        const char* name;
        ePrefabs kind;
        eTeam team;
        eMonType monType;
        std::shared_ptr<BaseHitData> record;
        float moved;
    };
    const Case cases[] = {
        {"Team2 slime", ePrefabs::SlimeGreen, eTeam::Team2, eMonType::Normal, knockBack(10), 10},
        {"champion", ePrefabs::SlimeGreen, eTeam::Team2, eMonType::Champ, knockBack(10), 5},
        {"Team1 minion", ePrefabs::MinionHumanSword, eTeam::Team1, eMonType::Normal, knockBack(10), -10},
        {"airborne", ePrefabs::SlimeGreen, eTeam::Team2, eMonType::Normal,
         makeRecord<AirBorneData>(eHitType::Airborne), 0},
        {"airborne on any record", ePrefabs::MinionHumanSword, eTeam::Team1, eMonType::Normal,
         makeRecord<BaseHitData>(eHitType::Airborne), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONCharacter& character = victim(c.kind, c.team, 3);
        character._monType = c.monType;
        const platform::Vector3 start = character.transform().position();
        mark();
        runner(character).addBD(c.record);
        step();
        EXPECT_EQ(character.getStatus(), eCharacterStatus::Damage);
        float peak = start.y;
        int peakFrame = 0;
        for (int frame = 2; frame <= kFrameRate / 2; ++frame) {
            step();
            const float y = character.transform().position().y;
            if (y > peak) peak = y, peakFrame = frame;
        }
        // At its height after a quarter of a second: 15 frames of rising speed, 25 less a frame
        // of gravity at first, so 2.9296875 rather than the 3.125 of a smooth flight.
        EXPECT_EQ(peakFrame, kFrameRate / 4 - 1);
        EXPECT_FLOAT_EQ(peak - start.y, 2.9296875f);
        EXPECT_EQ(character.getStatus(), eCharacterStatus::Damage);
        step();
        const platform::Vector3 end = character.transform().position();
        EXPECT_FLOAT_EQ(end.x - start.x, c.moved);
        EXPECT_FLOAT_EQ(end.y, start.y);
        EXPECT_FLOAT_EQ(end.z, start.z);
        EXPECT_EQ(character._myVelocity, platform::Vector3(0, 0, 0));
        const std::string type = EnumName(c.record->_hitType);
        EXPECT_EQ(ccEvents(),
                  (std::vector<std::string>{"1 " + type + " start",
                                            std::to_string(kFrameRate / 2 + 1) + " " + type + " end"}));
        // DamageOut, then Move for the end without a chain.
        EXPECT_EQ(character.getStatus(), eCharacterStatus::Move);
        character.setActive(false);
    }
}

// Records that reach a base or a caught character are ignored whole, follow-ups included, a
// second catch too; the catch's own end asks for CatchOut and Move.
TEST_F(CONSkillCCTest, ABaseOrACaughtCharacterIgnoresEveryRecordWithItsFollowUps) {
    addCharacter(ePrefabs::BaseTest1);
    CONCharacter& base = *dynamic_cast<CONCharacter*>(pool().createObj(ePrefabs::BaseTest1, {0, 0, 0}));
    CONCharacter& slime = victim();
    runner(slime).addBD(catching(1));
    step();
    ASSERT_EQ(slime.getStatus(), eCharacterStatus::Catch);
    mark();
    for (CONCharacter* character : {&base, &slime}) {
        runner(*character).addBD(chained(stun(1), eNextHit::Start, slow(1, -0.5f)));
        runner(*character).addBD(catching(1));
        runner(*character).addBD(chained(normal(), eNextHit::Update, invincible(1)));
    }
    step(3);
    const std::string baseName = base.logName(), slimeName = slime.logName();
    // In update order, which is creation order: the slime was made ahead with the pool.
    EXPECT_EQ(ccLines(), (std::vector<std::string>{
                             "1 " + slimeName + " Stun dropped", "1 " + slimeName + " Catch dropped",
                             "1 " + baseName + " Stun dropped", "1 " + baseName + " Catch dropped"}));
    EXPECT_TRUE(runner(slime)._myScheduler->activeList().empty());
    EXPECT_TRUE(runner(base)._myScheduler->activeList().empty());
    step(kFrameRate - 2);
    EXPECT_EQ(ccEvents().back(), std::to_string(kFrameRate + 1) + " Catch end");
    EXPECT_EQ(slime.getStatus(), eCharacterStatus::Move);
}

// A damage over 3.5 s ticks once a second, strictly after each full second gathered, with the
// power divided by the duration; the last half second deals nothing, nor does a tick in DeathAway.
TEST_F(CONSkillCCTest, ADamageOverTimeTicksEverySecondWithItsShareOfThePower) {
    struct Case {
        const char* name;
        eCharacterStatus status;
        std::vector<int> tickFrames;
    };
    // The tick clock gathers 1/64 s a step from the start frame: above 1 s on the 65th step.
    const Case cases[] = {
        {"alive", eCharacterStatus::None, {65, 130, 195}},
        {"flying off dead", eCharacterStatus::DeathAway, {}},
    };
    CountingParticles effects;
    const platform::HookToken source = Global::SetParticleSource(effects);
    auto poisonAt = [&effects](const platform::Vector3& at) {
        int count = 0;
        for (const CountingParticles::Asked& asked : effects.asked)
            count +=
                asked.kind == ePrefabs::Fx_PurplePoison && asked.at.x == at.x && asked.at.y == at.y ? 1 : 0;
        return count;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONCharacter& slime = victim(ePrefabs::SlimeGreen, eTeam::Team2, 2 + static_cast<float>(&c - cases));
        slime.setStatus(c.status);
        const float hp = slime._myCurHP;
        mark();
        runner(slime).addBD(dot(3.5f, {35, 7}));
        std::vector<int> ticks;
        for (int frame = 1; frame <= 7 * kFrameRate / 2 + 2; ++frame) {
            const float before = slime._myCurHP;
            step();
            if (slime._myCurHP != before) {
                ticks.push_back(frame);
                // 35 / 3.5 physical and 7 / 3.5 magic against no armour and no resistance.
                EXPECT_FLOAT_EQ(before - slime._myCurHP, 12);
            }
        }
        EXPECT_EQ(ticks, c.tickFrames);
        // Each tick shows the poison at the character's centre (in x and y).
        EXPECT_EQ(poisonAt(slime.getCenter()), static_cast<int>(c.tickFrames.size()));
        EXPECT_FLOAT_EQ(hp - slime._myCurHP, 12.0f * static_cast<float>(c.tickFrames.size()));
        EXPECT_EQ(ccEvents(), (std::vector<std::string>{
                                  "1 Dot start", std::to_string(7 * kFrameRate / 2 + 2) + " Dot end"}));
        slime.setActive(false);
    }
}

// Start and Update follow-ups run whether the record starts an effect or not; an Exit follow-up
// runs when the effect ends, so never for a Normal record.
TEST_F(CONSkillCCTest, FollowUpsRunAtTheirChainsMoment) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<BaseHitData>()> record;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"Normal, Start", [] { return chained(normal(), eNextHit::Start, stun(0.5f)); }, {"1 Stun start"}},
        {"Normal, Update",
         [] { return chained(normal(), eNextHit::Update, stun(0.5f), 0); },
         {"2 Stun start"}},
        {"Normal, Exit", [] { return chained(normal(), eNextHit::Exit, stun(0.5f)); }, {}},
        {"Slow, Start",
         [] { return chained(slow(0.25f, -0.5f), eNextHit::Start, stun(0.5f)); },
         {"1 Slow start", "1 Stun start", "18 Slow end"}},
        {"Slow, Exit",
         [] { return chained(slow(0.25f, -0.5f), eNextHit::Exit, stun(0.5f)); },
         {"1 Slow start", "18 Slow end", "18 Stun start"}},
        // A knock-back chained to a slow slows the character when it lands.
        {"KnockBack, Exit",
         [] { return chained(knockBack(2), eNextHit::Exit, slow(0.25f, -0.5f)); },
         {"1 KnockBack start", "33 KnockBack end", "33 Slow start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONCharacter& slime = victim();
        mark();
        runner(slime).addBD(c.record());
        step(kFrameRate / 2 + 1);
        std::vector<std::string> events = ccEvents();
        events.erase(
            std::remove_if(events.begin(), events.end(),
                           [](const std::string& e) { return e.find("Stun end") != std::string::npos; }),
            events.end());
        EXPECT_EQ(events, c.events);
        slime.setActive(false);
    }
}

// The end of an effect asks for Move unless its chain goes on; a Heal tints for one frame and asks
// for nothing; and any end tints back to none although another effect still runs.
TEST_F(CONSkillCCTest, EndsAskForMoveExceptAfterHealAndAlwaysClearTheTint) {
    CONCharacter& slime = victim();
    mark();
    runner(slime).addBD(makeRecord<BaseHitData>(eHitType::Heal, eHitColor::Yellow));
    step();
    EXPECT_EQ(tint(slime), Color(1.0f, 0.92f, 0.016f, 1.0f));
    step();
    EXPECT_EQ(tint(slime), Color::white());
    EXPECT_EQ(slime.getStatus(), eCharacterStatus::None);

    runner(slime).addBD(stun(1, eHitColor::Red));
    runner(slime).addBD(slow(0.25f, -0.5f, eHitColor::Blue));
    step(2);
    EXPECT_EQ(tint(slime), Environments::_colorIceBlue);
    step(kFrameRate / 4 + 1);
    EXPECT_EQ(runner(slime)._myHitCCDic[static_cast<std::size_t>(eHitType::Slow)], nullptr);
    EXPECT_NE(runner(slime)._myHitCCDic[static_cast<std::size_t>(eHitType::Stun)], nullptr);
    EXPECT_EQ(tint(slime), Color::white());
    // Move was asked for at the slow's end and refused: the stunned stay stunned.
    EXPECT_EQ(slime.getStatus(), eCharacterStatus::Stun);
    EXPECT_EQ(ccEvents(), (std::vector<std::string>{"1 Heal start", "2 Heal end", "3 Stun start",
                                                    "4 Slow start", "21 Slow end"}));
}

// Delayed follow-ups: a timer fires on the first frame step after its delay has gathered, ten run
// at most (an eleventh is dropped) and a frame fires one of them at most, in the order started.
TEST_F(CONSkillCCTest, TheTenTimersFireOneAFrameAfterTheirDelayInTheOrderStarted) {
    CONCharacter& slime = victim();
    CONSkillCC& cc = runner(slime);
    const WorkScheduler& timers = *cc._myScheduler;
    EXPECT_EQ(timers.deActiveList().size(), 10u);
    mark();
    // Applied on frame 1; 32 frame steps of 1/64 s gather 0.5 s by the end of frame 33.
    cc.addBD(chained(normal(), eNextHit::Update, stun(5), 0.5f));
    step(kFrameRate / 2 + 1);
    EXPECT_TRUE(ccEvents().empty());
    step();
    EXPECT_EQ(ccEvents(), std::vector<std::string>{"34 Stun start"});
    EXPECT_EQ(timers.activeList().size(), 0u);
    EXPECT_EQ(timers.deActiveList().size(), 10u);

    // Eleven at once: the eleventh finds no free timer; the ten due together fire on ten frames.
    slime.setActive(false);
    CONCharacter& other = victim();
    CONSkillCC& cc2 = runner(other);
    mark();
    const eHitType types[] = {eHitType::Stun, eHitType::Slow, eHitType::Invincible, eHitType::Dot,
                              eHitType::StatUpDown};
    std::vector<std::shared_ptr<BaseHitData>> followUps = {stun(5), slow(5, -0.5f), invincible(5),
                                                           dot(5, {1, 0}), statChange(5, 1)};
    for (int i = 0; i < 11; ++i) {
        std::shared_ptr<BaseHitData> followUp = i < 5 ? followUps[static_cast<std::size_t>(i)] : normal();
        if (i == 10) followUp = stun(1);
        cc2.RunCC(chained(normal(), eNextHit::Update, followUp, 0));
    }
    EXPECT_EQ(cc2._myScheduler->activeList().size(), 10u);
    EXPECT_EQ(cc2._myScheduler->deActiveList().size(), 0u);
    for (int frame = 1; frame <= 10; ++frame) {
        step();
        EXPECT_EQ(cc2._myScheduler->activeList().size(), static_cast<std::size_t>(10 - frame));
    }
    std::vector<std::string> expected = {"0 Stun dropped"};
    for (int i = 0; i < 5; ++i)
        expected.push_back(std::to_string(i + 1) + " " + EnumName(types[i]) + " start");
    EXPECT_EQ(ccEvents(), expected);
    EXPECT_EQ(cc2._myScheduler->deActiveList().size(), 10u);
}

// A pooled character starts each life clean: what its previous life had queued, delayed, running
// or about to refresh reaches nothing in the new one.
TEST_F(CONSkillCCTest, AFreedMonsterStartsItsNextLifeWithoutItsEarlierHits) {
    CONCharacter& slime = victim();
    CONSkillCC& cc = runner(slime);
    cc.addBD(stun(5));
    cc.addBD(chained(normal(), eNextHit::Update, knockBack(3), 0.1f));
    step(2);
    ASSERT_EQ(cc._myScheduler->activeList().size(), 1u);
    // A refresh raises the flag; the monster is freed before its routine sees it.
    cc.RunCC(stun(5));
    ASSERT_TRUE(cc._breakRoutine[static_cast<std::size_t>(eHitType::Stun)]);
    cc.addBD(slow(5, -0.5f));
    cc.addBD(knockBack(3));
    slime.setActive(false);

    CONCharacter& again = victim();
    ASSERT_EQ(&again, &slime);
    EXPECT_TRUE(cc._myHitQueue.empty());
    EXPECT_EQ(cc._myScheduler->activeList().size(), 0u);
    EXPECT_EQ(cc._myScheduler->deActiveList().size(), 10u);
    for (std::size_t type = 0; type < CONSkillCC::kTypeCount; ++type) {
        EXPECT_FALSE(cc._breakRoutine[type]) << type;
        EXPECT_EQ(cc._myHitCCDic[type], nullptr) << type;
    }
    mark();
    step(kFrameRate);
    EXPECT_TRUE(ccEvents().empty());
    // A stun of the new life runs its own time.
    cc.addBD(stun(0.5f));
    step(kFrameRate / 2 + 2);
    EXPECT_EQ(ccEvents(), (std::vector<std::string>{std::to_string(kFrameRate + 1) + " Stun start",
                                                    std::to_string(kFrameRate * 3 / 2 + 2) + " Stun end"}));
}

// A stat change that is running when its character is freed is taken off the sheet then, as its
// end would take it off, so the next life starts from the sheet's own values.
TEST_F(CONSkillCCTest, AHeroFreedDuringAStatChangeComesBackWithItsOwnArmour) {
    CONCharacter& hero = victim(ePrefabs::Paladin, eTeam::Team1);
    const float armour = hero._myCharDt.getArmor();
    auto weaken = statChange(10, -50);
    runner(hero).addBD(weaken);
    step();
    EXPECT_FLOAT_EQ(hero._myCharDt.getArmor(), armour - 50);
    hero.setActive(false);
    EXPECT_FLOAT_EQ(hero._myCharDt.getArmor(), armour);

    CONCharacter& again = victim(ePrefabs::Paladin, eTeam::Team1);
    ASSERT_EQ(&again, &hero);
    step(2);
    EXPECT_FLOAT_EQ(hero._myCharDt.getArmor(), armour);
    EXPECT_EQ(runner(hero)._myHitCCDic[static_cast<std::size_t>(eHitType::StatUpDown)], nullptr);
}

// A record whose class is not the one its type reads starts nothing and is reported once per type
// and class; a type that names no effect starts nothing either; a chain without its follow-up
// record is read as no chain.
TEST_F(CONSkillCCTest, ARecordOfTheWrongClassStartsNothingAndAChainWithoutARecordIsNone) {
    CONCharacter& slime = victim();
    LogCapture capture(spdlog::level::warn, "%v");
    mark();
    runner(slime).addBD(makeRecord<BaseHitData>(eHitType::Stun));
    step();
    runner(slime).addBD(makeRecord<BaseHitData>(eHitType::Stun));
    runner(slime).addBD(makeRecord<SlowHitData>(eHitType::KnockBack));
    step(2);
    runner(slime).addBD(makeRecord<BaseHitData>(eHitType::Count));
    runner(slime).addBD(makeRecord<BaseHitData>(static_cast<eHitType>(-3)));
    step(2);
    auto lonely = stun(0);
    lonely->_nextData._nextType = eNextHit::Exit;
    runner(slime).addBD(lonely);
    step(2);
    const std::vector<std::string> warnings = capture.lines();

    const std::string name = slime.logName();
    EXPECT_EQ(warnings,
              (std::vector<std::string>{
                  "a Stun hit on " + name + " came on a BaseHitData record; it starts no effect",
                  "a KnockBack hit on " + name + " came on a SlowHitData record; it starts no effect",
                  name + ": a Stun record chains Exit without a follow-up record; read as no chain"}));
    EXPECT_EQ(ccEvents(),
              (std::vector<std::string>{"1 Stun dropped", "2 Stun dropped", "3 KnockBack dropped",
                                        "4 Count dropped", "5 -3 dropped", "6 Stun start", "7 Stun end"}));
    EXPECT_EQ(slime.getStatus(), eCharacterStatus::Move);
}

// The guard decides, the effects keep their timers: a stun that hits a flying character leaves it
// in Damage, and its end still asks for StunOut and Move, which the landed character takes.
TEST_F(CONSkillCCTest, AStunDuringAKnockBackKeepsDamageAndItsEndStillAsksForStunOutAndMove) {
    CONCharacter& slime = victim();
    mark();
    runner(slime).addBD(knockBack(2));
    step(5);
    runner(slime).addBD(stun(1));
    step();
    EXPECT_EQ(slime.getStatus(), eCharacterStatus::Damage);
    EXPECT_NE(runner(slime)._myHitCCDic[static_cast<std::size_t>(eHitType::Stun)], nullptr);
    // The stun stops the flight where it is, so the slime falls from there and lands on frame 18;
    // the stun ends 65 frames after its start.
    step(kFrameRate + 1);
    EXPECT_EQ(ccEvents(), (std::vector<std::string>{"1 KnockBack start", "6 Stun start", "18 KnockBack end",
                                                    std::to_string(6 + kFrameRate + 1) + " Stun end"}));
    EXPECT_EQ(statusChanges(),
              (std::vector<std::string>{"1 None>Damage", "18 Damage>DamageOut", "18 DamageOut>Move",
                                        "71 Move>StunOut", "71 StunOut>Move"}));
}

// With the character's own status routines running: a walking monster stands while stunned, flies
// while knocked back, and walks on after each.
TEST_F(CONSkillCCTest, AWalkingMonsterStandsWhileStunnedFliesWhenKnockedBackAndWalksOn) {
    probe::registerProbe();
    addTemplate(ePrefabs::SlimeThief, probe::probeJson("SlimeThief", "ProbeMelee", kCharacterAreas));
    addTemplate(ePrefabs::Fx_Stun, entityJson("Fx_Stun"));
    CONCharacter& thief = victim(ePrefabs::SlimeThief, eTeam::Team2, 5);
    step(3);
    ASSERT_EQ(thief.getStatus(), eCharacterStatus::Move);
    ASSERT_LT(thief._myVelocity.x, 0);
    mark();
    runner(thief).addBD(stun(0.25f));
    step();
    const float stoodAt = thief.transform().position().x;
    step(kFrameRate / 4);
    EXPECT_EQ(thief.getStatus(), eCharacterStatus::Stun);
    EXPECT_EQ(thief.transform().position().x, stoodAt);
    step();
    EXPECT_EQ(thief.getStatus(), eCharacterStatus::Move);
    step();
    EXPECT_LT(thief.transform().position().x, stoodAt);

    runner(thief).addBD(knockBack(2));
    step();
    const float hitAt = thief.transform().position().x - thief._myVelocity.x / kFrameRate;
    step(kFrameRate / 2 - 1);
    EXPECT_EQ(thief.getStatus(), eCharacterStatus::Damage);
    step();
    // Landed 2 to the right; on the landing frame it has taken its first step of walking again.
    EXPECT_EQ(thief.getStatus(), eCharacterStatus::Move);
    EXPECT_NEAR(thief.transform().position().x, hitAt + 2, 2.5f / kFrameRate);
    EXPECT_EQ(statusChanges(),
              (std::vector<std::string>{"1 Move>Stun", "18 Stun>StunOut", "18 StunOut>Move", "20 Move>Damage",
                                        "52 Damage>DamageOut", "52 DamageOut>Move"}));
}

// A monster that dies while an effect runs, or from a blow that brings one, falls to its death and
// dies once: the effect asks a dying character for no status (its flight off the field would take
// any and it would walk on dead), and the effect's own timer still runs out.
TEST_F(CONSkillCCTest, AnEffectOnADyingMonsterLeavesItsFallToDeath) {
    probe::registerProbe();
    addTemplate(ePrefabs::SlimeThief, probe::probeJson("SlimeThief", "ProbeMelee", kCharacterAreas));
    addTemplate(ePrefabs::Fx_Stun, entityJson("Fx_Stun"));
    struct Case {
        const char* name;
        std::shared_ptr<BaseHitData> before;
        std::shared_ptr<BaseHitData> blow;
        std::vector<std::string> effects;
    };
    const Case cases[] = {
        {"slowed, then killed", slow(0.25f, -0.5f), normal(), {"Slow end"}},
        {"killed by a stunning blow", nullptr, stun(0.25f), {"Stun start", "Stun end"}},
        {"killed by a knock-back", nullptr, knockBack(2), {"KnockBack start", "KnockBack end"}},
    };
    const auto withoutFrames = [](std::vector<std::string> lines) {
        for (std::string& line : lines) line.erase(0, line.find(' ') + 1);
        return lines;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONCharacter& thief = victim(ePrefabs::SlimeThief, eTeam::Team2, 5);
        step(3);
        ASSERT_EQ(thief.getStatus(), eCharacterStatus::Move);
        if (c.before) {
            runner(thief).addBD(c.before);
            step(2);
        }
        mark();
        c.blow->_attackPower = {1e6f, 0};
        thief.beHit(nullptr, c.blow);
        step(2 * kFrameRate);
        EXPECT_EQ(withoutFrames(statusChanges()),
                  (std::vector<std::string>{"Move>DeathAway", "DeathAway>Death"}));
        EXPECT_EQ(withoutFrames(ccEvents()), c.effects);
        const auto& lines = log().lines();
        EXPECT_EQ(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line) { return line.find(" death ") != std::string::npos; }),
            1);
        EXPECT_FALSE(thief.isActive());
    }
}

}  // namespace
