/*
 * Loads the shot and effect templates by kind, makes an object from each and checks the parts that
 * the battle code looks up on it. The fixture starts an engine, registers the game's types and
 * keeps an inactive parent under which copies are made. The tests then walk ranges of kind values,
 * 3000 to 3030 for shots and 4000 to 4032 for effects. The last test compares those same kinds
 * with the counts written in the pool's own template, without starting the pool.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/overlap/UCCollider2D.h"
#include "battle/shots/CONArcherArrow.h"
#include "battle/shots/CONArrow.h"
#include "battle/shots/CONBouncingProjectile.h"
#include "battle/shots/CONBrokenArrow.h"
#include "battle/shots/CONCatapuItBomb.h"
#include "battle/shots/CONDirectFire.h"
#include "battle/shots/CONEffect.h"
#include "battle/shots/CONHeroGrenade.h"
#include "battle/shots/CONHumanBomb.h"
#include "battle/shots/CONHumanCatapuItBomb.h"
#include "battle/shots/CONSkeletonArrow.h"
#include "battle/shots/CONThrowingBomb.h"
#include "battle/shots/CONWAatk.h"
#include "battle/shots/CONWideHeal.h"
#include "boot/GameTypes.h"
#include "core/enums/EnumText.h"
#include "core/registry/ePrefabs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/PlatformRuntime.h"

namespace {

using platform::GameObject;
using platform::Vector2;

// The class each shot kind carries, by its exact type name.
const std::map<ePrefabs, std::string>& shotClasses() {
    // Built once, on the first call, and shared by the tests after that. There are 31 rows for the
    // 31 values from 3000 to 3030, so a new shot kind in that range needs a row here or the class
    // check stops at it.
    static const std::map<ePrefabs, std::string> classes = {
        {ePrefabs::Minion_Bow_Arrow, "CONArrow"},
        {ePrefabs::Minion_Bomb, "CONCatapuItBomb"},
        {ePrefabs::WideAreaAtk, "CONWAatk"},
        {ePrefabs::NewburyArrow, "CONArcherArrow"},
        {ePrefabs::NewburyArrowSkill, "CONArcherArrow"},
        {ePrefabs::JamegaArrow, "CONBouncingProjectile"},
        {ePrefabs::BrokenArrowMinion, "CONBrokenArrow"},
        {ePrefabs::BrokenArrowNewbury, "CONBrokenArrow"},
        {ePrefabs::BrokenArrowNewburySkill, "CONBrokenArrow"},
        {ePrefabs::ChacaraArrow, "CONDirectFire"},
        {ePrefabs::ChacaraArrowSkill, "CONChacaraArrowSkill"},
        {ePrefabs::WideAreaHeal, "CONWideHeal"},
        {ePrefabs::RangusGrenade, "CONHeroGrenade"},
        {ePrefabs::JamegaGrenade, "CONHeroGrenade"},
        {ePrefabs::FogeyeArrow, "CONArrow"},
        {ePrefabs::FogeyeArrowSkill, "CONDirectFire"},
        {ePrefabs::FogeyeGrenade, "CONHeroGrenade"},
        {ePrefabs::Skeleton_Bow_Arrow, "CONSkeletonArrow"},
        {ePrefabs::BrokenArrowSkeleton, "CONBrokenArrow"},
        {ePrefabs::CatapuIt_Bomb, "CONCatapuItBomb"},
        {ePrefabs::Tower_Bomb, "CONThrowingBomb"},
        {ePrefabs::Tower_Bomb2, "CONThrowingBomb"},
        {ePrefabs::Tower_Bomb3, "CONThrowingBomb"},
        {ePrefabs::Tower_IceStone1, "CONThrowingBomb"},
        {ePrefabs::CatapuIt_FireStone, "CONCatapuItBomb"},
        {ePrefabs::Goblin_RangeAxe, "CONDirectFire"},
        {ePrefabs::Goblin_RangeDagger, "CONDirectFire"},
        {ePrefabs::Goblin_RangeSpear, "CONDirectFire"},
        {ePrefabs::Human_Bomb, "CONHumanBomb"},
        {ePrefabs::Human_CatapuIt_Bomb, "CONHumanCatapuItBomb"},
        {ePrefabs::FrostMage_Iceball, "CONDirectFire"},
    };
    return classes;
}

// GoogleTest makes a new fixture object for each test, so no test sees objects made by another.
class ShotContentTest : public testing::Test {
protected:
    // The order matters: the runtime is installed on the engine and the types are registered
    // before a test loads its first template, and the holder is switched off before anything is
    // put under it.
    void SetUp() override {
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        holder_ = &GameObject::Create("Holder");
        holder_->SetActive(false);
    }

    // A copy of the kind's template under an inactive holder, so nothing in it wakes up.
    GameObject* make(ePrefabs kind) {
        // The path is built from the enumerator's name, so a template file must be spelled exactly
        // like its kind: Tower_Bomb is read from Prefabs/Game/Tower_Bomb.
        const auto original = platform::Resources::Load<platform::Template>("Prefabs/Game/" + EnumName(kind));
        // Null is passed on so that the caller's ASSERT can report the kind by its trace.
        if (!original) return nullptr;
        return &original->instantiate(engine.core(), &holder_->transform());
    }

    // Null means either that no child has this name or that the child has no collider. The child's
    // active state is not looked at here, so callers check that themselves.
    static const UCCollider2D* areaOn(const GameObject& made, const std::string& name) {
        const platform::Transform* child = made.transform().Find(name);
        return child ? child->gameObject().GetComponent<UCCollider2D>() : nullptr;
    }

    // Declared as a member so that it exists before SetUp runs and outlives the objects a test
    // makes in it.
    platform::HeadlessEngine engine;
    GameObject* holder_ = nullptr;
};

// Checks identity first, then the collision area, then the picture. What is expected of the area
// depends on the class found, so a wrong class can also show up as failures further down.
TEST_F(ShotContentTest, EveryShotKindCarriesItsClassAndTheChildrenItLooksFor) {
    for (int value = 3000; value <= 3030; ++value) {
        const auto kind = static_cast<ePrefabs>(value);
        SCOPED_TRACE(EnumName(kind));
        GameObject* made = make(kind);
        ASSERT_NE(made, nullptr);
        // Asking for the base class finds whichever shot class the template carries; the exact
        // class is compared by name below.
        const auto* entity = made->GetComponent<CONEntity>();
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->_myKind, kind);
        // Guards the at() on the next line, which would throw for a kind without a row.
        ASSERT_TRUE(shotClasses().contains(kind));
        EXPECT_EQ(entity->typeInfo()->name(), shotClasses().at(kind));

        // These flags come from the object's real class, not from the kind value, so subclasses
        // count too.
        const bool debris = dynamic_cast<const CONBrokenArrow*>(entity) != nullptr;
        const bool area = dynamic_cast<const CONWAatk*>(entity) != nullptr;
        const UCCollider2D* attack = areaOn(*made, "AttackCollider");
        if (debris) {
            EXPECT_EQ(attack, nullptr);
            EXPECT_EQ(areaOn(*made, "BeHitCollider"), nullptr);
            // The static cast is valid because debris is true only when the dynamic cast to the
            // same class succeeded.
            EXPECT_TRUE(static_cast<const CONBrokenArrow*>(entity)->_mySprite);
        } else if (kind == ePrefabs::WideAreaHeal) {
            // The healing area must not have an attack collider at all; its own collider has
            // another name and rests off.
            EXPECT_EQ(attack, nullptr);
            ASSERT_NE(areaOn(*made, "HealCollider"), nullptr);
            EXPECT_FALSE(areaOn(*made, "HealCollider")->gameObject().activeSelf());
        } else {
            ASSERT_NE(attack, nullptr);
            EXPECT_EQ(attack->_colName, "AttackCollider");
            // Arrows and bombs join their team before they switch their area on: it rests on.
            EXPECT_EQ(attack->gameObject().activeSelf(), !area);
            if (!area && kind != ePrefabs::ChacaraArrowSkill) {
                // Either class gives the smaller square: Minion_Bow_Arrow passes by the first cast
                // and JamegaArrow by the second, so both expect 0.4 by 0.4. The remaining shots
                // that reach this point expect 0.6 by 0.6.
                const bool arrow = dynamic_cast<const CONArrow*>(entity) != nullptr ||
                                   dynamic_cast<const CONBouncingProjectile*>(entity) != nullptr;
                const float side = arrow ? 0.4f : 0.6f;
                // The outer parentheses are needed, since the macro would otherwise split its
                // arguments at the comma inside the braces.
                EXPECT_EQ(attack->_colSize, (Vector2{side, side}));
            }
        }
        // The vine is left out because it is drawn by two skeletons, which the next test checks.
        if (!area && kind != ePrefabs::ChacaraArrowSkill) {
            const platform::Transform* sprite = made->transform().Find("SpriteObject");
            ASSERT_NE(sprite, nullptr);
            const auto* renderer = sprite->gameObject().GetComponent<platform::SpriteRenderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_EQ(renderer->sprite.name(), "Game/" + EnumName(kind));
        }
    }
}

// Covers the two shots whose visuals are made of several parts and so do not fit the single-sprite
// check.
TEST_F(ShotContentTest, TheVineHasTwoSkeletonsAndTheBombManSixSprites) {
    GameObject* vine = make(ePrefabs::ChacaraArrowSkill);
    ASSERT_NE(vine, nullptr);
    const auto* marker = vine->GetComponent<CONEntity>();
    ASSERT_NE(marker, nullptr);
    // The copy keeps the fields usable after this statement, when the temporary template pointer
    // is gone. Index 0 requires the marker to stay the first component of the root.
    const platform::Json fields =
        platform::Resources::Load<platform::Template>("Prefabs/Game/ChacaraArrowSkill")
            ->resolved()["components"][0]["fields"];
    ASSERT_EQ(fields["_skelAniArr"].size(), 2u);
    const char* animations[] = {"ChacaraSkill_VineOL", "ChacaraSkill_VineUL"};
    const char* children[] = {"VineOL", "VineUL"};
    // Child and animation names are paired by index: VineOL must have ChacaraSkill_VineOL, and
    // VineUL must have ChacaraSkill_VineUL.
    for (int i = 0; i < 2; ++i) {
        const platform::Transform* child = vine->transform().Find(children[i]);
        ASSERT_NE(child, nullptr);
        const auto* skeleton = child->gameObject().GetComponent<platform::SkeletonAnimation>();
        ASSERT_NE(skeleton, nullptr);
        // The skeleton data is checked before the search because the next line reads through it.
        ASSERT_TRUE(skeleton->skeletonData());
        const auto* animation = skeleton->skeletonData()->findAnimation(animations[i]);
        ASSERT_NE(animation, nullptr) << animations[i];
        EXPECT_FLOAT_EQ(animation->duration, 1.0f);
    }

    GameObject* made = make(ePrefabs::Human_Bomb);
    ASSERT_NE(made, nullptr);
    const auto* bomb = made->GetComponent<CONHumanBomb>();
    ASSERT_NE(bomb, nullptr);
    EXPECT_EQ(bomb->_sprBombList.size(), 6u);
    EXPECT_TRUE(bomb->_spriteRender);
}

// Walks the 33 effect values. A lifetime of zero fails, since the comparison is strict.
TEST_F(ShotContentTest, EveryEffectHasARootAPositiveLifetimeAndOnlyTheOwnedOnesLoop) {
    for (int value = 4000; value <= 4032; ++value) {
        const auto kind = static_cast<ePrefabs>(value);
        SCOPED_TRACE(EnumName(kind));
        GameObject* made = make(kind);
        ASSERT_NE(made, nullptr);
        const auto* effect = made->GetComponent<CONEffect>();
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->typeInfo()->name(), "CONEffect");
        EXPECT_EQ(effect->_myKind, kind);
        EXPECT_NE(made->transform().Find("EffRoot"), nullptr);
        EXPECT_GT(effect->_lifeTime, 0);
        // Works in both directions: Fx_Stun fails if it does not loop, and an effect other than
        // these two fails if it does.
        EXPECT_EQ(effect->_bLoop, kind == ePrefabs::Fx_Stun || kind == ePrefabs::Fx_BossInvincible);
        EXPECT_FALSE(effect->_ignoreTimeScale);
    }
}

// Enough of each kind for a wave's peak is made when the pool is.
TEST_F(ShotContentTest, ThePoolPreparesEveryShotAndEffectKind) {
    const auto pool = platform::Resources::Load<platform::Template>("Prefabs/Game/PoolManager");
    ASSERT_TRUE(pool);
    const platform::Json& fields = pool->resolved()["components"][0]["fields"];
    std::map<std::string, int> counts;
    // Each pair names a list of template paths and the list of counts that runs beside it.
    for (const auto& [list, countList] : {std::pair{"_poolProjectileList", "_poolProjectileCntList"},
                                          std::pair{"_poolEffectList", "_poolEffectCntList"}}) {
        // The two lists are matched by index, so equal sizes must hold before the loop reads both.
        // If a path is listed twice, the later count replaces the earlier one.
        ASSERT_EQ(fields[list].size(), fields[countList].size()) << list;
        for (std::size_t i = 0; i < fields[list].size(); ++i)
            counts[fields[list][i].get<std::string>()] = fields[countList][i].get<int>();
    }
    for (int value = 3000; value <= 4032; ++value) {
        // Skips the gap between the two ranges, which leaves 31 shots and 33 effects.
        if (value > 3030 && value < 4000) continue;
        const auto kind = static_cast<ePrefabs>(value);
        const std::string path = "Prefabs/Game/" + EnumName(kind);
        ASSERT_TRUE(counts.contains(path)) << path;
        // An object is made because the expected count depends on its class, which the pool's
        // lists do not tell.
        GameObject* made = make(kind);
        ASSERT_NE(made, nullptr);
        const auto* entity = made->GetComponent<CONEntity>();
        // Later rules override earlier ones. Minion_Bow_Arrow starts at 10 and ends at 30 as an
        // arrow; Fx_Stun starts at 10 and ends at 20; other effects end at 5.
        int expected = 10;
        if (dynamic_cast<const CONArrow*>(entity) || kind == ePrefabs::WideAreaAtk) expected = 30;
        if (value >= 4000) expected = kind == ePrefabs::Fx_Stun ? 20 : 5;
        EXPECT_EQ(counts[path], expected) << path;
    }
}

}  // namespace
