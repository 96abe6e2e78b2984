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
        .property("targetGraphic", &Selectable::targetGraphic, &Selectable::setTargetGraphic);
}

void Selectable::setInteractable(bool value) {
    interactable_ = value;
    if (!value) pressed_ = false;
    refreshTint();
}

bool Selectable::IsInteractable() const {
    return interactable_ && groups_.effectOn(gameObject()).interactable;
}

void Selectable::setTargetGraphic(Ref<Graphic> graphic) {
    targetGraphic_ = graphic;
    wakeUpdates();
}

void Selectable::Awake() {
    if (!targetGraphic_) targetGraphic_ = Ref<Graphic>(GetComponent<Graphic>());
}

void Selectable::OnEnable() {
    refreshTint();
}

void Selectable::OnDisable() {
    pressed_ = false;
    hovered_ = false;
    refreshTint();
}

// What lies above may change without telling this widget in so many words, so it runs again whenever
// anything the tint depends on may have changed, and idles in between: the groups, the parenting, a
// new target graphic and a tint written by another each wake it.
void Selectable::LateUpdate() {
    if (tintMayBeStale()) refreshTint();
    idleLateUpdate();
    // An ask stands until its change comes, so one is enough for each.
    if (const std::uint64_t groups = CanvasGroup::stamp(); watchedGroups_ != groups) {
        watchedGroups_ = groups;
        CanvasGroup::wakeAtNextChange(*this);
    }
    if (const std::uint64_t parenting = parentingStamp(); watchedParenting_ != parenting) {
        watchedParenting_ = parenting;
        wakeAtNextParenting(*this);
    }
}

bool Selectable::tintMayBeStale() const {
    const Graphic* g = targetGraphic_.get();
    if (g != tintSeen_.graphic) return true;
    if (!g) return false;
    return g->tint() != tintSeen_.tint || CanvasGroup::stamp() != tintSeen_.groups ||
           parentingStamp() != tintSeen_.parenting;
}

void Selectable::refreshTint() {
    Graphic* g = targetGraphic_.get();
    tintSeen_.graphic = g;
    if (!g) return;
    if (!IsInteractable()) {
        g->setTint(kDisabled, this);
    } else if (pressed_ && hovered_) {
        g->setTint(kPressed, this);
    } else {
        g->setTint(kNormal, this);
    }
    tintSeen_.tint = g->tint();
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
