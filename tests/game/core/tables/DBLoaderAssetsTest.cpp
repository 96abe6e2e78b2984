/*
 * Checks how DBLoader turns loaded assets into the lookup dictionaries held by Global. Each test
 * hands over assets in two batches and then reads the dictionary, so it shows both how a key is
 * derived from an asset name and that an earlier registration is kept over a later one. The prefab
 * test goes through real files in a scratch directory, while the sprite and skeleton test builds
 * its assets in memory. The dictionaries are static, and the size checks count on no other entries
 * being in them.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/registry/Global.h"
#include "core/tables/DBLoader.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/render/Sprite.h"
#include "tests/platform/TestDir.h"
#include "tests/support/TestJson.h"

namespace {

// The boot registers Prefabs/UI/, the title screen Prefabs/Game/ afterwards.
TEST(DBLoaderAssets, TemplatesByKindFirstFolderFirstAndStrayNamesSkipped) {
    const std::filesystem::path root = korvane_test::freshTestDir();
    std::filesystem::create_directories(root / "Prefabs/UI");
    std::filesystem::create_directories(root / "Prefabs/Game");
    // File name and template name differ on purpose, since the kind comes from the name inside the
    // file. Both a.json and b.json resolve to UIRoot, because the words after the first are
    // ignored, and UIRootLobby appears once in each folder.
    const struct {
        const char* file;
        const char* name;
    } files[] = {
        {"Prefabs/UI/a.json", "UIRoot extra words"},  // read first: file-name order
        {"Prefabs/UI/b.json", "UIRoot"},
        {"Prefabs/UI/c.json", "NotAKind"},
        {"Prefabs/UI/d.json", "UIRootLobby"},
        {"Prefabs/Game/SlimeGreen.json", "SlimeGreen"},
        {"Prefabs/Game/UIRootLobby.json", "UIRootLobby"},
    };
    for (const auto& f : files) {
        korvane_test::writeFile(root / f.file, std::string(R"({"name": ")") + f.name + "\"}");
    }

    // The engine supplies the root against which the LoadAll folders resolve, so it has to exist
    // before them and outlive them.
    platform::HeadlessEngine engine{.assets = root.string()};
    DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/UI"));
    DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/Game"));

    const struct {
        ePrefabs kind;
        const char* path;
    } expected[] = {
        {ePrefabs::UIRoot, "Prefabs/UI/a"},
        {ePrefabs::UIRootLobby, "Prefabs/UI/d"},
        {ePrefabs::SlimeGreen, "Prefabs/Game/SlimeGreen"},
    };
    // Six files leave three entries: NotAKind matches no kind, and the second UIRoot and the
    // second UIRootLobby are dropped. The count has to be checked too, as the loop below would not
    // notice an extra entry.
    ASSERT_EQ(Global::_prefabDic.size(), std::size(expected));
    for (const auto& e : expected) {
        ASSERT_TRUE(Global::_prefabDic.contains(e.kind)) << EnumName(e.kind);
        EXPECT_EQ(Global::_prefabDic.at(e.kind)->path(), e.path) << EnumName(e.kind);
    }
}

}  // namespace

namespace {

// One short animation is enough here, because only the name and the identity of the object matter
// to the dictionaries.
std::shared_ptr<const platform::SkeletonData> skeleton(const std::string& name) {
    return std::make_shared<const platform::SkeletonData>(platform::SkeletonData::fromJson(
        testjson::parse(R"({"animations": {"Idle": {"duration": 1}}})"), name));
}

TEST(DBLoaderAssets, SpritesAndSkeletonsByNameFirstRegisteredWins) {
    using platform::Sprite;
    // The key is the last part of the path without a copy suffix such as " (1)".
    // "UI/Heroes/Icon_Coin (1)" therefore takes the key Icon_Coin, and the plain UI/ETC/Icon_Coin
    // that follows finds it occupied.
    DBLoader::setSpriteDic({Sprite("UI/Heroes/Paladin"), Sprite("UI/Heroes/Icon_Coin (1)")});
    DBLoader::setSpriteDic(
        {Sprite("UI/ETC/Paladin"), Sprite("UI/ETC/Icon_Coin"), Sprite("UI/ETC/Item_Coin")});
    const struct {
        const char* key;
        const char* sprite;
    } sprites[] = {
        {"Paladin", "UI/Heroes/Paladin"},
        {"Icon_Coin", "UI/Heroes/Icon_Coin (1)"},
        {"Item_Coin", "UI/ETC/Item_Coin"},
    };
    ASSERT_EQ(Global::_sprDic.size(), std::size(sprites));
    for (const auto& s : sprites) EXPECT_EQ(Global::_sprDic.at(s.key).name(), s.sprite) << s.key;

    const auto first = skeleton("bldg_townhall (1)");
    DBLoader::setSpineBldgAssetDic({first, skeleton("Construction")});
    DBLoader::setSpineBldgAssetDic({skeleton("bldg_townhall")});
    ASSERT_EQ(Global::_spineBldgDic.size(), 2u);
    // Compares pointers, not contents: both skeletons reduce to the key bldg_townhall and hold the
    // same animation, so only identity tells which one was kept.
    EXPECT_EQ(Global::_spineBldgDic.at("bldg_townhall"), first);
    // Has to come before the next registration, which fills this dictionary.
    EXPECT_TRUE(Global::_SSdDic.empty());  // each folder has its own dictionary
    DBLoader::setSSDataAssetDic({skeleton("Paladin")});
    EXPECT_TRUE(Global::_SSdDic.contains("Paladin"));
}

}  // namespace
