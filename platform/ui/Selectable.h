#pragma once

#include "platform/engine/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"

namespace platform {

// A widget a player can operate. It is operable when it is interactable itself and no canvas group
// above it says otherwise; while pressed or inoperable it tints its target graphic.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    static void describe(TypeBuilder<Selectable>& t);

    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    Ref<Graphic> targetGraphic;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void refreshTint();

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    // Asked every frame for the tint, so the groups above are found once, not on every call.
    mutable CanvasGroup::Chain groups_;
};

}  // namespace platform
