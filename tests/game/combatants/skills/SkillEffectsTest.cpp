/*
 * Checks where the Drock skill puts its explosion and when it shows its slash, and how camera
 * shakes move the camera and give it back. The skill tests build a hero through the shared
 * fixture, cast until the shot falls, and then read the skill's fields and the active effects. The
 * camera tests register a camera at a known resting position, so an offset left behind by a shake
 * shows as a difference from it.
 */
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "battle/hits/CatchData.h"
#include "combatants/skills/CONSkillDrock.h"
#include "core/util/CameraShake.h"
#include "platform/render/Camera.h"
#include "tests/game/combatants/skills/SkillKindFixture.h"

namespace {

using platform::Vector3;

// ---- Drock ----

struct ScaleCase {
    float scale;
    // Multiplies the detect range of 3 to give the expected x offset: -1 expects the explosion at
    // centre.x - 3.
    float sign;
};

class DrockExplosion : public SkillKindFixture, public testing::WithParamInterface<ScaleCase> {};

// The comparison with one is exact: 1.2 has the same sign as 1, yet it falls in with -1 and puts
// the explosion on the other side.
TEST_P(DrockExplosion, LiesAheadOnlyWhenTheScaleIsExactlyOne) {
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroDrock", "CONSkillDrock", R"("_skillDetectRange": 3)");
    ASSERT_NE(hero, nullptr);
    hero->transform().setLocalScale({GetParam().scale, 1, 1});
    const Vector3 centre = hero->getCenter();
    const Vector3 at = dynamic_cast<CONSkillDrock&>(*hero->_myCONSkill).getExplosionPos();
    EXPECT_EQ(at, Vector3(centre.x + GetParam().sign * 3, centre.y, centre.z));
}

INSTANTIATE_TEST_SUITE_P(SkillKinds, DrockExplosion,
                         testing::Values(ScaleCase{1, 1}, ScaleCase{-1, -1}, ScaleCase{1.2f, -1}),
                         [](const auto& info) { return "Scale" + std::to_string(info.index); });

TEST_F(SkillKindFixture, DrockShowsItsSlashOncePerFiringAndNotAfterACutCast) {
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroDrock", "CONSkillDrock", R"("_skillDetectRange": 3)");
    ASSERT_NE(hero, nullptr);
    toughen(*slimeAt(2));
    auto& skill = dynamic_cast<CONSkillDrock&>(*hero->_myCONSkill);
    castUntilShot(*hero);
    EXPECT_EQ(active(ePrefabs::Fx_CrossSlash).size(), 1u);
    EXPECT_EQ(active(ePrefabs::Fx_CrossSlashHit).size(), 1u);
    CONWAatk* area = nullptr;
    // The skill's own area is told from others by sharing the skill's _bhData record.
    for (CONWAatk* a : active<CONWAatk>(ePrefabs::WideAreaAtk))
        if (a->_hitData == skill._bhData) area = a;
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->_attackCol->_colSize, platform::Vector2(6, 6));
    EXPECT_EQ(area->transform().position().x, skill.getExplosionPos().x);
    // The firing clears the flag for the next cast.
    EXPECT_FALSE(skill._bEffFirstDone);
    stepSeconds(3);
    // Slashes left from the first cast are switched off, so a later non-empty list can only come
    // from a new one.
    for (CONEntity* fx : active(ePrefabs::Fx_CrossSlash)) fx->setActive(false);

