#include "platform/ui/Selectable.h"

#include "platform/engine/ParentingStamp.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {
namespace {

const Color kNormal{1, 1, 1, 1};
const Color kPressed{0.78f, 0.78f, 0.78f, 1};
const Color kDisabled{0.78f, 0.78f, 0.78f, 0.5f};

}  // namespace

void Selectable::describe(TypeBuilder<Selectable>& t) {
    t.property("interactable", &Selectable::interactable, &Selectable::setInteractable)
        .field("targetGraphic", &Selectable::targetGraphic);
}

void Selectable::setInteractable(bool value) {
    interactable_ = value;
    if (!value) pressed_ = false;
    refreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && groups_.effectOn(gameObject()).interactable;
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    refreshTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    refreshTint();
}

// What lies above may change without telling this widget; look once a frame.
void Selectable::LateUpdate() {
    if (tintMayBeStale()) refreshTint();
}

bool Selectable::tintMayBeStale() const {
    const Graphic* g = targetGraphic.get();
    if (g != tintSeen_.graphic) return true;
    if (!g) return false;
    return g->tint != tintSeen_.tint || CanvasGroup::stamp() != tintSeen_.groups ||
           parentingStamp() != tintSeen_.parenting;
}

void Selectable::refreshTint() {
    Graphic* g = targetGraphic.get();
    tintSeen_.graphic = g;
    if (!g) return;
    if (!IsInteractable()) {
        g->tint = kDisabled;
    } else if (pressed_ && hovered_) {
        g->tint = kPressed;
    } else {
        g->tint = kNormal;
    }
    tintSeen_.tint = g->tint;
    tintSeen_.groups = CanvasGroup::stamp();
    tintSeen_.parenting = parentingStamp();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    hovered_ = true;
    refreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    refreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    refreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    refreshTint();
}

}  // namespace platform
