/*
 * Checks that character skeletons carry the animations and attack events the battle code relies
 * on. The rule, skeletonProblems, is first tried on small skeletons with a known number of
 * problems, and then run over the character templates in the assets folder. The second test needs
 * the engine, the registered types and the loaded tables, because it resolves templates and reads
 * each kind's attack type from its table row.
 */
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/actors/CONCharacter.h"
#include "boot/GameTypes.h"
#include "core/enums/EnumText.h"
#include "core/registry/ePrefabs.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDECharacterBasicData.h"
#include "online/MGNetwork.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonLibrary.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Json.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/tables/TableReader.h"
#include "tests/game/battle/ProbeCharacter.h"
#include "tests/game/content/ClassNeeds.h"
#include "tests/support/TestJson.h"

namespace {

namespace fs = std::filesystem;
using content::skeletonProblems;

// The skeleton asset named by the first skeleton component in a template's document.
std::optional<std::string> skeletonName(const platform::Json& node) {
    // Searches depth first, a node's own components before its children, so a skeleton on the
    // parent wins over one further down. The result is empty if the whole tree names none.
    if (node.contains("components")) {
        for (const auto& component : node["components"]) {
            // A skeleton component without a skeleton field is passed over and the search goes on.
            if (component.value("type", "") == "SkeletonAnimation" && component.contains("fields") &&
                component["fields"].contains("skeleton")) {
                return component["fields"]["skeleton"].get<std::string>();
            }
        }
    }
    if (node.contains("children")) {
        for (const auto& child : node["children"]) {
            if (auto found = skeletonName(child)) return found;
        }
    }
    return std::nullopt;
}

struct CheckCase {
    const char* json;
    // Whether to judge the skeleton as a base's. The fourth case shows that "Idle", "Damage" and
    // "Death" are then enough, even with melee set.
    bool base;
    bool melee;
    // The exact number expected, so a rule that reports too much fails as well as one that misses
    // something.
    std::size_t problems;
};

TEST(BattleContent, TheSkeletonRuleFindsMissingStatusesAndMisplacedAttackEvents) {
    const CheckCase cases[] = {
        {probe::kMeleeSkeleton, false, true, 0},
        // The ranged probe has no "Death" on purpose; as a melee kind's it also has no box to open.
        {probe::kRangedSkeleton, false, false, 1},
        {probe::kRangedSkeleton, false, true, 2},
        {R"({"animations": {"Idle": {"duration": 1}, "Damage": {"duration": 1}, "Death": {"duration": 1}}})",
         true, true, 0},
        // Missing "Stun", the box closed before it opens, and "AniEnd_Attack" not last.
        {R"({"animations": {"Idle": {"duration": 1}, "Move": {"duration": 1}, "Delay": {"duration": 1},
            "DelayAfter": {"duration": 1}, "Death": {"duration": 1}, "Damage": {"duration": 1},
            "Attack": {"duration": 1, "events": [{"name": "Attack_End", "time": 0.1},
                {"name": "Attack_Start", "time": 0.2}, {"name": "AniEnd_Attack", "time": 1}]},
            "AttackAdd": {"duration": 1, "events": [{"name": "AniEnd_Attack", "time": 0.5},
                {"name": "Attack_Shoot", "time": 0.6}]}}})",
         false, true, 3},
    };
    for (const CheckCase& c : cases) {
        const auto skeleton = platform::SkeletonData::fromJson(testjson::parse(c.json), "Case");
        // Only the number is compared, not the wording; the JSON is printed to identify a failing
        // case.
        EXPECT_EQ(skeletonProblems(skeleton, c.base, c.melee).size(), c.problems) << c.json;
    }
}

// Every character template with a skeleton (kinds 0 to 1508) carries the animations of its status
// machine and attack events in the order its attack type needs.
TEST(BattleContent, EveryCharacterSkeletonCarriesItsStatusAnimationsAndAttackEvents) {
    // The order matters: the types must be registered before CONCharacter is looked up and
    // templates are loaded, and the tables must be loaded before rows are read.
    platform::HeadlessEngine engine;
    platform::PlatformRuntime::install(engine.core());
    GameTypes::registerAll();
    platform::TableReader reader(engine.core().assetsRoot());
    MGNetwork().LoadTables(reader);
    const platform::TypeInfo* character = platform::TypeRegistry::find<CONCharacter>();
    ASSERT_NE(character, nullptr);
    for (const auto& entry : fs::directory_iterator(engine.core().assetsRoot() / "Prefabs/Game")) {
        const std::string name = entry.path().stem().string();
        // Leaves out other file types and names that begin with an underscore.
        if (entry.path().extension() != ".json" || name.front() == '_') continue;
        const auto kind = EnumFromName<ePrefabs>(name);
        // Files whose name is no ePrefabs value are skipped too, since without a kind they cannot
        // be judged.
        if (!kind || static_cast<int>(*kind) > 1508) continue;
        const auto t = platform::Resources::Load<platform::Template>("Prefabs/Game/" + name);
        ASSERT_TRUE(t) << name;
        const auto& components = t->nodes().front().components;
        // Looks at the first node only: the template counts as a character if one of its
        // components is CONCharacter or derives from it. A component's type may be null, so it is
        // tested before use.
        if (std::none_of(components.begin(), components.end(),
                         [&](const auto& c) { return c.type && c.type->isA(*character); })) {
            continue;
        }
        // The search runs on the resolved document. A character that names no skeleton has nothing
        // to check.
        const auto skeleton = skeletonName(t->resolved());
        if (!skeleton) continue;
        SCOPED_TRACE(name + " with " + *skeleton);
        const auto data = platform::SkeletonLibrary::find(*skeleton);
        // A missing skeleton or table row ends the whole test here, as the checks below would
        // dereference null.
        ASSERT_TRUE(data);
        const GDECharacterBasicData* row = DBLoader::GetCharacterBasicData(name);
        ASSERT_NE(row, nullptr);
        // Kinds up to 1003 are judged as bases. For the others the row's attack type decides
        // whether the melee rules apply.
        for (const std::string& problem :
             skeletonProblems(*data, static_cast<int>(*kind) <= 1003, row->AttackType() == "Melee")) {
            // Does not stop the test, so one run lists the problems of all the skeletons it
            // reaches.
            ADD_FAILURE() << problem;
        }
    }
}

}  // namespace
