/*
 * Walks the template folders on disk, so a newly added file is checked without being named here.
 * The first test loads the templates of both folders, matches their names with kinds and makes the
 * screens to compare their text ids with the string table. The second gathers the paths named in
 * the pool's template and looks there for each battlefield template. Each test starts its own
 * engine and registers the types before loading.
 */
#include <filesystem>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "battle/actors/CONEntity.h"
#include "boot/GameTypes.h"
#include "core/enums/EnumText.h"
#include "core/registry/ePrefabs.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDEStringTableData.h"
#include "core/text/TextLocalizeChanger.h"
#include "online/MGNetwork.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/tables/TableReader.h"

namespace {

namespace fs = std::filesystem;

// Every template of the folders the game registers by kind loads and is named after a kind; the
// screens (which need no battle around them) also make their objects and ask only for texts the text
// table has.
TEST(TemplateContent, EveryRegisteredTemplateLoadsIsNamedAfterAKindAndLooksUpKnownTexts) {
    platform::HeadlessEngine engine;
    platform::PlatformRuntime::install(engine.core());
    GameTypes::registerAll();
    platform::TableReader reader(engine.core().assetsRoot());
    // Fills the table that DBLoader hands out below, so it has to come before the ids are
    // gathered.
    MGNetwork().LoadTables(reader);
    std::set<std::string> textIds;
    for (const auto& row : DBLoader::stringDts()) textIds.insert(row.id());

    // Counts the loads so that missing or empty folders fail at the end instead of passing with
    // nothing checked.
    int templates = 0;
    for (const char* folder : {"Prefabs/UI", "Prefabs/Game"}) {
        const fs::path dir = engine.core().assetsRoot() / folder;
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = entry.path().stem().string();
            // Resource paths carry no extension: UIRoot.json in Prefabs/UI becomes
            // Prefabs/UI/UIRoot.
            const std::string path = std::string(folder) + "/" + name;
            SCOPED_TRACE(path);
            // "_Name" templates are bases that others extend, never registered themselves.
            if (name.front() != '_') {
                EXPECT_TRUE(EnumFromName<ePrefabs>(name).has_value()) << "no kind named " << name;
            }
            std::shared_ptr<platform::Template> t;
            // Turns an exception from loading into a failure that shows the path. The variable is
            // declared outside the macro so that it can be used afterwards.
            ASSERT_NO_THROW(t = platform::Resources::Load<platform::Template>(path));
            ++templates;
            ASSERT_TRUE(t);
            // Bases and battlefield templates are only loaded; what follows is for the screens.
            if (std::string(folder) != "Prefabs/UI") continue;
            platform::GameObject& made = platform::Instantiate(*t);
            // Passing true includes inactive children, so texts on panels that start hidden are
            // checked too.
            for (const TextLocalizeChanger* changer :
                 made.GetComponentsInChildren<TextLocalizeChanger>(true)) {
                for (const std::string& id : changer->_localizeId) EXPECT_TRUE(textIds.contains(id)) << id;
            }
        }
    }
    EXPECT_GT(templates, 0);
}

// The pool refuses kinds it has no list for, so every battlefield template is listed in one of the
// pool's six lists.
TEST(TemplateContent, EveryBattlefieldTemplateIsInAPoolList) {
    platform::HeadlessEngine engine;
    platform::PlatformRuntime::install(engine.core());
    GameTypes::registerAll();
    const auto pool = platform::Resources::Load<platform::Template>("Prefabs/Game/PoolManager");
    ASSERT_TRUE(pool);
    std::set<std::string> listed;
    for (const auto& [field, value] : pool->resolved()["components"][0]["fields"].items()) {
        // Keeps the path lists and drops the count lists beside them: _poolEffectList stays, while
        // _poolEffectCntList is skipped because it contains Cnt. A new path list must follow this
        // naming to be seen.
        if (field.find("List") == std::string::npos || field.find("Cnt") != std::string::npos) continue;
        for (const auto& path : value) listed.insert(path.get<std::string>());
    }
    // Needs the types to be registered already; the lookup gives null for a type that is not.
    const platform::TypeInfo* entity = platform::TypeRegistry::find<CONEntity>();
    ASSERT_NE(entity, nullptr);
    int battlefield = 0;
    for (const auto& entry : fs::directory_iterator(engine.core().assetsRoot() / "Prefabs/Game")) {
        const std::string name = entry.path().stem().string();
        if (entry.path().extension() != ".json" || name.front() == '_') continue;
        const auto t = platform::Resources::Load<platform::Template>("Prefabs/Game/" + name);
        ASSERT_TRUE(t) << name;
        // Looks only at the first node's components, so an entity on a child node does not make a
        // template count as battlefield.
        for (const auto& component : t->nodes().front().components) {
            // A component may have no resolved type, so that is tested first. isA also accepts
            // classes derived from CONEntity.
            if (!component.type || !component.type->isA(*entity)) continue;
            ++battlefield;
            EXPECT_TRUE(listed.contains("Prefabs/Game/" + name)) << name << " is in no pool list";
        }
    }
    // Without this, a run that recognised no entity would pass with nothing compared.
    EXPECT_GT(battlefield, 0);
}

}  // namespace
