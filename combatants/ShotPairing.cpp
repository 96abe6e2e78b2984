/*
 * Backs ShotPairing's take templates: the pool supplies an object, the template casts it, and a
 * failed cast, on a missing object too, ends in reject.
 */
#include "combatants/ShotPairing.h"

#include <set>

#include <spdlog/spdlog.h>

#include "battle/actors/CONEntity.h"
#include "battle/managers/MGPool.h"
#include "core/enums/EnumText.h"
#include "core/registry/GameSceneClass.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"

CONEntity* ShotPairing::takeFromPool(ePrefabs kind, const platform::Vector3& at) {
    MGPool* pool = GameSceneClass::_gMGPool.get();
    return pool ? pool->createObj(kind, at) : nullptr;
}

void ShotPairing::reject(ePrefabs kind, CONEntity* taken, std::type_index wanted) {
    // Done before the once-only check, which returns early for a kind already logged; later
    // mismatches must be switched off too.
    if (taken) taken->setActive(false);
    static std::set<ePrefabs> warned;
    if (!warned.insert(kind).second) return;
    // A class the registry does not know still gets a name in the log, from its type_index.
    const platform::TypeInfo* type = platform::TypeRegistry::find(wanted);
    const std::string name = type ? type->name() : std::string(wanted.name());
    if (taken) {
        spdlog::error("{} is no {}: its shots are dropped", EnumName(kind), name);
    } else {
        spdlog::error("the pool makes no {} ({}): its shots are dropped", EnumName(kind), name);
    }
}

platform::Vector3 ShotPairing::shootPoint(const CONEntity& shooter) {
    return shooter._shootTsAtk ? shooter._shootTsAtk->position() : shooter.transform().position();
}
