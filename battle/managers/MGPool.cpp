/*
 * Turns template lists into per-kind lists of actors and hands those actors out for reuse. Awake
 * registers the pool and then builds the lists through createPool, which leaves its instances
 * inactive. Later requests from createObj and createObjAsChild meet in findInstance, which picks
 * an inactive instance or grows the list. An instance's active state is the sole mark of whether
 * it is in use, so deactivating an actor is enough to make it available again.
 */
#include "battle/managers/MGPool.h"

#include <spdlog/spdlog.h>

#include "battle/actors/CONEntity.h"
#include "core/registry/GameSceneClass.h"
#include "core/registry/Global.h"
#include "platform/engine/Objects.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeBuilder.h"

using platform::Vector3;

void MGPool::describe(platform::TypeBuilder<MGPool>& t) {
    t.field("_poolCharcterList", &MGPool::_poolCharcterList)
        .field("_poolEffectList", &MGPool::_poolEffectList)
        .field("_poolEtcList", &MGPool::_poolEtcList)
        .field("_poolProjectileList", &MGPool::_poolProjectileList)
        .field("_poolMinionList", &MGPool::_poolMinionList)
        .field("_poolTowerList", &MGPool::_poolTowerList)
        .field("_poolCharacterCntList", &MGPool::_poolCharacterCntList)
        .field("_poolEffectCntList", &MGPool::_poolEffectCntList)
        .field("_poolEtcCntList", &MGPool::_poolEtcCntList)
        .field("_poolProjectileCntList", &MGPool::_poolProjectileCntList)
        .field("_poolMinionCntList", &MGPool::_poolMinionCntList)
        .field("_poolTowerCntList", &MGPool::_poolTowerCntList);
}

void MGPool::Awake() {
    GameSceneClass::_gMGPool = this;
    _particleSource = Global::SetParticleSource(*this);
    _myTs = transform();
    // These sizes are taken from the template lists, not the count lists, and createPool does not
    // read them; it measures the lists itself.
    _poolCharacterCnt = static_cast<int>(_poolCharcterList.size());
    _poolEffectCnt = static_cast<int>(_poolEffectList.size());
    _poolEtcCnt = static_cast<int>(_poolEtcList.size());
    _poolProjectileCnt = static_cast<int>(_poolProjectileList.size());
    _poolMinionCnt = static_cast<int>(_poolMinionList.size());
    _poolTowerCnt = static_cast<int>(_poolTowerList.size());
    createPool();
}

void MGPool::createPool() {
    _poolObj.clear();
    _poolObjCount.clear();
    // The two arrays are paired by position: group 0 takes its counts from counts[0], and so on. A
    // new group has to be added at the same place in both, or templates get another group's
    // counts.
    const std::vector<platform::TemplateRef>* lists[] = {&_poolCharcterList, &_poolEffectList,
                                                         &_poolEtcList,      &_poolProjectileList,
                                                         &_poolMinionList,   &_poolTowerList};
    const std::vector<int>* counts[] = {&_poolCharacterCntList,  &_poolEffectCntList, &_poolEtcCntList,
                                        &_poolProjectileCntList, &_poolMinionCntList, &_poolTowerCntList};
    for (std::size_t group = 0; group < std::size(lists); ++group) {
        for (std::size_t i = 0; i < lists[group]->size(); ++i) {
            _poolObj.push_back((*lists[group])[i]);
            // A template without its count pre-creates nothing but still gets its list.
            _poolObjCount.push_back(i < counts[group]->size() ? (*counts[group])[i] : 0);
        }
    }

    // The listed template serves to find the kind; the instances themselves come from
    // makeInstance, which asks Global for that kind's template. A template without a usable kind
    // is skipped and gets no list.
    for (std::size_t i = 0; i < _poolObj.size(); ++i) {
        const ePrefabs kind = listedKind(_poolObj[i]);
        if (kind == ePrefabs::None) {
            spdlog::warn(" **** Entity Controller Needed **** ({})", _poolObj[i].path());
            continue;
        }
        auto& list = _poolListDic[kind];
        list.clear();
        for (int n = 0; n < _poolObjCount[i]; ++n) {
            CONEntity* entity = makeInstance(kind);
            // A failure here concerns the kind's template, so further rounds would fail the same
            // way. The list stays shorter than asked, and findInstance tries again on demand.
            if (!entity) break;
            entity->setActive(false);
            entity->setPosition(0, 0, 0);
            list.emplace_back(entity);
        }
    }
}

