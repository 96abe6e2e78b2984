#pragma once

#include "platform/anim/SkeletonComponent.h"

namespace platform {

// A skeleton drawn as part of the UI canvas (loading figure, previews).
class SkeletonGraphic : public SkeletonComponent {
public:
    static void describe(TypeBuilder<SkeletonGraphic>& t) { t.base<SkeletonComponent>(); }
};

}  // namespace platform