    // The next cast is cut by a catch after its direction event: the flag stays set, and a second
    // direction event shows nothing more.
    skill._curSkillCoolDown = 0;
    heroes().pushedHero(hero->_myKind, eTeam::Team1);
    // Stops between the direction event, which sets the flag, and the firing, which would clear
    // it.
    runUntil([&] { return skill._bEffFirstDone; }, 2);
    for (CONEntity* fx : active(ePrefabs::Fx_CrossSlash)) fx->setActive(false);
    send(*hero, "Skill_Direction1");
    EXPECT_TRUE(active(ePrefabs::Fx_CrossSlash).empty());
    auto caught = std::make_shared<CatchData>();
    caught->_catchTime = 0.5f;
    hero->beHit(nullptr, caught);
    step();
    EXPECT_EQ(hero->getStatus(), eCharacterStatus::Catch);
    stepSeconds(2);
    // The cut cast never reached the point that starts the cooldown, so the next cast need not
    // wait.
    EXPECT_EQ(skill._curSkillCoolDown, 0);
    EXPECT_TRUE(skill._bEffFirstDone);
    // The flag left by the cut cast suppresses this cast's slash; its firing then clears the flag.
    castUntilShot(*hero);
    EXPECT_TRUE(active(ePrefabs::Fx_CrossSlash).empty());
    EXPECT_FALSE(skill._bEffFirstDone);
}

// ---- camera shakes ----

class CameraShakes : public SkillKindFixture {
protected:
    void SetUp() override {
        SkillKindFixture::SetUp();
        platform::GameObject& camera = engine.object("Battle Camera");
        camera.transform().setPosition(rest);
        GameSceneClass::_gMainCamTs = &camera.transform();
        cam = &camera.transform();
    }
    // The x of 7 lets a test tell an offset alone (-1 to 1) from one added to the camera's x (6 to
    // 8).
    const Vector3 rest{7, 2, -10};
    platform::Transform* cam = nullptr;
};

TEST_F(CameraShakes, IonmaskShakesAroundTheAxisAndPutsTheCameraBack) {
    CONHero* hero = make(ePrefabs::Paladin, "CONHeroIonmask", "CONSkillIonmask",
                         R"("_skillDetectRange": 10, "_exploRange": 5, "_slowTime": 3, "_slowRate": -40)");
    ASSERT_NE(hero, nullptr);
    placeBase(eTeam::Team2, 5);
    const long shot = castUntilShot(*hero);
    runUntil([&] { return cam->position() != rest; }, 1);
    // A tenth of a second after the strike.
    EXPECT_NEAR(frame() - shot, 5, 1);
    for (int frame = 0; frame < 20; ++frame) {
        const Vector3 at = cam->position();
        // The offset alone: the camera's own x is not added.
        EXPECT_LE(std::fabs(at.x), 1.0f) << frame;
        EXPECT_LE(std::fabs(at.y - rest.y), 1.0f) << frame;
        EXPECT_EQ(at.z, -10) << frame;
        step();
    }
    // With the 20 frames above this makes 28 since the shake began, 0.56 s at 50 frames a second.
    step(8);
    EXPECT_EQ(cam->position(), rest);
}

// Overlapping shakes, or one stopped with its owner, left the camera where a shake had put it.
TEST_F(CameraShakes, OverlappingAndStoppedShakesLeaveTheCameraAtRest) {
    // Each shake gets its own owner, so that switching one object off stops only its coroutine;
    // both move the same cam.
    auto& first = engine.object("First").AddComponent<platform::Camera>();
    auto& second = engine.object("Second").AddComponent<platform::Camera>();
    first.StartCoroutine(CameraShake::shake(0, 0.5f, cam));
    step(10);
    // Starts 0.2 s into the first shake, while the camera is displaced. The first ends at step 25
    // and the second at 35, so the camera is still off at step 30 and back at 45.
    second.StartCoroutine(CameraShake::shake(0, 0.5f, cam));
    step(20);
    EXPECT_NE(cam->position(), rest);
    step(15);
    EXPECT_EQ(cam->position(), rest);

    // Five seconds cannot run out in the few steps below, so the return to rest must come from
    // stopping the owner.
    first.StartCoroutine(CameraShake::shake(0, 5, cam));
    step(5);
    EXPECT_NE(cam->position(), rest);
    first.gameObject().SetActive(false);
    step();
    EXPECT_EQ(cam->position(), rest);
}

}  // namespace
