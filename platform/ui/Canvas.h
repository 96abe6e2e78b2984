#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

class RectTransform;

// The root of a drawn interface tree. A root canvas (one without a canvas above it) covers the screen:
// it sizes its rect transform to the screen divided by its scale factor (from a CanvasScaler on the same
// object, else 1) and scales it back up, so its children are laid out in reference units. Root
// canvases draw in ascending sort order, ties in creation order; later draws on top and wins presses.
// Canvases below another canvas are plain parts of it.
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpaceOverlay = 0 };

    Canvas();
    static void describe(TypeBuilder<Canvas>& t);

    int sortingOrder() const { return sortingOrder_; }
    void setSortingOrder(int order) { sortingOrder_ = order; }
    RenderMode renderMode() const { return renderMode_; }
    bool isRootCanvas() const;
    float scaleFactor() const;
    // The root canvas above (or at) this object; this canvas when it is a root.
    Canvas& rootCanvas();

    // Places the canvas over the current screen. Cheap; called whenever its rectangle is read.
    void fitToScreen();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    std::uint64_t sequence_;
    // The screen and scale of the last fit, to skip refitting an unchanged screen.
    float fittedWidth_ = 0, fittedHeight_ = 0, fittedScale_ = 0;
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
};

}  // namespace platform
