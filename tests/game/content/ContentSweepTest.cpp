// The sweep over every kind something can ask the pool for: the data tables name characters, the
// decks name the player's units, and the battlefield code asks for shots, effects, the HP bar,
// pickups and touch areas by kind. Each comes out of the pool as an instance of its own kind
// carrying what its class reads.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "battle/actors/CONHpGauge.h"
#include "battle/actors/CONMyTouch.h"
#include "battle/actors/CONWp.h"
#include "battle/actors/MonGetItem.h"
#include "battle/overlap/UCCollider2D.h"
#include "core/saved/UserData.h"
#include "core/tables/GDEAutoWaveData.h"
#include "core/tables/GDEChampWaveData.h"
#include "core/tables/GDECharacterGrowthData.h"
#include "core/tables/GDEStageData.h"
#include "core/tables/GDETowerGatchaData.h"
#include "tests/game/content/ClassNeedsRows.h"

namespace {

namespace fs = std::filesystem;
using content::ClassNeeds;

// A kind's name and where it was named ("AutoWave Wave_3 Kind").
struct Named {
    std::string name;
    std::string where;
};

// Every kind named by the battle tables, the stage rewards and the decks a fresh save starts with.
std::vector<Named> kindsTheDataNames() {
    std::vector<Named> named;
    for (const GDECharacterBasicData& row : DBLoader::characterBasicDts())
        named.push_back({row.IndexName(), "CharacterBasic " + row.Key()});
    for (const GDECharacterGrowthData& row : DBLoader::characterGrowthDts())
        named.push_back({row.IndexName(), "CharacterGrowth " + row.Key()});
    for (const GDEAutoWaveData& row : DBLoader::autoWaveDts())
        named.push_back({row.Kind(), "AutoWave " + row.Key()});
    for (const GDEChampWaveData& row : DBLoader::champDts()) {
        named.push_back({row.ChampName(), "ChampWave " + row.Key() + " ChampName"});
        for (const std::string& escort : row.MonNames())
            named.push_back({escort, "ChampWave " + row.Key() + " MonNames"});
    }
    for (const GDETowerGatchaData& row : DBLoader::towerGachaDts())
        named.push_back({row.Name(), "TowerGatcha " + row.Key()});
    // A stage's reward hero joins the roster a player decks.
    for (const GDEStageData& row : DBLoader::stageDts()) {
        if (!row.StageRewardHero().empty())
            named.push_back({row.StageRewardHero(), "Stage " + row.Key() + " StageRewardHero"});
    }
    UserData::init();
    for (int i = 0; i < UserData::_myHeroDeckList.Count(); ++i)
        named.push_back({EnumName(UserData::_myHeroDeckList[i]), "the fresh hero deck"});
    for (int i = 0; i < UserData::_myTowerDeckList.Count(); ++i) {
        if (UserData::_myTowerDeckList[i] != ePrefabs::None)
            named.push_back({EnumName(UserData::_myTowerDeckList[i]), "the fresh tower deck"});
    }
    // A fresh player's first hero joins the deck once the first wave is reached.
    named.push_back({"Paladin", "the first hero"});
    return named;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The shots (3000 on), effects (4000 on), HP bar, pickups and touch areas (5000 on) and the drop
// popup the battlefield code asks for by name, with the first file naming each.
std::map<ePrefabs, std::string> kindsTheCodeRequests() {
    std::map<ePrefabs, std::string> requested;
    const std::string scope = "ePrefabs::";
    auto isNameChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (const char* dir : {"battle", "combatants", "battle_ui"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(KORVANE_SOURCE_DIR) / dir)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
            const std::string source = readFile(entry.path());
            for (std::size_t at = source.find(scope); at != std::string::npos; at = source.find(scope, at)) {
                at += scope.size();
                std::size_t end = at;
                while (end < source.size() && isNameChar(source[end])) ++end;
                const auto kind = EnumFromName<ePrefabs>(source.substr(at, end - at));
                if (!kind) continue;
                const int value = static_cast<int>(*kind);
                if ((value >= 3000 && value < 6000) || *kind == ePrefabs::MonGetItem)
                    requested.emplace(*kind, entry.path().filename().string());
            }
        }
    }
    return requested;
}

class ContentSweep : public content::PoolContent {
protected:
    // The problems of a kind asked for by name: none when the pool makes an instance of it that
    // carries, for a character, the class its row needs with what that class reads.
    std::vector<std::string> kindProblems(const std::string& name) {
        const auto kind = EnumFromName<ePrefabs>(name);
        if (!kind) return {"names no kind"};
        if (!Global::GetPrefab(*kind)) return {"has no template"};
        MGPool& pool = *GameSceneClass::_gMGPool;
        if (!pool._poolListDic.contains(*kind)) return {"has no pool list"};
        const CONEntity* made = pooled(*kind);
        if (!made) return {"the pool makes nothing"};
        if (made->_myKind != *kind) return {"the pool makes a " + EnumName(made->_myKind)};
        if (!DBLoader::GetCharacterBasicData(name)) return {};
        const auto* character = made->gameObject().GetComponent<CONCharacter>();
        if (!character) return {"carries no character"};
        const std::string className = platform::TypeRegistry::of(*character)->name();
        const ClassNeeds* needs = content::needsOf(needs_, className);
        if (!needs) return {"carries " + className + ", whose needs are unknown"};
        return instanceProblems(*character, *needs);
    }

