#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "battle/overlap/MGUCCollider2D.h"
#include "battle/overlap/UCCollider2D.h"
#include "boot/GameTypes.h"
#include "core/enums/EnumText.h"
#include "core/registry/ePrefabs.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDECharacterBasicData.h"
#include "core/tables/GDELayerData.h"
#include "core/tables/GDESkinShopData.h"
#include "online/MGNetwork.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/tables/TableReader.h"
#include "tests/support/TestJson.h"

namespace {

using platform::Vector2;

// The shipped assets and data tables on a headless engine.
class CastleContentTest : public testing::Test {
protected:
    void SetUp() override {
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        platform::TableReader reader(engine.core().assetsRoot());
        MGNetwork().LoadTables(reader);
        holder_ = &engine.object("Holder");
        holder_->SetActive(false);
    }

    // The kind's template made under an inactive holder (nothing in it wakes), or nothing when the
    // kind has no template yet.
    platform::GameObject* make(const std::string& name) {
        const std::string path = "Prefabs/Game/" + name;
        if (!engine.core().resources().exists(path)) return nullptr;
        auto original = platform::Resources::Load<platform::Template>(path);
        if (!original) return nullptr;
        return &original->instantiate(engine.core(), &holder_->transform());
    }
    static const UCCollider2D* area(const platform::GameObject& made, const char* child) {
        const platform::Transform* found = made.transform().Find(child);
        return found ? found->gameObject().GetComponent<UCCollider2D>() : nullptr;
    }

