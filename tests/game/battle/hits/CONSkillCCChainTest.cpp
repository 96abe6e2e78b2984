#include "battle/hits/CONSkillCC.h"

#include <gtest/gtest.h>

#include "tests/game/battle/hits/CONSkillCCFixture.h"

namespace {

using platform::Color;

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

// A follow-up of a type that is running refreshes it, whichever chain brings it: the effect ends and
// starts again one frame later from the follow-up record, whose own chain runs at once. The delayed
// one is held by its timer alone once the record that chained it is let go.
TEST_F(CONSkillCCTest, AFollowUpOfARunningTypeRefreshesItFromTheFollowUpRecord) {
    struct Case {
        const char* name;
        eHitType first;
        eNextHit chain;
        std::vector<std::string> events;
    };
    // The follow-up stuns for 2 s from its refresh: 129 steps of 1/64 s take it below zero.
    const Case cases[] = {
        {"Start",
         eHitType::Normal,
         eNextHit::Start,
         {"1 Slow start", "1 Stun end", "2 Stun refresh", "131 Stun end"}},
        {"Update",
         eHitType::Normal,
         eNextHit::Update,
         {"2 Slow start", "2 Stun end", "3 Stun refresh", "132 Stun end"}},
        {"Exit",
         eHitType::Heal,
         eNextHit::Exit,
         {"1 Heal start", "2 Heal end", "2 Slow start", "3 Stun end", "3 Stun refresh", "132 Stun end"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CONCharacter& slime = victim();
        runner(slime).addBD(stun(5));
        step();
        mark();
        runner(slime).addBD(chained(makeRecord<BaseHitData>(c.first), c.chain,
                                    chained(stun(2), eNextHit::Start, slow(5, -0.5f))));
        step(2 * kFrameRate + 4);
        EXPECT_EQ(ccEvents(), c.events);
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