    std::vector<ClassNeeds> needs_ = content::characterNeeds();
};

TEST_F(ContentSweep, EveryKindTheDataNamesComesFromThePoolWithWhatItsClassReads) {
    const std::vector<Named> named = kindsTheDataNames();
    ASSERT_GT(named.size(), 300u);
    std::set<std::string> checked;
    for (const Named& kind : named) {
        if (!checked.insert(kind.name).second) continue;
        for (const std::string& problem : kindProblems(kind.name))
            ADD_FAILURE() << kind.name << " (" << kind.where << "): " << problem;
    }
}

TEST_F(ContentSweep, EveryKindTheBattlefieldRequestsComesFromThePoolAsItself) {
    // The boot registers the screens' templates by kind too (the hero buttons among them).
    DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/UI"));
    const std::map<ePrefabs, std::string> requested = kindsTheCodeRequests();
    ASSERT_TRUE(requested.contains(ePrefabs::HPGauge));
    ASSERT_TRUE(requested.contains(ePrefabs::Fx_Stun));
    for (const auto& [kind, file] : requested) {
        const platform::Template* original = Global::GetPrefab(kind);
        if (!original) {
            ADD_FAILURE() << EnumName(kind) << " (asked for in " << file << ") has no template";
            continue;
        }
        // Made straight from its template (the touch area every entity carries, the hero buttons):
        // no entity, no pool.
        const auto& root = original->nodes().front().components;
        const platform::TypeInfo* entity = platform::TypeRegistry::find<CONEntity>();
        if (std::none_of(root.begin(), root.end(),
                         [&](const auto& c) { return c.type && c.type->isA(*entity); }))
            continue;
        for (const std::string& problem : kindProblems(EnumName(kind)))
            ADD_FAILURE() << EnumName(kind) << " (asked for in " << file << "): " << problem;
    }
}

// What the HP bar, the pickups and the finger's touch actor read from their own template, each
// named when it is missing from the pooled instance.
TEST_F(ContentSweep, TheHpBarPickupsAndTouchActorCarryWhatTheirClassesRead) {
    using Missing = std::vector<std::string>;
    const auto need = [](Missing& missing, bool present, const char* what) {
        if (!present) missing.push_back(what);
    };
    const std::pair<ePrefabs, std::function<Missing(const platform::GameObject&)>> cases[] = {
        {ePrefabs::HPGauge,
         [&](const platform::GameObject& made) {
             Missing missing;
             const auto* gauge = made.GetComponent<CONHpGauge>();
             if (!gauge) return Missing{"CONHpGauge"};
             need(missing, static_cast<bool>(gauge->_myGaugeSp), "_myGaugeSp");
             need(missing, static_cast<bool>(gauge->_myGaugeBgSp), "_myGaugeBgSp");
             need(missing, static_cast<bool>(gauge->_myGaugeTs), "_myGaugeTs");
             return missing;
         }},
        {ePrefabs::WpObj,
         [&](const platform::GameObject& made) {
             Missing missing;
             const auto* wp = made.GetComponent<CONWp>();
             if (!wp) return Missing{"CONWp"};
             need(missing, static_cast<bool>(wp->_spriteTs), "_spriteTs");
             need(missing, static_cast<bool>(wp->_myAnim), "_myAnim");
             need(missing, wp->_touchCol && wp->_touchCol->_colName == "EntityTouchCol",
                  "an \"EntityTouchCol\" area");
             return missing;
         }},
        {ePrefabs::MonGetItem,
         [&](const platform::GameObject& made) {
             Missing missing;
             const auto* item = made.GetComponent<MonGetItem>();
             if (!item) return Missing{"MonGetItem"};
             need(missing, static_cast<bool>(item->_itemTs), "_itemTs");
             need(missing, static_cast<bool>(item->_itemSpr), "_itemSpr");
             need(missing, static_cast<bool>(item->_txtCnt), "_txtCnt");
             return missing;
         }},
        {ePrefabs::MyTouchCol,
         [&](const platform::GameObject& made) {
             Missing missing;
             const auto* touch = made.GetComponent<CONMyTouch>();
             if (!touch) return Missing{"CONMyTouch"};
             need(missing, touch->_myCustcol && touch->_myCustcol->_colName == "MyTouchCol",
                  "a \"MyTouchCol\" area");
             return missing;
         }},
    };
    for (const auto& [kind, missingOf] : cases) {
        const CONEntity* made = pooled(kind);
        ASSERT_NE(made, nullptr) << EnumName(kind);
        EXPECT_EQ(missingOf(made->gameObject()), Missing{}) << EnumName(kind);
    }
}

// Each gap on the way from a name to a pooled instance is reported as what is missing: the kind, its
// template, its pool list, an instance of its own kind, the needs of the class it carries.
TEST_F(ContentSweep, TheSweepReportsEachGapOnTheWayToAnInstance) {
    const std::vector<std::string> none = kindProblems("NoSuchKind");
    EXPECT_EQ(none, std::vector<std::string>{"names no kind"});
    EXPECT_EQ(kindProblems("GreenBoomerang1"), std::vector<std::string>{"has no template"});
    // The boomerang given a cannon's template: no list for it, then a list that makes cannons.
    Global::_prefabDic[ePrefabs::GreenBoomerang1] = Global::_prefabDic.at(ePrefabs::RedCannon1);
    EXPECT_EQ(kindProblems("GreenBoomerang1"), std::vector<std::string>{"has no pool list"});
    GameSceneClass::_gMGPool->_poolListDic[ePrefabs::GreenBoomerang1];
    EXPECT_EQ(kindProblems("GreenBoomerang1"), std::vector<std::string>{"the pool makes a RedCannon1"});
    needs_ = content::monsterNeeds();
    EXPECT_EQ(kindProblems("Paladin"),
              std::vector<std::string>{"carries CONHeroPaladin, whose needs are unknown"});
}

// The pool files each listed template under the kind its entity names: every instance of a list is
// of the list's kind, and every listed template names one.
TEST_F(ContentSweep, EveryPoolListHoldsItsOwnKindOnly) {
    MGPool& pool = *GameSceneClass::_gMGPool;
    std::vector<ePrefabs> kinds;
    for (const auto& [kind, instances] : pool._poolListDic) kinds.push_back(kind);
    for (ePrefabs kind : kinds) {
        SCOPED_TRACE(EnumName(kind));
        ASSERT_NE(pooled(kind), nullptr);
        for (const auto& instance : pool._poolListDic.at(kind)) {
            ASSERT_TRUE(instance);
            EXPECT_EQ(EnumName(instance->_myKind), EnumName(kind));
        }
    }
    for (const platform::TemplateRef& listed : pool._poolObj) {
        const auto original = listed.get();
        ASSERT_TRUE(original) << listed.path();
        const auto kind = EnumFromName<ePrefabs>(original->name());
        ASSERT_TRUE(kind) << listed.path() << " is named after no kind";
        EXPECT_TRUE(pool._poolListDic.contains(*kind)) << listed.path() << " gave no list of its own name";
    }
}

}  // namespace
