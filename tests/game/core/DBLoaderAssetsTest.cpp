/*
 * Writes small template files into a fresh directory, loads them folder by folder and checks which
 * file the prefab dictionary keeps for each kind. The dictionary is global and the two
 * registration calls add to it in turn, so the order of the calls decides who wins.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/DBLoader.h"
#include "core/Global.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "tests/platform/TestDir.h"

namespace {

// The boot registers Prefabs/UI/, the title screen Prefabs/Game/ afterwards.
TEST(DBLoaderAssets, TemplatesByKindFirstFolderFirstAndStrayNamesSkipped) {
    const std::filesystem::path root = korvane_test::freshTestDir();
    std::filesystem::create_directories(root / "Prefabs/UI");
    std::filesystem::create_directories(root / "Prefabs/Game");
    // The name inside the file decides the kind, not the file name: a.json is cut at the first
    // blank to UIRoot, so b.json comes too late, and c.json matches no kind.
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

    // Created after the files are written, with the test directory as its asset root.
    platform::HeadlessEngine engine{.assets = root.string()};
    // Swapping these two calls would give UIRootLobby to the file in Prefabs/Game.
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
    // Seven files leave three entries; the exact size also catches a stray kind that the loop
    // below would not look for.
    ASSERT_EQ(Global::_prefabDic.size(), std::size(expected));
    for (const auto& e : expected) {
        ASSERT_TRUE(Global::_prefabDic.contains(e.kind)) << EnumName(e.kind);
        EXPECT_EQ(Global::_prefabDic.at(e.kind)->path(), e.path) << EnumName(e.kind);
    }
}

}  // namespace
