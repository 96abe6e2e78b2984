/*
 * Makes a set of toggles exclusive. Toggles register themselves, and one that turns on calls
 * NotifyToggleOn, which switches the rest off by writing their state directly. Registration order
 * decides which toggle EnsureValidState prefers.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/engine/TypeBuilder.h"
#include "platform/ui/Toggle.h"

namespace platform {

void ToggleGroup::describe(TypeBuilder<ToggleGroup>& t) {
    t.field("allowSwitchOff", &ToggleGroup::allowSwitchOff);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    Ref<Toggle> ref(toggle);
    if (std::find(toggles_.begin(), toggles_.end(), ref) == toggles_.end()) toggles_.push_back(ref);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase(toggles_, Ref<Toggle>(toggle));
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& r : toggles_) {
        if (Toggle* t = r.get(); t && t->isOn()) on.push_back(t);
    }
    return on;
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
    // Walks a copy, because a listener may register or unregister toggles while the loop runs.
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || t == &toggle || !t->isOn()) continue;
        t->isOn_ = false;
        t->showMark();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (const Ref<Toggle>& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || !t->isOn()) continue;
        // Written directly: Toggle::set would refuse to turn off the last one when allowSwitchOff
        // is false.
        t->isOn_ = false;
        t->showMark();
        if (notify) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::EnsureValidState() {
    std::vector<Toggle*> on = ActiveToggles();
    if (on.empty()) {
        if (allowSwitchOff) return;
        for (const Ref<Toggle>& r : toggles_) {
            if (Toggle* t = r.get()) {
                // Listeners run inside this call and may change toggles_, so the loop must end
                // here.
                t->setIsOn(true);
                return;
            }
        }
        return;
    }
    // With the second and fourth toggles on, the second stays and the fourth goes off.
    if (on.size() > 1) NotifyToggleOn(*on.front());
}

}  // namespace platform