ePrefabs MGPool::listedKind(const platform::TemplateRef& listed) {
    auto original = listed.get();
    if (!original) return ePrefabs::None;
    // Read the entity's kind from a copy under an inactive holder: nothing in it wakes up.
    platform::GameObject& holder = platform::GameObject::Create("PoolTemplateProbe");
    // The holder has to be inactive before the copy is made under it, or the copy's wake-up hooks
    // could run. The kind is read into a local before the holder is destroyed.
    holder.SetActive(false);
    platform::GameObject& copy = original->instantiate(engine(), &holder.transform());
    const CONEntity* entity = copy.GetComponent<CONEntity>();
    const ePrefabs kind = entity ? entity->_myKind : ePrefabs::None;
    platform::Destroy(holder);
    return kind;
}

platform::GameObject* MGPool::instantiateObj(ePrefabs kind) {
    const platform::Template* original = Global::GetPrefab(kind);
    if (original == nullptr) {
        spdlog::error("pool: no template for kind {}", static_cast<int>(kind));
        return nullptr;
    }
    return &original->instantiate(engine());
}

// Gives nullptr both when the kind has no template and when its template has no entity. In the
// second case the object is already made, so it is destroyed rather than left in the scene with no
// list holding it.
CONEntity* MGPool::makeInstance(ePrefabs kind) {
    platform::GameObject* made = instantiateObj(kind);
    if (!made) return nullptr;
    CONEntity* entity = made->GetComponent<CONEntity>();
    if (!entity) {
        spdlog::error("pool: the template of kind {} carries no entity", static_cast<int>(kind));
        platform::Destroy(made);
    }
    return entity;
}

// Does not activate what it returns. Callers must do so before asking for the same kind again, or
// the same instance is found twice. With three instances all active, a fourth is made and
// appended; if that fails, the list is unchanged and the result is nullptr.
CONEntity* MGPool::findInstance(ePrefabs kind) {
    auto found = _poolListDic.find(kind);
    if (found == _poolListDic.end()) {
        spdlog::warn("pool: kind {} has no pool list; one is made", static_cast<int>(kind));
        found = _poolListDic.emplace(kind, std::vector<platform::Ref<CONEntity>>{}).first;
    }
    for (const auto& instance : found->second) {
        if (instance && !instance->isActive()) return instance.get();
    }
    CONEntity* grown = makeInstance(kind);
    if (grown) found->second.emplace_back(grown);
    return grown;
}

CONEntity* MGPool::createObj(ePrefabs kind, const Vector3& position) {
    CONEntity* entity = findInstance(kind);
    if (!entity) return nullptr;
    // Grown ones too, so an inactive template does not hand out an inactive actor.
    entity->setActive(true);
    entity->setPosition(position);
    entity->transform().SetParent(nullptr, true);
    return entity;
}

CONEntity* MGPool::createObjAsChild(ePrefabs kind, const Vector3& position, platform::Transform& parent) {
    CONEntity* entity = findInstance(kind);
    if (!entity) {
        spdlog::warn(" _____ created En (HP Gauge) is Null !!!!!  ");
        return nullptr;
    }
    // Placed while still inactive, so the enable hooks see the rider's parent and place.
    entity->transform().SetParent(nullptr, true);
    entity->transform().SetParent(&parent, false);
    entity->setLocalPosition(position.x, position.y, position.z);
    entity->setActive(true);
    return entity;
}
