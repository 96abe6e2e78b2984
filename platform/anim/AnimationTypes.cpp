/*
 * Enters the skeleton, animator, clip and particle components in the engine's type registry with
 * one call, to be made before templates that name them are read.
 */
#include "platform/anim/AnimationTypes.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ClipAnimation.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/engine/TypeRegistry.h"

namespace platform {

void registerAnimationTypes() {
    TypeRegistry::add<SkeletonAnimation>();
    TypeRegistry::add<SkeletonGraphic>();
    TypeRegistry::add<Animator>();
    TypeRegistry::add<ClipAnimation>();
    TypeRegistry::add<ParticleSystem>();
}

}  // namespace platform
