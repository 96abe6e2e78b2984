#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeBuilder.h"

namespace platform {

class Toggle;

// Keeps at most one of its toggles on, and unless allowSwitchOff, exactly one once it has started.
class ToggleGroup : public Component {
public:
    static void describe(TypeBuilder<ToggleGroup>& t);

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every other toggle off (they report the change).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void SetAllTogglesOff(bool notify = true);
    // With allowSwitchOff false and none on, turns the first on; with several on, keeps the first.
    void EnsureValidState();

    void RegisterToggle(Toggle& toggle);
    void UnregisterToggle(Toggle& toggle);

protected:
    void Start() override { EnsureValidState(); }

private:
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace platform
