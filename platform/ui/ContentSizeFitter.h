#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

// Sizes its object to the preferred size of the layout group on it (scroll contents that grow with
// their rows). Minimum and preferred fits both use the preferred size: children have no separate
// minimum here.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    static void describe(TypeBuilder<ContentSizeFitter>& t);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void fit();
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::ContentSizeFitter::FitMode> {
    static constexpr std::pair<const char*, int> entries[] = {
        {"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
};
