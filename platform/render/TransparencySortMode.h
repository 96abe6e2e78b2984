#pragma once

#include <utility>

#include "platform/engine/EnumNames.h"

namespace platform {

// How a camera orders transparent pictures: Orthographic sorts them by their distance along the
// view direction only, which is what side-on 2D scenes want.
enum class TransparencySortMode { Default, Perspective, Orthographic };

template <>
struct EnumNames<TransparencySortMode> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"Default", 0}, {"Perspective", 1}, {"Orthographic", 2}};
};

}  // namespace platform
