/*
 * Runs MGTeam inside a started battle and checks how it creates actors, picks targets, tracks
 * castle attackers, and clears or refreshes a side. Tests spawn actors, call the manager, and
 * compare its answers and its lists, _charListTeamArray and _baseAttackers, with values worked out
 * by hand. Where a result is random, the test copies the engine's random stream before the call
 * and makes the same draws on the copy. The number and order of draws in MGTeam is therefore part
 * of what is checked, and an extra draw there can break these tests.
 */
#include "battle/managers/MGTeam.h"

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "battle/actors/CONCharacter.h"
#include "battle/hits/BaseHitData.h"
#include "battle/overlap/UCCollider2D.h"
#include "core/registry/Environments.h"
#include "core/tables/GDELayerData.h"
#include "platform/engine/RandomStream.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using platform::Ref;

class MGTeamTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        // Templates go in before startBattle() and before any spawn, because creating a kind that
        // has no template yields nullptr.
        for (ePrefabs kind : {ePrefabs::SlimeGreen, ePrefabs::SlimeThief, ePrefabs::MinionHumanSword,
                              ePrefabs::MinionHumanBow, ePrefabs::Paladin, ePrefabs::Archer}) {
            addCharacter(kind);
        }
        addTemplate(ePrefabs::BaseTest1, entityJson("BaseTest1"));
        startBattle();
    }

    // Centre x of a spawned monster (its BeHit box has no x offset).
    CONCharacter* monster(ePrefabs kind, float x) { return spawnCharacter(kind, eTeam::Team2, x); }
};

TEST_F(MGTeamTest, SpawnsOnARandomLaneAtTheKindsLineAndNumbersEachActor) {
    struct Case {
        ePrefabs kind;
        eTeam team;
        float x;
    };
    // The expected x values below derive from these two lines. The Paladin, for example, stands at
    // -14 + 10 + 1.3 = -2.7, while the slime stands at 13, one short of the right line.
    Environments::_genPos1 = -14;
    Environments::_genPos2 = 14;
    const Case cases[] = {
        {ePrefabs::Paladin, eTeam::Team1, -14 + 10 + 1.3f},
        {ePrefabs::Archer, eTeam::Team1, -4},
        {ePrefabs::MinionHumanSword, eTeam::Team1, -14 + 10 + 2.5f},
        {ePrefabs::MinionHumanBow, eTeam::Team1, -14},
        {ePrefabs::SlimeGreen, eTeam::Team2, 13},
        {ePrefabs::BaseTest1, eTeam::Team2, 14},
    };
    // Indexed by the drawn lane. Y and z change together, so a unit on lane 1 stands at y -1.5 +
    // 2.5 = 1 and z 2.
    const float laneY[] = {-1, -1.5f, -2};
    const float laneZ[] = {1, 2, 3};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // This is a copy, so drawing from it predicts the lane without advancing the engine's own
        // stream. It is taken anew for each case because the creation before it has moved the
        // stream on.
        platform::RandomStream expected = engine.core().random();
        const int lane = expected.range(0, 3);
        // Read before the call: the new actor takes the current number and the counter then moves
        // on by one.
        const int id = Global::_entityIdNumber;
        CONEntity* actor = teams().createTeamCharacter(c.kind, c.team);
        ASSERT_NE(actor, nullptr);
        EXPECT_EQ(teams()._createdEn.get(), actor);
        EXPECT_EQ(teams()._rndLayerData, &DBLoader::layerDts()[static_cast<std::size_t>(lane)]);
        EXPECT_FLOAT_EQ(actor->transform().position().x, c.x);
        EXPECT_FLOAT_EQ(actor->transform().position().y, laneY[lane] + 2.5f);
        EXPECT_FLOAT_EQ(actor->transform().position().z, laneZ[lane]);
        EXPECT_EQ(actor->_myId, id);
        EXPECT_EQ(Global::_entityIdNumber, id + 1);
        EXPECT_EQ(actor->_myTeam, c.team);
        EXPECT_EQ(teams()._charListTeamArray[static_cast<std::size_t>(c.team)].back().get(), actor);
        // The right-hand side is mirrored by a negative x scale, which also flips the x offset of
        // an actor's boxes.
        EXPECT_EQ(actor->transform().localScale().x, c.team == eTeam::Team1 ? 1 : -1);
    }
}

