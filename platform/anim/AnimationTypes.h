#pragma once

namespace platform {

// Registers the animation components (SkeletonAnimation, SkeletonGraphic, Animator, ClipAnimation,
// ParticleSystem) so templates can name them before any code has used them.
void registerAnimationTypes();

}  // namespace platform
