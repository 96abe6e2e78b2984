/*
 * Backs the takeShot template, which takes an object from the pool, casts it to the wanted class
 * and calls pairingError when the cast fails. A missing object and one of the wrong class both end
 * up there.
 */
#include "combatants/ShotFromPool.h"

#include <set>

#include <spdlog/spdlog.h>

#include "battle/managers/MGPool.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/TypeInfo.h"

namespace shot_from_pool {

CONEntity* take(ePrefabs kind, const platform::Vector3& at) {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    return pool ? pool->createObj(kind, at) : nullptr;
}

void pairingError(ePrefabs kind, CONEntity* taken, const platform::TypeInfo* wanted) {
    static std::set<ePrefabs> reported;
    if (reported.insert(kind).second) {
        const platform::TypeInfo* found = taken ? platform::TypeRegistry::of(*taken) : nullptr;
        spdlog::error("shot {}: the pool gives {} where {} is called; the shot is dropped", EnumName(kind),
                      found ? std::string_view(found->name()) : std::string_view("nothing"),
                      wanted ? std::string_view(wanted->name()) : std::string_view("another class"));
    }
    // Outside the once-only block, so each mismatched object is switched off, not just the first.
    if (taken) taken->setActive(false);
}

}  // namespace shot_from_pool
