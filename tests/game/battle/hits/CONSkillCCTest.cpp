#include "battle/hits/CONSkillCC.h"

#include <gtest/gtest.h>

#include "tests/game/battle/hits/CONSkillCCFixture.h"

namespace {

using platform::Color;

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

// An inactive object refuses the refresh's call: the running effect keeps its record and is not
// told to end, and the runner lets go of the new record, whether it was lent or handed over.
TEST_F(CONSkillCCTest, ARefreshOfAnInactiveCharacterIsRefusedAndLetsGoOfItsRecord) {
    constexpr std::size_t kStun = static_cast<std::size_t>(eHitType::Stun);
    for (const bool handed : {false, true}) {
        SCOPED_TRACE(handed ? "handed over" : "lent");
        CONCharacter& slime = victim();
        const std::shared_ptr<StunHitData> first = stun(5);
        runner(slime).addBD(first);
        step();
        ASSERT_EQ(runner(slime)._myHitCCDic[kStun], first);
        slime.gameObject().SetActive(false);
        const std::shared_ptr<BaseHitData> second = stun(2);
        if (handed)
            runner(slime).RunCC(std::shared_ptr<BaseHitData>(second));
        else
            runner(slime).RunCC(second);
        EXPECT_EQ(second.use_count(), 1);
        EXPECT_FALSE(runner(slime)._breakRoutine[kStun]);
        EXPECT_EQ(runner(slime)._myHitCCDic[kStun], first);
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
        // And each is in the event log, as a blow's damage is.
        EXPECT_EQ(count("dot", slime.logName() + " 10 2 "), static_cast<int>(c.tickFrames.size()));
        EXPECT_FLOAT_EQ(hp - slime._myCurHP, 12.0f * static_cast<float>(c.tickFrames.size()));
        EXPECT_EQ(ccEvents(), (std::vector<std::string>{
                                  "1 Dot start", std::to_string(7 * kFrameRate / 2 + 2) + " Dot end"}));
        slime.setActive(false);
    }
}

// Hands its record to a runner in its own frame step, once.
class Feeder : public platform::Component {
public:
    platform::Ref<CONSkillCC> target;
    std::shared_ptr<BaseHitData> record;

protected:
    void Update() override {
        if (CONSkillCC* runner = target.get(); runner && record) runner->addBD(std::move(record));
    }
};

// A runner with nothing queued and no timer running leaves the frame pass; a record or a timer
// start brings it back in time for the frame step that would have applied or counted it anyway.
TEST_F(CONSkillCCTest, AnIdleRunnerAppliesWhatItIsHandedInTheFrameItWouldHaveBefore) {
    enum class Hand { BetweenFrames, EarlierFrameStep, LaterFrameStep, DelayedFollowUp };
    struct Case {
        const char* name;
        Hand hand;
        std::vector<std::string> events;
    };
    // The delayed follow-up gathers 0.5 s in 32 frame steps of 1/64 s and fires in the 33rd.
    const Case cases[] = {
        {"between frames", Hand::BetweenFrames, {"1 Stun start"}},
        {"by a frame step before the runner's", Hand::EarlierFrameStep, {"1 Stun start"}},
        {"by a frame step after the runner's", Hand::LaterFrameStep, {"2 Stun start"}},
        {"as a delayed follow-up", Hand::DelayedFollowUp, {"33 Stun start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Ref<Feeder> feeder;
        if (c.hand == Hand::EarlierFrameStep) feeder = engine.spawn<Feeder>("Feeder");
        // A template of its own makes the slime afresh, after a feeder made before it.
        addTemplate(ePrefabs::SlimeGreen, R"({"name": "SlimeGreen)" + std::to_string(&c - cases) +
                                              R"(", "components": [{"type": "CONCharacter", "fields":
            {"_myKind": "SlimeGreen"}}], "children": )" +
                                              kCharacterAreas + "}");
        CONCharacter& slime = victim();
        if (c.hand == Hand::LaterFrameStep) feeder = engine.spawn<Feeder>("Feeder");
        // Frame steps with nothing to do.
        step(3);
        mark();
        switch (c.hand) {
            case Hand::BetweenFrames:
                runner(slime).addBD(stun(5));
                break;
            case Hand::EarlierFrameStep:
            case Hand::LaterFrameStep:
                feeder->target = &runner(slime);
                feeder->record = stun(5);
                break;
            case Hand::DelayedFollowUp:
                runner(slime).RunCC(chained(normal(), eNextHit::Update, stun(5), 0.5f));
                break;
        }
        step(kFrameRate / 2 + 2);
        EXPECT_EQ(ccEvents(), c.events);
        slime.setActive(false);
    }
}

}  // namespace
