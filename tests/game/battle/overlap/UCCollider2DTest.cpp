#include "battle/overlap/UCCollider2D.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/actors/CONCharacter.h"
#include "battle/actors/CONEntity.h"
#include "battle/managers/MGTeam.h"
#include "battle/overlap/MGUCCollider2D.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

// Records the overlap reports its areas receive.
class Witness : public CONEntity {
public:
    static void describe(platform::TypeBuilder<Witness>& t) { t.base<CONEntity>(); }
    void OnCustomCollision(UCCollider2D& other) override {
        log.push_back("in " + other.gameObject().parent()->name());
    }
    void OnCustomCollisionOut(UCCollider2D& other) override {
        log.push_back("out " + other.gameObject().parent()->name());
    }
    std::vector<std::string> log;
};

class UCCollider2DTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        platform::TypeRegistry::add<Witness>();
        enterLobby();
    }

    // An entity named `name` with one area child named by the area, at x.
    template <class T = Witness>
    T& spawnWith(const std::string& name, const std::string& areaName, float x, float width = 2,
                 float height = 2) {
        platform::GameObject& root = engine.object(name);
        root.SetActive(false);
        platform::GameObject& child = engine.object(areaName, &root.transform());
        UCCollider2D& area = child.AddComponent<UCCollider2D>();
        area._colName = areaName;
        area._colSize = {width, height};
        T& entity = root.AddComponent<T>();
        entity._myKind = ePrefabs::MyTouchCol;  // no extra touch area
        root.SetActive(true);
        entity.setPosition(x, 0, 0);
        return entity;
    }
};

TEST_F(UCCollider2DTest, BoxesOverlapUpToTouchingEdges) {
    struct Case {
        float distance;
        bool overlap;
    };
    for (const Case& c : {Case{2.0f, true}, Case{2.001f, false}, Case{0.0f, true}, Case{-2.0f, true}}) {
        SCOPED_TRACE(c.distance);
        Witness& a = spawnWith("A", "BeHitCollider", 0);
        Witness& b = spawnWith("B", "BeHitCollider", c.distance);
        EXPECT_EQ(MGUCCollider2D::isCollided(*a._beHitCol, *b._beHitCol), c.overlap);
        b._beHitColliderObj->SetActive(false);
        EXPECT_FALSE(MGUCCollider2D::isCollided(*a._beHitCol, *b._beHitCol));
    }
}

TEST_F(UCCollider2DTest, TagsComeFromTheNameAndTheTeam) {
    struct Case {
        const char* name;
        eTeam team;
        eCollisionTag tag;
        eCollisionTag polls;
    };
    const Case cases[] = {
        {"AttackCollider", eTeam::Team1, eCollisionTag::AttackTeam1, eCollisionTag::BeHitTeam2},
        {"AttackCollider", eTeam::None, eCollisionTag::AttackTeam2, eCollisionTag::BeHitTeam1},
        {"BeHitCollider", eTeam::Team1, eCollisionTag::BeHitTeam1, eCollisionTag::None},
        {"BeHitCollider", eTeam::Team2, eCollisionTag::BeHitTeam2, eCollisionTag::None},
        {"EntityTouchCol", eTeam::Team2, eCollisionTag::TouchEn, eCollisionTag::None},
        {"MyTouchCol", eTeam::None, eCollisionTag::TouchMy, eCollisionTag::TouchEn},
        {"HealCollider", eTeam::Team1, eCollisionTag::HealTeam1, eCollisionTag::BeHitTeam1},
        {"HealCollider", eTeam::Team2, eCollisionTag::HealTeam2, eCollisionTag::BeHitTeam2},
        {"Other", eTeam::Team1, eCollisionTag::None, eCollisionTag::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(c.team)));
        Witness& owner = spawnWith("Owner", "Area", 0);
        UCCollider2D& area = *owner.gameObject().children().front()->GetComponent<UCCollider2D>();
        area._colName = c.name;
        owner._myTeam = c.team;
        area.addEntityCol(owner);
        EXPECT_EQ(area._myColTag, c.tag);
        EXPECT_EQ(area._myTargetTag, c.polls);
    }
}

