/*
 * Checks how asset names become dictionary keys and which asset stays when several share one. The
 * first test covers the cutting of a name by itself; the others pass lists of fake assets to the
 * registration helpers and inspect the map. A list's order and the order of the calls both matter,
 * because an entry already in the map is kept.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/registry/AssetKeys.h"
#include "core/util/Util.h"

namespace {

// An asset as a resource folder lists it; `folder` tells which registration kept it.
struct FakeAsset {
    // Keeps the full name, so a test can tell which of several assets with the same key was
    // stored.
    std::string assetName;
    std::string folder;
    const std::string& name() const { return assetName; }
};

// Keeps the order of the names, which the tests rely on to decide the winner.
std::vector<FakeAsset> folder(const std::string& folderName, const std::vector<std::string>& names) {
    std::vector<FakeAsset> assets;
    for (const std::string& n : names) assets.push_back({n, folderName});
    return assets;
}

TEST(AssetKeys, NameCutAtTheFirstBlank) {
    // Only a space cuts: a tab stays in the key, and a leading space leaves an empty key.
    const struct {
        const char* name;
        const char* key;
    } cases[] = {
        {"Paladin", "Paladin"},
        {"UIRoot (1)", "UIRoot"},
        {"Icon Coin  big", "Icon"},
        {" lead", ""},
        {"", ""},
        {"Tab\tName", "Tab\tName"},
    };
    for (const auto& c : cases) EXPECT_EQ(Util::GetFileName(c.name), c.key) << '"' << c.name << '"';
}

TEST(AssetKeys, FirstRegisteredWinsWithinAndAcrossFolders) {
    std::map<std::string, FakeAsset> sprites;
    addAssetsByFileName(sprites, folder("UI/Heroes/", {"Paladin", "Icon_Coin (1)", "Icon_Coin"}));
    // Paladin and Icon_Coin are already taken by the first folder. "Item Coin big" is cut to Item
    // and comes before the plain Item, so it is the one kept.
    addAssetsByFileName(sprites, folder("UI/ETC/", {"UI/ETC/Paladin", "Icon_Coin", "Item Coin big", "Item"}));
    addAssetsByFileName(sprites, folder("UI/IconTown/", {"UI/IconTown/Icon_Town (2)"}));

    const struct {
        const char* key;
        const char* name;
        const char* folder;
    } expected[] = {
        {"Paladin", "Paladin", "UI/Heroes/"},
        {"Icon_Coin", "Icon_Coin (1)", "UI/Heroes/"},
        {"Item", "Item Coin big", "UI/ETC/"},
        {"Icon_Town", "UI/IconTown/Icon_Town (2)", "UI/IconTown/"},  // the folders are not part of the key
    };
    // Eight names go in and four keys remain.
    ASSERT_EQ(sprites.size(), std::size(expected));
    for (const auto& e : expected) {
        ASSERT_TRUE(sprites.contains(e.key)) << e.key;
        EXPECT_EQ(sprites.at(e.key).assetName, e.name) << e.key;
        EXPECT_EQ(sprites.at(e.key).folder, e.folder) << e.key;
    }
}

TEST(AssetKeys, TemplatesByKindSkipNamesOfNoKind) {
    std::map<ePrefabs, FakeAsset> templates;
    // "uiroot" is no kind because case counts, and the empty name is skipped as well.
    addTemplatesByKind(templates,
                       folder("Prefabs/UI/", {"UIRoot extra words", "UIRoot", "NotAKind", "uiroot", ""}));
    addTemplatesByKind(templates, folder("Prefabs/Game/", {"SlimeGreen (2)", "UIRoot", "SlimeGreen"}));

    // From eight names only UIRoot and SlimeGreen remain, each held by its first bearer.
    ASSERT_EQ(templates.size(), 2u);
    EXPECT_EQ(templates.at(ePrefabs::UIRoot).assetName, "UIRoot extra words");
    EXPECT_EQ(templates.at(ePrefabs::SlimeGreen).assetName, "SlimeGreen (2)");
    EXPECT_EQ(templates.at(ePrefabs::SlimeGreen).folder, "Prefabs/Game/");
}

// The same helper accepts pointers, and the map then holds the pointer itself, so the asset must
// outlive the map's use.
TEST(AssetKeys, AssetsHeldThroughPointers) {
    const FakeAsset a{"Wolf (1)", "TownSpine/"};
    std::map<std::string, const FakeAsset*> dic;
    addAssetsByFileName(dic, std::vector<const FakeAsset*>{&a});
    ASSERT_TRUE(dic.contains("Wolf"));
    EXPECT_EQ(dic.at("Wolf"), &a);
}

}  // namespace