    platform::HeadlessEngine engine;
    platform::GameObject* holder_ = nullptr;
};

// A monster's melee box and the offset of its BeHit centre; from its template where it has one.
struct MeleeBox {
    Vector2 attackPos{0.5f, 0.5f};
    float attackHeight = 1;
    float beHitOffsetX = 0;
};

TEST_F(CastleContentTest, EveryMinionTemplateHasASkeletonWithEverySkinOfItsType) {
    for (ePrefabs kind : {ePrefabs::MinionHumanSword, ePrefabs::MinionHumanBow, ePrefabs::MinionHumanBomb,
                          ePrefabs::MinionCatapult, ePrefabs::BaseBlank}) {
        const std::string name = EnumName(kind);
        SCOPED_TRACE(name);
        platform::GameObject* made = make(name);
        if (!made) continue;
        std::vector<std::string> skins;
        for (const GDESkinShopData& row : DBLoader::skinShopDts()) {
            if (row.Type() == name) skins.push_back(row.SkinName());
        }
        EXPECT_FALSE(skins.empty());
        const auto skeletons = made->GetComponentsInChildren<platform::SkeletonAnimation>(true);
        ASSERT_FALSE(skeletons.empty());
        for (const platform::SkeletonAnimation* skeleton : skeletons) {
            ASSERT_TRUE(skeleton->skeletonData()) << skeleton->gameObject().name();
            for (const std::string& skin : skins) {
                EXPECT_TRUE(skeleton->skeletonData()->hasSkin(skin))
                    << skeleton->skeletonName() << " " << skin;
            }
        }
    }
}

TEST_F(CastleContentTest, TheCastlesSkeletonsPlayTheStatusesItEnters) {
    platform::GameObject* made = make("BaseBlank");
    ASSERT_NE(made, nullptr);
    std::vector<std::string> children;
    for (const platform::SkeletonAnimation* skeleton :
         made->GetComponentsInChildren<platform::SkeletonAnimation>(true)) {
        children.push_back(skeleton->gameObject().name());
        ASSERT_TRUE(skeleton->skeletonData());
        const std::pair<const char*, float> animations[] = {
            {"Idle", 2.0f}, {"Damage", 0.933f}, {"Death", 1.5f}};
        for (const auto& [animation, duration] : animations) {
            const platform::SkeletonAnimationData* found = skeleton->skeletonData()->findAnimation(animation);
            ASSERT_NE(found, nullptr) << children.back() << " " << animation;
            EXPECT_FLOAT_EQ(found->duration, duration);
            EXPECT_TRUE(found->events.empty());
        }
    }
    EXPECT_EQ(children, (std::vector<std::string>{"CastleBack", "CastleGate", "CastleTower"}));
}

// Every castle skin's base sprite is one of MGRes's base sprites in the scene the boot runs in.
TEST_F(CastleContentTest, EveryCastleSkinHasItsBaseSprite) {
    std::ifstream file(engine.core().assetsRoot() / "Scenes/MainScene.json");
    std::stringstream text;
    text << file.rdbuf();
    const platform::Json scene = testjson::parse(text.str());
    std::set<std::string> sprites;
    for (const auto& object : scene["objects"]) {
        for (const auto& component : object.value("components", platform::Json::array())) {
            if (component["type"] != "MGRes") continue;
            for (const auto& sprite : component["fields"]["_baseList"])
                sprites.insert(sprite.get<std::string>());
        }
    }
    int castleSkins = 0;
    for (const GDESkinShopData& row : DBLoader::skinShopDts()) {
        if (row.Type() != "BaseBlank") continue;
        ++castleSkins;
        EXPECT_TRUE(sprites.contains(row.SpineName())) << row.SpineName();
    }
    EXPECT_EQ(castleSkins, 10);
}

// Monsters stop at their target's centre within their detect range (at most RangeEnd), or at the
// castle's x + 2 when they reach it; either way every melee kind's blow must land on the castle's
// BeHit box, on every lane of the monster against every lane of the castle, walking or flying, with
// the shortest melee reach of the roster. The search of the monsters picks the player's unit with the
// largest centre x, so the castle's centre must not lie left of the decoration (which has no BeHit
// area) or blows would go to the decoration.
TEST_F(CastleContentTest, EveryMeleeBlowOfTheRosterLandsOnTheCastleOnEveryLane) {
    platform::GameObject* castle = make("BaseBlank");
    platform::GameObject* deco = make("BaseDeco");
    ASSERT_NE(castle, nullptr);
    ASSERT_NE(deco, nullptr);
    EXPECT_EQ(area(*deco, "BeHitCollider"), nullptr) << "blows must land on the castle's box";
    const UCCollider2D* beHit = area(*castle, "BeHitCollider");
    ASSERT_NE(beHit, nullptr);
    const float castleX = -14.07f + 5.5f;
    EXPECT_GE(castleX + beHit->_colPos.x, castleX + 1.2f) << "the decoration would draw the blows";

    float shortestReach = 0;
    for (const GDECharacterBasicData& row : DBLoader::characterBasicDts()) {
        if (row.AttackType() != "Melee") continue;
        if (shortestReach == 0 || row.AttackRange() < shortestReach) shortestReach = row.AttackRange();
    }
    ASSERT_GT(shortestReach, 0);

    const auto& lanes = DBLoader::layerDts();
    ASSERT_EQ(lanes.size(), 31u);
    int kinds = 0;
    for (const GDECharacterBasicData& row : DBLoader::characterBasicDts()) {
        if (row.Index() < 1100 || row.Index() > 1152 || row.AttackType() != "Melee") continue;
        ++kinds;
        MeleeBox box;
        if (platform::GameObject* monster = make(row.IndexName())) {
            if (const UCCollider2D* attack = area(*monster, "AttackCollider")) {
                box.attackPos = attack->_colPos;
                box.attackHeight = attack->_colSize.y;
            }
            if (const UCCollider2D* own = area(*monster, "BeHitCollider")) box.beHitOffsetX = own->_colPos.x;
        }
        const Vector2 attackSize{shortestReach * 2.5f, box.attackHeight};
        // Facing left, a monster's centre lies its BeHit offset left of its position.
        const float stops[] = {castleX + beHit->_colPos.x + row.RangeEnd() + box.beHitOffsetX, castleX + 2};
        // One message per kind: its first miss and how many cases miss.
        int misses = 0;
        std::string firstMiss;
        for (const GDELayerData& castleLane : lanes) {
            const Vector2 castleCentre{castleX + beHit->_colPos.x,
                                       castleLane.yAxis() + 2.5f + beHit->_colPos.y};
            for (const GDELayerData& lane : lanes) {
                for (const float height : {2.5f, 5.0f}) {
                    for (const float x : stops) {
                        const Vector2 blow{x + box.attackPos.x, lane.yAxis() + height + box.attackPos.y};
                        if (MGUCCollider2D::boxesOverlap(blow, attackSize, castleCentre, beHit->_colSize))
                            continue;
                        if (misses++ == 0) {
                            firstMiss = fmt::format("at x {} on lane y {} + {}, castle lane y {}", x,
                                                    lane.yAxis(), height, castleLane.yAxis());
                        }
                    }
                }
            }
        }
        EXPECT_EQ(misses, 0) << row.IndexName() << " misses the castle, first " << firstMiss;
    }
    EXPECT_GT(kinds, 0);
}

}  // namespace
