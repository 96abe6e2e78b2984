#pragma once

#include <map>
#include <vector>

#include "core/registry/ParticleSource.h"
#include "core/registry/ePrefabs.h"
#include "platform/engine/Component.h"
#include "platform/engine/HookToken.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TemplateRef.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector3.h"

class CONEntity;

// The object pool of the battlefield (template "Prefabs/Game/PoolManager"): every actor is taken
// from here and given back by deactivation, never destroyed. It pre-creates the instances its six
// template lists ask for, hands out the first inactive instance of a kind and grows a kind's list
// by one when all of them are in use. It is Global::playParticle's source while it lives.
// Template fields: the six lists "_poolCharcterList", "_poolEffectList", "_poolEtcList",
// "_poolProjectileList", "_poolMinionList", "_poolTowerList" (template paths) and their counts
// "_poolCharacterCntList", "_poolEffectCntList", "_poolEtcCntList", "_poolProjectileCntList",
// "_poolMinionCntList", "_poolTowerCntList".
class MGPool : public platform::Component, public ParticleSource {
public:
    static void describe(platform::TypeBuilder<MGPool>& t);

    // An active instance of the kind placed at the position, detached from any parent; nullptr
    // when the kind has no template.
    CONEntity* createObj(ePrefabs kind, const platform::Vector3& position) override;
    // An active instance of the kind under the parent at the local position (HP bars).
    CONEntity* createObjAsChild(ePrefabs kind, const platform::Vector3& position,
                                platform::Transform& parent);
    // A new object from the template Global keeps for the kind; nullptr when there is none.
    platform::GameObject* instantiateObj(ePrefabs kind);

    // Every instance of each kind, active or not, in creation order.
    std::map<ePrefabs, std::vector<platform::Ref<CONEntity>>> _poolListDic;
    platform::Ref<platform::Transform> _myTs;
    std::vector<platform::TemplateRef> _poolObj;
    std::vector<int> _poolObjCount;
    std::vector<platform::TemplateRef> _poolCharcterList, _poolEffectList, _poolEtcList, _poolProjectileList,
        _poolMinionList, _poolTowerList;
    std::vector<int> _poolCharacterCntList, _poolEffectCntList, _poolEtcCntList, _poolProjectileCntList,
        _poolMinionCntList, _poolTowerCntList;
    int _poolCharacterCnt = 0, _poolEffectCnt = 0, _poolEtcCnt = 0, _poolProjectileCnt = 0,
        _poolMinionCnt = 0, _poolTowerCnt = 0;

protected:
    void Awake() override;

private:
    void createPool();
    // The kind named by a listed template's entity; None when the template carries no entity.
    ePrefabs listedKind(const platform::TemplateRef& listed);
    // The first free instance, or a new one appended, as it comes out of its template.
    CONEntity* findInstance(ePrefabs kind);
    CONEntity* makeInstance(ePrefabs kind);

    platform::HookToken _particleSource;
};
