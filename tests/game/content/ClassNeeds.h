#pragma once

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/actors/CONCharacter.h"
#include "battle/managers/MGPool.h"
#include "boot/GameTypes.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "core/tables/DBLoader.h"
#include "core/tables/GDECharacterBasicData.h"
#include "online/MGNetwork.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/HeadlessEngine.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeInfo.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/runtime/PlatformRuntime.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/tables/TableReader.h"

namespace content {

// The index of the first event of that name, or none.
inline std::optional<std::size_t> eventAt(const platform::SkeletonAnimationData& animation,
                                          const std::string& name) {
    for (std::size_t i = 0; i < animation.events.size(); ++i) {
        if (animation.events[i].name == name) return i;
    }
    return std::nullopt;
}

// What a character's skeleton must carry for the status machine and the attack events: the
// problems found, empty when none.
inline std::vector<std::string> skeletonProblems(const platform::SkeletonData& skeleton, bool base,
                                                 bool melee) {
    std::vector<std::string> problems;
    const std::vector<std::string> needed =
        base ? std::vector<std::string>{"Idle", "Damage", "Death"}
             : std::vector<std::string>{"Idle",       "Move",  "Attack", "Delay",
                                        "DelayAfter", "Death", "Damage", "Stun"};
    for (const std::string& name : needed) {
        if (!skeleton.findAnimation(name)) problems.push_back("no \"" + name + "\"");
    }
    for (const char* name : {"Attack", "AttackAdd"}) {
        const platform::SkeletonAnimationData* attack = skeleton.findAnimation(name);
        if (!attack) continue;
        // Nothing else ends an attack.
        if (attack->events.empty() || attack->events.back().name != "AniEnd_Attack") {
            problems.push_back(std::string(name) + " does not end with \"AniEnd_Attack\"");
        }
        // A melee hero's add-attack may be a shot: only the attack itself follows the kind.
        if (std::string(name) != "Attack") continue;
        if (melee) {
            const auto start = eventAt(*attack, "Attack_Start");
            const auto end = eventAt(*attack, "Attack_End");
            if (!start || !end || *start > *end)
                problems.push_back("Attack lacks \"Attack_Start\" before \"Attack_End\"");
        } else if (!eventAt(*attack, "Attack_Shoot")) {
            problems.push_back("Attack lacks \"Attack_Shoot\"");
        }
    }
    return problems;
}

// What a character class reads from its template, skeleton and data row. Each category's content
// test gives its own rows.
struct ClassNeeds {
    // The component class, by its registered name.
    std::string className;
    // Child paths it looks up ("AttackCollider", "ShootPosAtk", "SpriteObject" ...).
    std::vector<std::string> children;
    // Events its attack or skill reads, as "Animation/Event"; a bare event name is one of "Attack".
    std::vector<std::string> events;
    // CharacterBasic AttackType of every kind carrying it ("Melee" or "Range"); empty: not checked.
    std::string attackType;
};

inline const ClassNeeds* needsOf(const std::vector<ClassNeeds>& rows, const std::string& className) {
    for (const ClassNeeds& row : rows) {
        if (row.className == className) return &row;
    }
    return nullptr;
}

// The real assets booted headless (types, tables, templates by kind), and the pool made from its
// template as entering the lobby makes it: the content check looks at instances the pool made (made
// on first use for the kinds listed without a count), so a template the pool cannot make fails here
// too.
class PoolContent : public testing::Test {
protected:
    void SetUp() override {
        // The castle's base reads the saved gate when it wakes.
        dir_ = std::filesystem::temp_directory_path() /
               ("korvane-pool-content-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        platform::store::PlayerPrefs::Open(dir_);
        platform::PlatformRuntime::install(engine.core());
        GameTypes::registerAll();
        platform::TableReader reader(engine.core().assetsRoot());
        MGNetwork().LoadTables(reader);
        DBLoader::setPrefabDic(platform::Resources::LoadAll<platform::Template>("Prefabs/Game"));
        Global::_prefabDic.at(ePrefabs::PoolManager)->instantiate(engine.core());
        ASSERT_TRUE(GameSceneClass::_gMGPool);
    }
    void TearDown() override {
        platform::store::PlayerPrefs::Close();
        std::filesystem::remove_all(dir_);
    }

    // The problems of every pooled character whose class has a row, each naming the kind; a row whose
    // class no pooled kind carries is a problem too.
    std::vector<std::string> classNeedsProblems(const std::vector<ClassNeeds>& rows) const {
        std::vector<std::string> problems;
        std::vector<std::string> seen;
        MGPool& pool = *GameSceneClass::_gMGPool;
        std::vector<ePrefabs> kinds;
        for (const auto& [kind, instances] : pool._poolListDic) kinds.push_back(kind);
        for (ePrefabs kind : kinds) {
            const CONEntity* made = pooled(kind);
            const CONCharacter* character = made ? made->gameObject().GetComponent<CONCharacter>() : nullptr;
            const platform::TypeInfo* type = character ? platform::TypeRegistry::of(*character) : nullptr;
            const ClassNeeds* needs = type ? needsOf(rows, type->name()) : nullptr;
            if (!needs) continue;
            seen.push_back(needs->className);
            for (std::string& problem : instanceProblems(*character, *needs)) {
                problems.push_back(EnumName(kind) + " (" + needs->className + "): " + problem);
            }
        }
        for (const ClassNeeds& row : rows) {
            if (std::find(seen.begin(), seen.end(), row.className) == seen.end())
                problems.push_back("no pooled kind carries " + row.className);
        }
        return problems;
    }

    // The pool's first instance of a listed kind; one is made when the list holds none yet.
    static const CONEntity* pooled(ePrefabs kind) {
        MGPool& pool = *GameSceneClass::_gMGPool;
        const auto& instances = pool._poolListDic[kind];
        if (!instances.empty() && instances.front()) return instances.front().get();
        CONEntity* made = pool.createObj(kind, {0, 0, 0});
        if (made) made->setActive(false);
        return made;
    }

    static std::vector<std::string> instanceProblems(const CONCharacter& character, const ClassNeeds& needs) {
        std::vector<std::string> problems;
        for (const std::string& child : needs.children) {
            if (!character.transform().Find(child)) problems.push_back("no child \"" + child + "\"");
        }
        const auto* skeleton = character._myAnimation.get();
        const platform::SkeletonData* data = skeleton ? skeleton->skeletonData().get() : nullptr;
        // The events of one animation are read in the order the row names them.
        struct Read {
            std::string animation, event;
            std::size_t index;
        };
        std::vector<Read> lastOf;
        for (const std::string& named : needs.events) {
            const std::size_t slash = named.find('/');
            const std::string animation = slash == std::string::npos ? "Attack" : named.substr(0, slash);
            const std::string event = slash == std::string::npos ? named : named.substr(slash + 1);
            const platform::SkeletonAnimationData* found = data ? data->findAnimation(animation) : nullptr;
            const std::optional<std::size_t> at = found ? eventAt(*found, event) : std::nullopt;
            if (!at) {
                problems.push_back("no event \"" + event + "\" in \"" + animation + "\"");
                continue;
            }
            auto last = std::find_if(lastOf.begin(), lastOf.end(),
                                     [&](const Read& read) { return read.animation == animation; });
            if (last == lastOf.end()) {
                lastOf.push_back({animation, event, *at});
                continue;
            }
            if (*at < last->index)
                problems.push_back("\"" + event + "\" before \"" + last->event + "\" in \"" + animation +
                                   "\"");
            *last = {animation, event, *at};
        }
        if (!needs.attackType.empty()) {
            const GDECharacterBasicData* row = DBLoader::GetCharacterBasicData(EnumName(character._myKind));
            if (!row) {
                problems.push_back("no CharacterBasic row");
            } else if (row->AttackType() != needs.attackType) {
                problems.push_back("AttackType " + row->AttackType() + ", the class is " + needs.attackType);
            }
        }
        return problems;
    }

    platform::HeadlessEngine engine;
    std::filesystem::path dir_;
};

}  // namespace content
