/*
 * Checks which target findSkillTarget picks for each hero kind and which point it aims at. One
 * test runs every row over the same field: the hero, a slime at 3 and the opposing base at 8, with
 * a skill range of 10. A row's prepare step may then move, free or assign units before the search.
 * The search reports through _mySkillTarget and _skillTargetPos, and both are filled with other
 * values first so that stale results show.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "tests/game/combatants/heroes/HeroKindFixture.h"

namespace {

using platform::Vector3;

enum class Found { None, Slime, Base, Self };
// Centre is the target's getCenter, Position its transform position, and Between the point halfway
// in x from the target to the opposing base.
enum class Aim { Centre, Position, Between };

// One hero kind with the expected target and aim; aim is not looked at when found is None.
struct SearchCase {
    const char* name;
    const char* heroType;
    const char* skillType;
    Found found;
    Aim aim = Aim::Centre;
    // Runs after the slime at 3 and the monsters' base at 8 stand.
    std::function<void(CONHero&, CONCharacter& slime, CONCharacter& base)> prepare = {};
};

void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class SkillTargetSearch : public HeroKindFixture, public testing::WithParamInterface<SearchCase> {};

// In the rows that expect the base, the slime at 3 is nearer and in range but is passed over, so
// these kinds do not simply take the nearest enemy. Moving a unit to 30 puts it beyond the range
// of 10.
const SearchCase kSearchCases[] = {
    {"NearestEnemy", "CONHeroPaladin", "CONSkillPaladin", Found::Slime},
    {"NearestEnemyOutOfRange", "CONHeroPaladin", "CONSkillPaladin", Found::None, Aim::Centre,
     [](CONHero&, CONCharacter& slime, CONCharacter&) { HeroKindFixture::place(slime, 30); }},
    {"AimedHalfwayToTheOpposingBase", "CONHeroJamega", "CONSkillJamega", Found::Slime, Aim::Between},
    {"MageAimedHalfway", "CONHeroMage", "CONSkillJamega", Found::Slime, Aim::Between},
    {"NewburyFallsBackToTheBase", "CONHeroNewbury", "CONSkillNewbury", Found::Base},
    {"ChacaraAimsAtThePosition", "CONHeroChacara", "CONSkillChacara", Found::Base, Aim::Position},
    {"TuteoFallsBackToTheBase", "CONHeroTuteo", "CONSkillTuteo", Found::Base},
    {"IonmaskFallsBackToTheBase", "CONHeroIonmask", "CONSkillIonmask", Found::Base},
    {"HeroOrBaseOutOfRange", "CONHeroNewbury", "CONSkillNewbury", Found::None, Aim::Centre,
     [](CONHero&, CONCharacter&, CONCharacter& base) { HeroKindFixture::place(base, 30); }},
    {"FogeyeTakesItsCurrentTarget", "CONHeroFogeye", "CONSkillFogeye", Found::Slime, Aim::Centre,
     [](CONHero& hero, CONCharacter& slime, CONCharacter&) { hero._myTarget = &slime; }},
    {"FogeyeWithoutTarget", "CONHeroFogeye", "CONSkillFogeye", Found::None},
    {"MonkFindsItself", "CONHeroMonk", "CONSkillJamega", Found::Self, Aim::Centre,
     [](CONHero&, CONCharacter& slime, CONCharacter& base) {
         // With both enemies gone the Monk still finds a target, which shows that its search does
         // not depend on them.
         slime.setActive(false);
         base.setActive(false);
     }},
    {"WarriorFindsItself", "CONHeroWarrior", "CONSkillIonmask", Found::Self, Aim::Centre,
     [](CONHero&, CONCharacter& slime, CONCharacter&) { slime.setActive(false); }},
};

TEST_P(SkillTargetSearch, FindsTheKindsTargetOrClearsIt) {
    const SearchCase& c = GetParam();
    // The range comes from the skill component when it is enabled.
    CONHero* hero = make(ePrefabs::Paladin, c.heroType, c.skillType, R"("_skillDetectRange": 10)");
    ASSERT_NE(hero, nullptr);
    // Confirms that the range arrived from the skill; the rows that place a unit out of reach at
    // 30 rely on it.
    EXPECT_EQ(hero->_mySkillDetectRange, 10);
    CONCharacter& slime = *slimeAt(3);
    CONCharacter& base = placeBase(eTeam::Team2, 8);
    if (c.prepare) c.prepare(*hero, slime, base);
    // No unit stands here, so this value tells an untouched aim from a written one. It matters for
    // the Base rows, where the target set below already equals the expected one.
    const Vector3 before{-50, -50, -50};
    hero->_mySkillTarget = &base;  // a search starts from none
    hero->_skillTargetPos = before;

    hero->findSkillTarget();

    CONEntity* expected = nullptr;
    switch (c.found) {
        case Found::None:
            break;
        case Found::Slime:
            expected = &slime;
            break;
        case Found::Base:
            expected = &base;
            break;
        case Found::Self:
            expected = hero;
            break;
    }
    EXPECT_EQ(hero->_mySkillTarget.get(), expected);
    // When nothing is found the target is cleared but the aim keeps its old value.
    if (!expected) {
        EXPECT_EQ(hero->_skillTargetPos, before);
        return;
    }
    const Vector3 at = expected->transform().position();
    switch (c.aim) {
        case Aim::Centre:
            EXPECT_EQ(hero->_skillTargetPos, expected->getCenter());
            break;
        case Aim::Position:
            EXPECT_EQ(hero->_skillTargetPos, at);
            break;
        case Aim::Between:
            // With the slime at 3 and the base at 8 the aim is (8 + 3) / 2 = 5.5 in x, while y and
            // z stay the slime's.
            EXPECT_EQ(hero->_skillTargetPos, Vector3((8 + at.x) / 2, at.y, at.z));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(HeroKinds, SkillTargetSearch, testing::ValuesIn(kSearchCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
