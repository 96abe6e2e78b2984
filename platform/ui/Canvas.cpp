/*
 * Fits a parentless canvas to the screen and keeps enabled canvases in the engine's list. Awake
 * adds a RectTransform if there is none before the first fit, because fitToScreen does nothing
 * without one.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/engine/TypeBuilder.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/ComponentList.h"
#include "platform/ui/Display.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.field("sortingOrder", &Canvas::sortingOrder_).field("renderMode", &Canvas::renderMode_);
}

bool Canvas::isRootCanvas() const {
    const GameObject* p = gameObject().parent();
    return !p || !p->GetComponentInParent<Canvas>();
}

Canvas& Canvas::rootCanvas() {
    // Overwrites root on the way up, so the topmost canvas wins: with A above B above this one,
    // the result is A.
    Canvas* root = this;
    for (GameObject* p = gameObject().parent(); p; p = p->parent()) {
        if (Canvas* c = p->GetComponent<Canvas>()) root = c;
    }
    return *root;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas().scaleFactor();
    const auto* scaler = GetComponent<CanvasScaler>();
    const Display& display = engine().service<Display>();
    return scaler ? scaler->scaleFactorFor(static_cast<float>(display.width()),
                                           static_cast<float>(display.height()))
                  : 1.0f;
}

// Taken once at construction and used as the list key, so a canvas that is disabled and enabled
// again keeps its number.
Canvas::Canvas() : sequence_(nextCreationSequence()) {}

void Canvas::OnEnable() {
    engine().service<ComponentList<Canvas>>().add(*this, sequence_);
}

void Canvas::OnDisable() {
    engine().service<ComponentList<Canvas>>().remove(sequence_);
}

void Canvas::Awake() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
    fitToScreen();
}

void Canvas::fitToScreen() {
    if (gameObject().parent()) return;
    auto* rt = componentCast<RectTransform>(&transform());
    if (!rt) return;
    const Display& display = engine().service<Display>();
    float w = static_cast<float>(display.width()), h = static_cast<float>(display.height());
    float scale = scaleFactor();
    // Also compares the transform's own x scale, so a scale overwritten by other code makes the
    // next call fit again.
    if (w == fittedWidth_ && h == fittedHeight_ && scale == fittedScale_ && rt->localScale().x == scale)
        return;
    fittedWidth_ = w;
    fittedHeight_ = h;
    fittedScale_ = scale;
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({0, 0});
    rt->setPivot({0.5f, 0.5f});
    // Dividing here and scaling up below cancel out: a 1920 by 1080 screen at scale 2 gives a 960
    // by 540 layout, drawn at full size and centred on (960, 540).
    rt->setSizeDelta({w / scale, h / scale});
    rt->setLocalScale({scale, scale, scale});
    rt->setLocalRotation(0);
    rt->setAnchoredPosition({w * 0.5f, h * 0.5f});
}

}  // namespace platform
