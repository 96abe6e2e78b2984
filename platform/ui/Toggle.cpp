/*
 * Switches a widget on or off, keeps its check mark in step and reports changes. Clicks and both
 * public setters end in set, which asks the group's permission, stores the value, redraws the
 * mark, and only then lets the group and the listeners know. A toggle is registered with its group
 * while enabled.
 */
#include "platform/ui/Toggle.h"

#include "platform/engine/TypeBuilder.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

void Toggle::describe(TypeBuilder<Toggle>& t) {
    t.base<Selectable>()
        .field("isOn", &Toggle::isOn_)
        .property("group", &Toggle::groupRef, &Toggle::setGroup)
        .field("graphic", &Toggle::graphic)
        .field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::setGroup(Ref<ToggleGroup> group) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
    group_ = group;
    // A disabled toggle only stores the reference; OnEnable registers it later.
    if (ToggleGroup* g = group_.get(); g && isActiveAndEnabled()) {
        g->RegisterToggle(*this);
        if (isOn_) g->NotifyToggleOn(*this);
    }
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(*this);
    // The isOn field is bound straight to isOn_, bypassing set, so the mark is brought into line
    // here.
    showMark();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
    Selectable::OnDisable();
}

void Toggle::set(bool value, bool notify) {
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a group that must keep one stays on.
    if (grouped && !value && !g->allowSwitchOff) {
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles()) otherOn = otherOn || t != this;
        if (!otherOn) return;
    }
    isOn_ = value;
    showMark();
    // The others go off, and report it, before this toggle reports its own change.
    if (grouped && value) g->NotifyToggleOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::showMark() {
    if (Graphic* mark = graphic.get()) {
        Color tint = mark->tint();
        tint.a = isOn_ ? 1.0f : 0.0f;
        mark->setTint(tint);
    }
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    setIsOn(!isOn_);
}

}  // namespace platform