TEST_F(UCCollider2DTest, APollerReportsEachOverlapOnceInPairsAndAgainAfterLeaving) {
    Witness& victim = spawnWith("Victim", "BeHitCollider", 1);
    Witness& attacker = spawnWith("Attacker", "AttackCollider", 0);
    MGTeam& teams = *GameSceneClass::_gMGGame->_gTeamManager;
    teams.addTeam(victim, eTeam::Team2);
    // Already inside when bound: reported at once, the poller first.
    teams.addTeam(attacker, eTeam::Team1);
    EXPECT_EQ(attacker.log, std::vector<std::string>{"in Victim"});
    EXPECT_EQ(victim.log, std::vector<std::string>{"in Attacker"});

    engine.step(3);
    EXPECT_EQ(attacker.log.size(), 1u);

    victim.setPosition(10, 0, 0);
    engine.step(2);
    EXPECT_EQ(attacker.log, (std::vector<std::string>{"in Victim", "out Victim"}));
    EXPECT_EQ(victim.log, (std::vector<std::string>{"in Attacker", "out Attacker"}));

    victim.setPosition(1, 0, 0);
    engine.step();
    EXPECT_EQ(attacker.log.back(), "in Victim");

    // A victim switched off is forgotten on its side at once, and the poller sees it leave.
    victim._beHitColliderObj->SetActive(false);
    EXPECT_FALSE(victim._beHitCol->bColWithMe(*attacker._attackCol));
    engine.step();
    EXPECT_EQ(attacker.log.back(), "out Victim");
    EXPECT_EQ(victim.log.back(), "out Attacker");
}

// Many overlaps at once, entering and leaving in an order unlike the one they were made in: each
// pair is remembered on both sides and reported once each way.
TEST_F(UCCollider2DTest, EveryOneOfManyOverlapsIsReportedOnceEachWay) {
    MGTeam& teams = *GameSceneClass::_gMGGame->_gTeamManager;
    std::vector<Witness*> victims;
    for (int i = 0; i < 12; ++i) {
        const float x = static_cast<float>((i * 5) % 12) / 4.0f;
        victims.push_back(&spawnWith("V" + std::to_string(i), "BeHitCollider", x, 0.1f));
        teams.addTeam(*victims.back(), eTeam::Team2);
    }
    Witness& attacker = spawnWith("Attacker", "AttackCollider", 1.5f, 6);
    teams.addTeam(attacker, eTeam::Team1);
    ASSERT_EQ(attacker.log.size(), victims.size());
    for (std::size_t i = victims.size(); i-- > 0;) {
        if (i % 3 == 0) victims[i]->setPosition(20, 0, 0);
    }
    engine.step();
    for (std::size_t i = 0; i < victims.size(); ++i) {
        SCOPED_TRACE(i);
        const bool left = i % 3 == 0;
        EXPECT_EQ(victims[i]->log.size(), left ? 2u : 1u);
        EXPECT_EQ(attacker._attackCol->bColWithMe(*victims[i]->_beHitCol), !left);
        EXPECT_EQ(victims[i]->_beHitCol->bColWithMe(*attacker._attackCol), !left);
    }
    EXPECT_EQ(attacker.log.size(), victims.size() + 4);
    engine.step(2);
    EXPECT_EQ(attacker.log.size(), victims.size() + 4);
}

TEST_F(UCCollider2DTest, ARemovalQueuedAndRegisteredAgainInOneFrameLeavesOneEntryLess) {
    Witness& victim = spawnWith("Victim", "BeHitCollider", 1);
    MGTeam& teams = *GameSceneClass::_gMGGame->_gTeamManager;
    teams.addTeam(victim, eTeam::Team2);
    teams.addTeam(victim, eTeam::Team2);
    const auto& list = GameSceneClass::_gColManager->colList(eCollisionTag::BeHitTeam2);
    ASSERT_EQ(list.size(), 2u);
    victim._beHitColliderObj->SetActive(false);
    victim._beHitColliderObj->SetActive(true);
    victim.setTeam(eTeam::Team2);
    EXPECT_EQ(list.size(), 3u);
    engine.step();
    EXPECT_EQ(list.size(), 2u);
}

// A pooled shot freed by one team and taken by the other within one frame: the flush takes the area out
// of the list it was freed from, not the one it has just joined.
TEST_F(UCCollider2DTest, ARemovalQueuedBeforeATeamChangeLeavesTheAreaOnlyInItsNewList) {
    Witness& shot = spawnWith("Shot", "AttackCollider", 1);
    MGTeam& teams = *GameSceneClass::_gMGGame->_gTeamManager;
    teams.addTeam(shot, eTeam::Team1);
    const auto& team1 = GameSceneClass::_gColManager->colList(eCollisionTag::AttackTeam1);
    const auto& team2 = GameSceneClass::_gColManager->colList(eCollisionTag::AttackTeam2);
    ASSERT_EQ(team1.size(), 1u);
    shot._attackColliderObj->SetActive(false);
    shot._attackColliderObj->SetActive(true);
    shot.setTeam(eTeam::Team2);
    engine.step();
    EXPECT_EQ(team1.size(), 0u) << "no entry left behind for the team that freed it";
    ASSERT_EQ(team2.size(), 1u);
    EXPECT_EQ(team2.front().get(), shot._attackCol.get());
}

