#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class ToggleGroup;

// An on/off switch. onValueChanged runs only when the value really changes. In a group, turning one on
// turns the others off, and the last one on cannot be turned off unless the group allows it.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    static void describe(TypeBuilder<Toggle>& t);

    bool isOn() const { return isOn_; }
    void setIsOn(bool value) { set(value, true); }
    void SetIsOnWithoutNotify(bool value) { set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    void setGroup(Ref<ToggleGroup> group);
    Ref<ToggleGroup> groupRef() const { return group_; }

    // The check mark: shown while on.
    Ref<Graphic> graphic;
    UiEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ToggleGroup;
    void set(bool value, bool notify);
    void showMark();

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace platform
