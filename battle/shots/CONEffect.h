#pragma once

#include <vector>

#include "battle/actors/CONEntity.h"
#include "platform/engine/Routine.h"

namespace platform {
class Animator;
class ParticleSystem;
class SkeletonAnimation;
}  // namespace platform

// A pooled visual effect under its child "EffRoot" (particle systems, an animator or a skeleton):
// it plays from the start at every activation and retires when its lifetime has run out, unless it
// loops (its owner frees it then). With _ignoreTimeScale it runs on unscaled time.
// Template fields: "_lifeTime", "_bLoop", "_ignoreTimeScale".
class CONEffect : public CONEntity {
public:
    static void describe(platform::TypeBuilder<CONEffect>& t);

    std::vector<platform::Ref<platform::ParticleSystem>> _myPtcl;
    platform::Ref<platform::Animator> _myAnimator;
    platform::Ref<platform::SkeletonAnimation> _mySkelAni;
    float _animatorPlayTime = 0;
    float _lifeTime = 0;
    bool _bLoop = false;
    bool _ignoreTimeScale = false;
    float _curLifeTime = 0;
    float _myDeltaTime = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    platform::Routine animatorWatch();
    platform::Routine skeletonStart();
};
