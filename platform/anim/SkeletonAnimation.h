#pragma once

#include "platform/anim/SkeletonComponent.h"

namespace platform {

// The skeleton of a battlefield object, drawn through the main camera.
class SkeletonAnimation : public SkeletonComponent {
public:
    static void describe(TypeBuilder<SkeletonAnimation>& t) { t.base<SkeletonComponent>(); }
};

}  // namespace platform