// A report that makes an area joins the pass it happens in: the poller reads the list's length
// anew before each entry.
TEST_F(UCCollider2DTest, AnAreaRegisteredDuringAPassIsVisitedInThatPass) {
    struct Spawner : Witness {
        static void describe(platform::TypeBuilder<Spawner>& t) { t.base<Witness>(); }
        void OnCustomCollision(UCCollider2D& other) override {
            Witness::OnCustomCollision(other);
            if (late) GameSceneClass::_gMGGame->_gTeamManager->addTeam(*late, eTeam::Team2);
            late = nullptr;
        }
        Witness* late = nullptr;
    };
    platform::TypeRegistry::add<Spawner>();
    Witness& first = spawnWith("First", "BeHitCollider", 1);
    Witness& late = spawnWith("Late", "BeHitCollider", 1.5f);
    Spawner& attacker = spawnWith<Spawner>("Attacker", "AttackCollider", 0);
    attacker.late = &late;
    MGTeam& teams = *GameSceneClass::_gMGGame->_gTeamManager;
    teams.addTeam(first, eTeam::Team2);
    teams.addTeam(attacker, eTeam::Team1);
    EXPECT_EQ(attacker.log, (std::vector<std::string>{"in First", "in Late"}));
}

// Characters' attack boxes take 2.5 attack ranges of width; other kinds keep the template's.
TEST_F(UCCollider2DTest, AttackBoxesOfCharacterKindsAreWidenedToTheirReach) {
    struct Case {
        int kind;
        float width;
    };
    for (const Case& c : {Case{1099, 1}, Case{1100, 2}, Case{2999, 2}, Case{3000, 1}}) {
        SCOPED_TRACE(c.kind);
        CONCharacter& unit = spawnWith<CONCharacter>("Unit", "AttackCollider", 0, 1, 3);
        UCCollider2D& area = *unit._attackCol;
        unit._myKind = static_cast<ePrefabs>(c.kind);
        unit._attackRange = 0.8f;
        unit._attackColliderObj->SetActive(true);
        unit.setTeam(eTeam::Team1);
        EXPECT_FLOAT_EQ(area._colSize.x, c.width);
        EXPECT_FLOAT_EQ(area._colSize.y, 3);
    }
}

// An area that is off when its owner joins a team is not registered; switching it on and binding
// it registers it, switching it off queues its removal, so the lists do not grow with spawns.
TEST_F(UCCollider2DTest, SpawningAndFreeingAThousandTimesLeavesTheListsAsTheyWere) {
    addCharacter(ePrefabs::SlimeGreen);
    addCharacter(ePrefabs::Paladin);
    auto sizes = [this] {
        std::vector<std::size_t> out;
        for (const auto& list : GameSceneClass::_gColManager->_colList) out.push_back(list.size());
        return out;
    };
    const auto before = sizes();
    for (int i = 0; i < 1000; ++i) {
        CONEntity* hero = spawn(ePrefabs::Paladin, eTeam::Team1, 0);
        CONEntity* slime = spawn(ePrefabs::SlimeGreen, eTeam::Team2, 0.5f);
        if (i % 2 == 0) {
            // A swing: the attack area on and bound, as an attack's start does, then off again.
            hero->_attackColliderObj->SetActive(true);
            hero->_attackCol->initCol(*hero);
            step();
            hero->_attackColliderObj->SetActive(false);
        }
        hero->setActive(false);
        slime->setActive(false);
        step();
    }
    EXPECT_EQ(sizes(), before);
}

// Runs a piece of code at its next report, once.
class Disturber : public Witness {
public:
    static void describe(platform::TypeBuilder<Disturber>& t) { t.base<Witness>(); }
    void OnCustomCollision(UCCollider2D& other) override {
        Witness::OnCustomCollision(other);
        if (auto run = std::exchange(atNextReport, nullptr)) run();
    }
    std::function<void()> atNextReport;
};

