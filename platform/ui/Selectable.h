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

    // The graphic it tints: by default the one on its own object.
    const Ref<Graphic>& targetGraphic() const { return targetGraphic_; }
    void setTargetGraphic(Ref<Graphic> graphic);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Idles the LateUpdate pass between changes: a subclass with a LateUpdate of its own must not call it.
    void LateUpdate() override;
    void refreshTint();

private:
    // Whether anything the tint depends on may have changed since refreshTint last ran: the groups
    // above, the parenting, the target graphic, or the tint written over by someone else. The
    // widget's own state changes call refreshTint themselves.
    bool tintMayBeStale() const;

    Ref<Graphic> targetGraphic_;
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
    // The stamps at which it last asked to be woken at the next change.
    std::uint64_t watchedGroups_ = ~std::uint64_t{0};
    std::uint64_t watchedParenting_ = ~std::uint64_t{0};
};

}  // namespace platform
