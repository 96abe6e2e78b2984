#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/EnumNames.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/engine/Vector2.h"

namespace platform {

// How a root canvas scales with the screen. ScaleWithScreenSize blends, in log space, the width ratio
// and the height ratio against the reference resolution: match 0 follows the width, 1 the height.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    static void describe(TypeBuilder<CanvasScaler>& t);

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0;
    // For ConstantPixelSize.
    float scaleFactor = 1;

    float scaleFactorFor(float screenWidth, float screenHeight) const;
};

}  // namespace platform

template <>
struct platform::EnumNames<platform::CanvasScaler::ScaleMode> {
    static constexpr std::pair<const char*, int> entries[] = {{"ConstantPixelSize", 0},
                                                              {"ScaleWithScreenSize", 1}};
};