TEST_F(MGTeamTest, AFlyingMonsterSpawnsTwoAndAHalfHigherThanAGroundOneOfItsLane) {
    platform::RandomStream replay = engine.core().random();
    CONEntity* ground = teams().createTeamCharacter(ePrefabs::SlimeGreen, eTeam::Team2);
    // Rewinding the stream makes the second creation draw the same lane as the first, so the
    // height difference comes from the kind alone.
    engine.core().random() = replay;
    CONEntity* flyer = teams().createTeamCharacter(ePrefabs::SlimeThief, eTeam::Team2);
    ASSERT_TRUE(ground && flyer);
    EXPECT_FLOAT_EQ(flyer->transform().position().y, ground->transform().position().y + 2.5f);
    // The remembered height already includes the extra 2.5; it is not the bare lane height.
    EXPECT_FLOAT_EQ(flyer->_myGeneratedYPos, flyer->transform().position().y);
}

TEST_F(MGTeamTest, BadInputIsLoggedAndSkipped) {
    // A kind without a template makes nothing.
    Global::_prefabDic.erase(ePrefabs::DragonKingBrown);
    // A failed creation must leave no trace: no id is used up and nothing is added to the team's
    // list.
    const int id = Global::_entityIdNumber;
    EXPECT_EQ(teams().createTeamCharacter(ePrefabs::DragonKingBrown, eTeam::Team2), nullptr);
    EXPECT_EQ(Global::_entityIdNumber, id);
    EXPECT_TRUE(teams()._charListTeamArray[1].empty());

    // Without lanes every unit stands on the lane (0, 0).
    DBLoader::Init();
    MGTeam empty;
    EXPECT_EQ(empty.layerMaxCount, 0);
    // The manager in use is replaced by one built after the tables were reset, so that it has no
    // lanes to draw from either.
    GameSceneClass::_gMGGame->_gTeamManager = std::make_unique<MGTeam>();
    CONEntity* base = teams().createTeamCharacter(ePrefabs::BaseTest1, eTeam::Team1);
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->transform().position(), platform::Vector3(Environments::_genPos1, 2.5f, 0));
    EXPECT_EQ(teams()._rndLayerData, nullptr);
}

// Who a search may return: flyers escape melee searches of the player's side only, the player's
// units are never targets, and the range is strict.
TEST_F(MGTeamTest, SingleTargetEligibility) {
    struct Case {
        const char* what;
        ePrefabs spawnKind;
        int kind;
        eTeam team;
        const char* attackType;
        float distance;
        bool found;
    };
    // The pairs 1299/1300 and 1508/1509 sit on either side of a limit: 1299 and 1509 are found,
    // 1300 and 1508 are not. The last two rows do the same for the range of 3.
    const Case cases[] = {
        {"melee vs ground", ePrefabs::SlimeGreen, 1100, eTeam::Team2, "Melee", 1, true},
        {"melee vs flyer", ePrefabs::SlimeThief, 1101, eTeam::Team2, "Melee", 1, false},
        {"ranged vs flyer", ePrefabs::SlimeThief, 1101, eTeam::Team2, "Range", 1, true},
        {"melee vs player's flyer", ePrefabs::SlimeThief, 1101, eTeam::Team1, "Melee", 1, true},
        {"kind 1299", ePrefabs::SlimeGreen, 1299, eTeam::Team2, "Melee", 1, true},
        {"kind 1300", ePrefabs::SlimeGreen, 1300, eTeam::Team2, "Melee", 1, false},
        {"kind 1508", ePrefabs::SlimeGreen, 1508, eTeam::Team1, "Melee", 1, false},
        {"kind 1509", ePrefabs::SlimeGreen, 1509, eTeam::Team1, "Melee", 1, true},
        {"exactly at range", ePrefabs::SlimeGreen, 1100, eTeam::Team2, "Melee", 3, false},
        {"just inside", ePrefabs::SlimeGreen, 1100, eTeam::Team2, "Melee", 2.999f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The search starts at x 5, so a distance of 3 puts the target at 8, exactly on the limit
        // and not found, while 2.999 is still inside.
        CONCharacter* target = spawnCharacter(c.spawnKind, c.team, 5 + c.distance);
        // The kind is overwritten after spawning, so numbers such as 1299 can be tried on an
        // ordinary slime without a template of their own.
        target->_myKind = static_cast<ePrefabs>(c.kind);
        CONEntity* found = teams().findSingleTargetNear(c.team, 3, {5, 0, 0}, c.attackType);
        EXPECT_EQ(found, c.found ? target : nullptr);
        // The dead are never found.
        target->_myStatus = eCharacterStatus::Death;
        EXPECT_EQ(teams().findSingleTargetNear(c.team, 3, {5, 0, 0}, c.attackType), nullptr);
        // Kind and status are restored before the actor is freed, since a freed actor can be
        // handed out again by a later spawn.
        target->_myKind = c.spawnKind;
        target->_myStatus = eCharacterStatus::None;
        target->setActive(false);
    }
}

TEST_F(MGTeamTest, SingleTargetPrefersTheCastleSideMostAndCastleAttackers) {
    CONCharacter* far = monster(ePrefabs::SlimeGreen, 8);
    CONCharacter* near = monster(ePrefabs::SlimeGreen, 2);
    // Same x as near but later in the list: on a tie the earlier entry is kept.
    CONCharacter* tie = monster(ePrefabs::SlimeGreen, 2);
    EXPECT_EQ(teams().findSingleTargetNear(eTeam::Team2, 10, {0, 0, 0}, "Melee"), near);

    // Castle attackers win over a nearer monster; among them the smallest x.
    teams().addBaseAttacker(*far);
    CONCharacter* farther = monster(ePrefabs::SlimeGreen, 9);
    teams().addBaseAttacker(*farther);
    // The attackers stand at 8 and 9 and the plain monster at 2. The answer is 8, so the attackers
    // are compared among themselves before the list is looked at.
    EXPECT_EQ(teams().findSingleTargetNear(eTeam::Team2, 10, {0, 0, 0}, "Melee"), far);
    // A castle attacker out of range, or a flyer for a melee search, falls back to the list.
    EXPECT_EQ(teams().findSingleTargetNear(eTeam::Team2, 5, {0, 0, 0}, "Melee"), near);
    (void)tie;

    // On the player's side the one farthest forward wins.
    CONCharacter* back = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team1, -5);
    CONCharacter* front = spawnCharacter(ePrefabs::SlimeGreen, eTeam::Team1, -1);
    EXPECT_EQ(teams().findSingleTargetNear(eTeam::Team1, 10, {0, 0, 0}, "Melee"), front);
    (void)back;
}

