/*
 * Reduces a screen size to the single scale factor of a root canvas, using the fields that
 * describe() registers by name.
 */
#include "platform/ui/CanvasScaler.h"
#include "platform/engine/TypeBuilder.h"

#include <algorithm>
#include <cmath>

namespace platform {

void CanvasScaler::describe(TypeBuilder<CanvasScaler>& t) {
    t.field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .field("referenceResolution", &CanvasScaler::referenceResolution)
        .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .field("scaleFactor", &CanvasScaler::scaleFactor);
}

float CanvasScaler::scaleFactorFor(float screenWidth, float screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logWidth = std::log2(screenWidth / referenceResolution.x);
    float logHeight = std::log2(screenHeight / referenceResolution.y);
    // Blending logarithms lets opposite ratios cancel. A 2560 x 360 screen against 1280 x 720
    // gives logs 1 and -1, so match 0.5 blends to 0 and the scale is 1; averaging the plain ratios
    // 2 and 0.5 would give 1.25.
    float blended = logWidth + (logHeight - logWidth) * match;
    return std::exp2(blended);
}

}  // namespace platform
