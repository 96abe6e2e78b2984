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
    // Whether anything the tint depends on may have changed since refreshTint last ran: the groups
    // above, the parenting, the target graphic, or the tint written over by someone else. The
    // widget's own state changes call refreshTint themselves.
    bool tintMayBeStale() const;

    bool interactable_ = true;
    bool pressed_ = false;
    bool hovered_ = false;
    mutable CanvasGroup::Chain groups_;
    // What refreshTint last saw and wrote.
    struct TintSeen {
        const Graphic* graphic = nullptr;
        Color tint;
        std::uint64_t groups = 0;
        std::uint64_t parenting = 0;
    };
    TintSeen tintSeen_;
};

}  // namespace platform
