/*
 * Puts real hero classes on a battlefield by giving the Paladin or Archer slot a template with the
 * hero and skill class under test. SetUp readies the types, the skeleton and the battle, then make
 * builds a hero that castUntilShot can drive through a skill. shotAim supplies the aim of a
 * projectile for comparison.
 */
#include "tests/game/combatants/heroes/HeroKindFixture.h"
#include "tests/support/TestJson.h"

void HeroKindFixture::SetUp() {
    HeroFixture::SetUp();
    // The sound manager the kinds play through.
    platform::PlatformRuntime::install(engine.core());
    GameTypes::registerAll();
    platform::SkeletonLibrary::add(
        platform::SkeletonData::fromJson(testjson::parse(kKindSkeleton), "KindHero"));
    addCharacter(ePrefabs::SlimeGreen);
    startBattle();
    GamePlayData::_wpDic[eTeam::Team1] = 10;
}

CONHero* HeroKindFixture::make(ePrefabs slot, const std::string& heroType, const std::string& skillType,
                               const std::string& skillFields, float x) {
    // The slot's name serves as _myKind too, so the hero uses that slot's table rows and saved
    // data whatever its class.
    const std::string name = EnumName(slot);
    std::string children = kCharacterAreas;
    children.insert(children.rfind(']'), R"(,
        {"name": "ShootPosAtk", "transform": {"position": [0.5, 1, 0]}},
        {"name": "ShootPosAdd", "transform": {"position": [0.3, 1.5, 0]}},
        {"name": "SpriteObject", "components": [{"type": "SkeletonAnimation", "fields": {"skeleton": "KindHero"}}]},
        {"name": "Skill", "components": [{"type": ")" +
                                             skillType + R"(", "fields": {"_atkTwoCount": 3)" +
                                             (skillFields.empty() ? "" : ", " + skillFields) + "}}]}");
    addTemplate(slot, R"({"name": ")" + name + R"(", "components": [{"type": ")" + heroType +
                          R"(", "fields": {"_myKind": ")" + name + R"("}}], "children": )" + children + "}");
    auto* hero = dynamic_cast<CONHero*>(heroes().createHeroInLobby(slot, 0));
    // A template that yields no CONHero gives null, which callers must check.
    if (hero) place(*hero, x);
    return hero;
}

long HeroKindFixture::castUntilShot(CONHero& hero) {
    heroes().pushedHero(hero._myKind, eTeam::Team1);
    EXPECT_EQ(hero.getStatus(), eCharacterStatus::SkillReady);
    // In "KindHero" the ready animation lasts 0.3 s and the first shoot event comes 0.1 s into the
    // skill, about 0.4 s after the press.
    runUntil([&] { return hero._bSkillShot; }, 2);
    return frame();
}

float HeroKindFixture::shotAim(ePrefabs kind, const platform::Vector3& at) {
    auto* arrow = dynamic_cast<CONProjectile*>(pool().createObj(kind, {0, 0, 0}));
    if (!arrow) return 0;
    arrow->shoot(at, eTeam::Team1, std::make_shared<BaseHitData>(), ePrefabs::None);
    const float x = arrow->_myTargetPos.x;
    // The probe shot is switched off once its aim is read, so it neither flies on nor appears
    // among the active shots.
    arrow->setActive(false);
    return x;
}