// Polled lists longer than a whole scan pays for are searched through a sorted copy. Whatever moves
// an area or changes its box after a poll, even during a report of that frame, the next poll sees
// as a full pass would: here the first poller's report makes the change and the second poller, in
// the same frame, must report what it changed.
TEST_F(UCCollider2DTest, AManyAreaListIsPolledExactlyWhateverChangedSinceTheLastPoll) {
    platform::TypeRegistry::add<Disturber>();
    struct Field {
        float base;
        std::vector<Witness*> victims;  // V0 sets the change off; V17 and V18 are changed
        platform::GameObject* holder;
        platform::GameObject* marker;
        Witness* late;
        Witness& v(int i) const { return *victims[static_cast<std::size_t>(i)]; }
        UCCollider2D& box(int i) const { return *v(i)._beHitCol; }
    };
    struct Case {
        const char* change;
        std::function<void(Field&)> prepare;  // some frames before
        std::function<void(Field&)> make;     // in the first poller's report
        std::vector<std::string> seen;        // the second poller's reports in that frame
    };
    const auto at = [](Witness& w, float x) { w.setPosition(x, 0, 0); };
    const Case cases[] = {
        {"moved", nullptr, [&](Field& f) { at(f.v(17), f.base + 20); }, {"in V17"}},
        {"moved with the whole list's order reversed",
         nullptr,
         [&](Field& f) {
             for (int i = 1; i < 40; ++i) at(f.v(i), f.base + 100 + static_cast<float>(39 - i));
             at(f.v(38), f.base + 20);
         },
         {"in V38"}},
        {"moved in y only",
         [&](Field& f) { f.v(17).setPosition(f.base + 20, 50, 0); },
         [&](Field& f) { at(f.v(17), f.base + 20); },
         {"in V17"}},
        {"a held one moved out in y only",
         [&](Field& f) { at(f.v(18), f.base + 20); },
         [&](Field& f) { f.v(18).setPosition(f.base + 20, 50, 0); },
         {"out V18"}},
        {"re-parented under a placed object",
         [](Field& f) {
             f.holder->transform().setLocalPosition({-97, 0, 0});
         },
         [](Field& f) { f.v(17).transform().SetParent(&f.holder->transform(), false); },
         {"in V17"}},
        {"carried in by a new parent",
         [](Field& f) { f.v(17).transform().SetParent(&f.holder->transform(), true); },
         [](Field& f) {
             f.holder->transform().Translate({-97, 0, 0});
         },
         {"in V17"}},
        {"a held one carried out by a new parent",
         [&](Field& f) {
             at(f.v(18), f.base + 20);
             f.v(18).transform().SetParent(&f.holder->transform(), true);
         },
         [](Field& f) {
             f.holder->transform().Translate({50, 0, 0});
         },
         {"out V18"}},
        {"offset",
         nullptr,
         [](Field& f) {
             f.box(17)._colPos = {-97, 0};
         },
         {"in V17"}},
        {"size",
         nullptr,
         [](Field& f) {
             f.box(17)._colSize = {200, 2};
         },
         {"in V17"}},
        {"switched on",
         [&](Field& f) {
             at(f.v(17), f.base + 20);
             f.box(17)._bOnOff = false;
         },
         [](Field& f) { f.box(17)._bOnOff = true; },
         {"in V17"}},
        {"a held one switched off",
         [&](Field& f) { at(f.v(18), f.base + 20); },
         [](Field& f) { f.box(18)._bOnOff = false; },
         {"out V18"}},
        {"set to follow another transform",
         nullptr,
         [](Field& f) { f.box(17)._positionStdTs = f.marker->transform(); },
         {"in V17"}},
        {"the transform it follows moved",
         [](Field& f) {
             f.marker->transform().setLocalPosition({f.base + 300, 0, 0});
             f.box(17)._positionStdTs = f.marker->transform();
         },
         [](Field& f) {
             f.marker->transform().setLocalPosition({f.base + 20, 0, 0});
         },
         {"in V17"}},
        {"registered during the pass",
         nullptr,
         [](Field& f) { GameSceneClass::_gMGGame->_gTeamManager->addTeam(*f.late, eTeam::Team2); },
         {"in Late"}},
    };
    MGTeam& teams = *GameSceneClass::_gMGGame->_gTeamManager;
    float base = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Each case on a stretch of its own, far from the others.
        base += 1000;
        Field f{base, {}, &engine.object("Holder"), &engine.object("Marker"), nullptr};
        f.holder->transform().setLocalPosition({base, 0, 0});
        f.marker->transform().setLocalPosition({base + 20, 0, 0});
        for (int i = 0; i < 40; ++i) {
            f.victims.push_back(&spawnWith("V" + std::to_string(i), "BeHitCollider", base + 100 + i));
            teams.addTeam(*f.victims.back(), eTeam::Team2);
        }
        f.late = &spawnWith("Late", "BeHitCollider", base + 20);
        Disturber& first = spawnWith<Disturber>("A", "AttackCollider", base);
        Witness& second = spawnWith("B", "AttackCollider", base + 20);
        teams.addTeam(first, eTeam::Team1);
        teams.addTeam(second, eTeam::Team1);
        if (c.prepare) c.prepare(f);
        step(2);
        second.log.clear();
        first.atNextReport = [&] { c.make(f); };
        at(f.v(0), base);
        step();
        EXPECT_EQ(first.log, std::vector<std::string>{"in V0"});
        EXPECT_EQ(second.log, c.seen);
        step();
        for (const Witness* victim : f.victims) {
            EXPECT_EQ(second._attackCol->bColWithMe(*victim->_beHitCol),
                      MGUCCollider2D::isCollided(*second._attackCol, *victim->_beHitCol))
                << victim->gameObject().name();
        }
    }
}

}  // namespace
