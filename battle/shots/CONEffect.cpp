/*
 * Restarts and times a pooled visual effect. Awake collects the parts to play, OnEnable rewinds
 * them and refills the lifetime, and Update counts it down and retires the effect. Two routines
 * help: one starts the skeleton's animation a frame late, the other watches the same lifetime when
 * there is an animator.
 */
#include "battle/shots/CONEffect.h"

#include <spdlog/spdlog.h>

#include "battle/shots/CONProjectile.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"

void CONEffect::describe(platform::TypeBuilder<CONEffect>& t) {
    t.base<CONEntity>()
        .field("_lifeTime", &CONEffect::_lifeTime)
        .field("_bLoop", &CONEffect::_bLoop)
        .field("_ignoreTimeScale", &CONEffect::_ignoreTimeScale);
}

void CONEffect::Awake() {
    CONEntity::Awake();
    platform::Transform* root = transform().Find("EffRoot");
    // Without the root the part lists stay empty, but the lifetime still runs and retires the
    // object.
    if (!root) {
        spdlog::warn("___ in CONEffect , I cannot find ParticleSystem ___ ");
        return;
    }
    for (platform::ParticleSystem* system :
         root->gameObject().GetComponentsInChildren<platform::ParticleSystem>(true))
        _myPtcl.emplace_back(system);
    _myAnimator = root->gameObject().GetComponent<platform::Animator>();
    _mySkelAni = root->gameObject().GetComponent<platform::SkeletonAnimation>();
}

void CONEffect::OnEnable() {
    CONEntity::OnEnable();
    _myDeltaTime = 0;
    for (const auto& system : _myPtcl) {
        if (!system) continue;
        system->Clear();
        if (_ignoreTimeScale) {
            // Rewinds the system to time zero without playing it; Update then advances it by hand
            // with the unscaled step, since Play would follow the game's time scale.
            system->Simulate(0, true, true);
        } else {
            system->Play();
        }
    }
    if (platform::Animator* animator = _myAnimator.get()) {
        animator->Rebind();
        animator->Play("Play");
        StartCoroutine(animatorWatch(), "animatorWatch");
    }
    if (_mySkelAni) StartCoroutine(skeletonStart(), "skeletonStart");
    _curLifeTime = _lifeTime;
}

void CONEffect::Update() {
    _bFirstUpdate = true;
    const float dt = _ignoreTimeScale ? platform::Time::unscaledDeltaTime() : platform::Time::deltaTime();
    _myDeltaTime = dt;
    if (_ignoreTimeScale) {
        for (const auto& system : _myPtcl) {
            if (system) system->Simulate(dt, true, false);
        }
    }
    _curLifeTime -= dt;
    // A looping effect's lifetime goes on falling below zero with no consequence.
    if (_curLifeTime <= 0 && !_bLoop) CONProjectile::retire(*this, "time");
}

platform::Routine CONEffect::animatorWatch() {
    // This wait lets OnEnable refill _curLifeTime after starting the routine; read at once, the
    // value would still be the spent one from the last use.
    co_await platform::NextFrame{};
    while (true) {
        if (_bLoop || _curLifeTime <= 0) {
            if (!_bLoop) CONProjectile::retire(*this, "time");
            co_return;
        }
        co_await platform::NextFrame{};
    }
}

platform::Routine CONEffect::skeletonStart() {
    co_await platform::NextFrame{};
    // Fetched after the wait, so a skeleton that went away in that frame is noticed. The first
    // animation in the data's list is then played once, without looping.
    platform::SkeletonAnimation* skeleton = _mySkelAni.get();
    if (!skeleton || !skeleton->skeletonData()) co_return;
    const auto& animations = skeleton->skeletonData()->animations();
    if (!animations.empty()) skeleton->SetAnimation(animations.front().name, false);
}