// A search answers for the field as it is, whatever changed since the one before: each change
// turns the answer from one monster to the other.
TEST_F(MGTeamTest, SingleTargetSeesEveryChangeSinceTheLastSearch) {
    struct Monsters {
        // Refs rather than plain pointers, because some changes destroy a and the cleanup must be
        // able to tell.
        Ref<CONCharacter> a, b;
    };
    struct Case {
        const char* what;
        // Before the first search; a's BeHit box may be moved to put its centre past b's.
        platform::Vector2 aBox;
        bool attackers;
        // Makes the change and returns the monster that the next search should find.
        std::function<CONEntity*(Monsters&)> change;
    };
    // Monsters have an x scale of -1, so an offset of -3 moves the box centre by +3: a at 2 is
    // then measured at 5, past b at 4.
    const platform::Vector2 standard{0, 0.5f}, behindB{-3, 0.5f};
    const auto holderAt = [](float x) -> platform::GameObject& {
        platform::GameObject& holder = platform::GameObject::Create("Holder");
        holder.transform().setPosition({x, 0, 0});
        return holder;
    };
    const Case cases[] = {
        {"moved", standard, false,
         [&](Monsters& m) -> CONEntity* {
             m.a->setPosition(6, 0, 0);
             return m.b.get();
         }},
        {"castle attacker moved", standard, true,
         [&](Monsters& m) -> CONEntity* {
             m.a->setPosition(6, 0, 0);
             return m.b.get();
         }},
        {"re-parented", standard, false,
         [&](Monsters& m) -> CONEntity* {
             // With false the local position is kept, so a lands at 10 + 2 = 12, beyond both b and
             // the range of 10.
             m.a->transform().SetParent(&holderAt(10).transform(), false);
             return m.b.get();
         }},
        {"its parent moved", standard, false,
         [&](Monsters& m) -> CONEntity* {
             platform::GameObject& holder = holderAt(0);
             // With true the world position is kept and a stays at 2. The search that follows
             // takes in the new parent, so the holder's move is then the one change left to
             // notice.
             m.a->transform().SetParent(&holder.transform(), true);
             EXPECT_EQ(teams().findSingleTargetNear(eTeam::Team2, 10, {0, 0, 0}, "Melee"), m.a.get());
             holder.transform().setPosition({10, 0, 0});
             return m.b.get();
         }},
        {"turned", behindB, false,
         [&](Monsters& m) -> CONEntity* {
             // Turning a to face the other way flips the offset: its centre goes from 2 + 3 = 5 to
             // 2 - 3 = -1, now ahead of b.
             m.a->transform().setLocalScale({1, 1, 1});
             return m.a.get();
         }},
        {"box moved", standard, false,
         [&](Monsters& m) -> CONEntity* {
             m.a->_beHitCol->_colPos = behindB;
             return m.b.get();
         }},
        {"box destroyed", behindB, false,
         [&](Monsters& m) -> CONEntity* {
             platform::Destroy(m.a->_beHitColliderObj.get());
             step();
             // Without its box a is still a valid target, and the offset that had put it behind b
             // no longer counts.
             return m.a.get();
         }},
        {"freed", standard, false,
         [&](Monsters& m) -> CONEntity* {
             m.a->setActive(false);
             return m.b.get();
         }},
        {"freed and spawned again from the pool", standard, false,
         [&](Monsters& m) -> CONEntity* {
             m.b->setActive(false);
             m.a->setActive(false);
             // Searching while both are freed makes the empty field the latest answer, which the
             // respawn must then overturn.
             EXPECT_EQ(teams().findSingleTargetNear(eTeam::Team2, 10, {0, 0, 0}, "Melee"), nullptr);
             CONEntity* again = monster(ePrefabs::SlimeGreen, 1);
             EXPECT_TRUE(again == m.a.get() || again == m.b.get());
             return again;
         }},
        {"destroyed", standard, false,
         [&](Monsters& m) -> CONEntity* {
             platform::Destroy(&m.a->gameObject());
             step();
             return m.b.get();
         }},
        {"taken out of the list by hand", standard, false,
         [&](Monsters& m) -> CONEntity* {
             // Edits the list directly, with no call to the manager, so a search cannot depend on
             // being told about removals.
             auto& list = teams()._charListTeamArray[1];
             list.erase(std::find(list.begin(), list.end(), Ref<CONEntity>(m.a.get())));
             return m.b.get();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monsters m{monster(ePrefabs::SlimeGreen, 2), monster(ePrefabs::SlimeGreen, 4)};
        m.a->_beHitCol->_colPos = c.aBox;
        if (c.attackers) {
            teams().addBaseAttacker(*m.a);
            teams().addBaseAttacker(*m.b);
        }
        CONEntity* first = c.aBox == standard ? m.a.get() : m.b.get();
        // This search has to come before the change: anything the manager remembers from it would
        // be out of date by the second one.
        EXPECT_EQ(teams().findSingleTargetNear(eTeam::Team2, 10, {0, 0, 0}, "Melee"), first);
        CONEntity* expected = c.change(m);
        EXPECT_EQ(teams().findSingleTargetNear(eTeam::Team2, 10, {0, 0, 0}, "Melee"), expected);
        // Attackers take precedence over the list, so any left over would decide the next case.
        teams().removeBaseAttackers();
        for (const Ref<CONCharacter>& left : {m.a, m.b}) {
            if (!left) continue;
            // An actor without its box is not used again.
            if (UCCollider2D* box = left->_beHitCol.get()) {
                // The actor may be reused by the next case, which expects the standard box unless
                // it sets another.
                box->_colPos = standard;
                if (left->isActive()) left->setActive(false);
            } else {
                platform::Destroy(&left->gameObject());
            }
        }
        step();
    }
}

TEST_F(MGTeamTest, CastleAttackersAreListedOncePerIdAndLeaveWhenFreed) {
    CONCharacter* slime = monster(ePrefabs::SlimeGreen, 3);
    EXPECT_FALSE(teams().isBaseAttackers());
    teams().addBaseAttacker(*slime);
    teams().addBaseAttacker(*slime);
    EXPECT_EQ(teams()._baseAttackers.size(), 1u);
    EXPECT_TRUE(teams().isBaseAttackers());
    slime->setActive(false);
    EXPECT_FALSE(teams().isBaseAttackers());
    CONCharacter* other = monster(ePrefabs::SlimeGreen, 3);
    teams().addBaseAttacker(*other);
    teams().removeBaseAttackers();
    EXPECT_FALSE(teams().isBaseAttackers());
}

TEST_F(MGTeamTest, RandomTargetsAreAllInListOrderWhenTooFewElseDistinctInDrawnOrder) {
    std::vector<Ref<CONEntity>> three;
    for (float x : {1.0f, 2.0f, 3.0f}) three.emplace_back(monster(ePrefabs::SlimeGreen, x));
    CONCharacter* outside = monster(ePrefabs::SlimeGreen, 20);
    (void)outside;
    std::vector<Ref<CONEntity>> got;
    // Three candidates are in range and five are asked for, so nothing is drawn and the monster at
    // 20 stays out.
    teams().findMultiRndTarget(eTeam::Team2, 10, {0, 0, 0}, 5, got);
    EXPECT_EQ(got, three);

    std::vector<Ref<CONEntity>> five = three;
    for (float x : {4.0f, 5.0f}) five.emplace_back(monster(ePrefabs::SlimeGreen, x));
    platform::RandomStream expected = engine.core().random();
    std::vector<int> order;
    // Repeated indexes are thrown away but still use up a draw: draws of 3, 3, 1 give the order 3,
    // 1. Indexes count the candidates in range, so 3 means the monster at 4, not the one at 20
    // that was spawned before it.
    while (order.size() < 5) {
        const int index = expected.range(0, 5);
        if (std::find(order.begin(), order.end(), index) == order.end()) order.push_back(index);
    }
    // Exactly as many candidates as asked for already counts as enough, so the result follows the
    // draws and not the list.
    teams().findMultiRndTarget(eTeam::Team2, 10, {0, 0, 0}, 5, got);
    ASSERT_EQ(got.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(got[i], five[static_cast<std::size_t>(order[i])]) << i;

    // The vector still holds five entries from the call before; asking for none must empty it.
    teams().findMultiRndTarget(eTeam::Team2, 10, {0, 0, 0}, 0, got);
    EXPECT_TRUE(got.empty());
}

TEST_F(MGTeamTest, RemovingMinionsFreesMonstersMinionsAndTowersButKeepsBasesAndHeroes) {
    CONEntity* base = spawn(ePrefabs::BaseTest1, eTeam::Team1, -14);
    CONEntity* hero = spawn(ePrefabs::Paladin, eTeam::Team1, -2);
    CONEntity* sword = spawn(ePrefabs::MinionHumanSword, eTeam::Team1, -3);
    CONEntity* bow = spawn(ePrefabs::MinionHumanBow, eTeam::Team1, -4);
    // A monster kind on the player's side is removed along with the minions; being on that team
    // does not protect it.
    CONEntity* captured = spawn(ePrefabs::SlimeGreen, eTeam::Team1, -5);
    teams().removeMinions(eTeam::Team1);
    EXPECT_EQ(teams()._charListTeamArray[0], (std::vector<Ref<CONEntity>>{base, hero}));
    for (CONEntity* freed : {sword, bow, captured}) EXPECT_FALSE(freed->isActive());

    teams().killDefeatedTeam(eTeam::Team1);
    EXPECT_EQ(dynamic_cast<CONCharacter*>(hero)->_myCurHP, 0);
}

TEST_F(MGTeamTest, EquipmentRefreshRereadsRangesAndHitsOfThePlayersSide) {
    CONCharacter* hero = spawnCharacter(ePrefabs::Paladin, eTeam::Team1, 0);
    CONCharacter* slime = monster(ePrefabs::SlimeGreen, 3);
    // Zeroed so that the values checked afterwards can only come from the refresh. The slime is
    // zeroed too, and must stay so because it is on the other side.
    hero->_attackRange = 0;
    hero->_hitData->_hitMaxCount = 0;
    slime->_attackRange = 0;
    // Each member of the player's side draws its detect range in list order; the castle side is
    // listed before the hero.
    platform::RandomStream expected = engine.core().random();
    float heroRange = 0;
    for (const Ref<CONEntity>& member : teams()._charListTeamArray[0]) {
        const auto* character = dynamic_cast<const CONCharacter*>(member.get());
        // Members that are not characters take no draw; drawing for them here would shift the
        // hero's expected range.
        if (!character) continue;
        const MyCharacterData& sheet = character->_myCharDt;
        const float drawn = expected.range(sheet.getRange(), sheet.getRangeEnd());
        if (character == hero) heroRange = drawn;
    }
    teams().InitMyTeamItemData();
    EXPECT_FLOAT_EQ(hero->_attackRange, 1.2f);
    EXPECT_EQ(hero->_hitData->_hitMaxCount, 2);
    EXPECT_FLOAT_EQ(hero->_detectRange, heroRange);
    EXPECT_GE(heroRange, 3.0f);
    EXPECT_LE(heroRange, 6.0f);
    EXPECT_EQ(slime->_attackRange, 0);
}

}  // namespace
