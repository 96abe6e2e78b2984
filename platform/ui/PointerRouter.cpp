/*
 * Turns raw pointer positions into handler calls on interface objects. Each pointer has an entry
 * in pointers_ that carries its press, drag and hover from one call to the next: pointerDown picks
 * the press and drag objects, pointerMove may start a drag and cancel the press, and pointerUp
 * delivers up, click and end drag and then resets the entry. Targets come from a fresh raycast
 * each time, and several of the deliveries are also noted in the trace.
 */
#include "platform/ui/PointerRouter.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/UiWalker.h"

namespace platform {
namespace {

// Gives false when either argument is null, so with no object under the pointer nothing counts as
// an ancestor.
bool isAncestorOrSelf(const GameObject* ancestor, const GameObject* object) {
    for (const GameObject* g = object; g; g = g->parent()) {
        if (g == ancestor) return true;
    }
    return false;
}

}  // namespace

std::vector<RaycastHit> PointerRouter::raycastAll(Vector2 position) const {
    // Rectangles are tested below, so pending layout changes have to be applied first, even for a
    // plain query.
    LayoutRebuilder::rebuildAll(engine_);
    std::vector<RaycastHit> hits;
    UiWalker::walk(engine_, [&](const UiNode& node) {
        if (!node.group.blocksRaycasts) return;
        if (node.clip && !node.clip->Contains(position)) return;
        for (const auto& c : node.object->components()) {
            auto* g = componentCast<Graphic>(c.get());
            if (g && g->enabled() && g->raycastTarget && g->Raycast(position)) {
                hits.push_back({node.object, g});
                // The first graphic hit is enough: an object appears once in the result however
                // many graphics it has.
                break;
            }
        }
    });
    // The walk goes in draw order, so what is drawn last, on top, has to come first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

GameObject* PointerRouter::raycast(Vector2 position) const {
    auto hits = raycastAll(position);
    return hits.empty() ? nullptr : hits.front().object;
}

int PointerRouter::dragThreshold() const {
    const EventSystem* es = EventSystem::current();
    return es ? es->pixelDragThreshold : 10;
}

// Null for an id that has sent no event yet. Entries are never erased and std::map does not move
// them, so the pointer stays good as long as the router lives.
const PointerEventData* PointerRouter::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

void PointerRouter::note(const char* event, GameObject* target) {
    if (target) trace_.push_back(std::string(event) + " " + target->path());
}

void PointerRouter::setSelected(GameObject* object) {
    GameObject* previous = selected_.get();
    if (previous == object) return;
    // Stored before the old object is told, so its OnDeselect already sees the new selection.
    selected_ = Ref<GameObject>(object);
    if (previous) {
        ExecuteEvents::Execute<IDeselectHandler>(previous, [](IDeselectHandler& h) { h.OnDeselect(); });
    }
}

// Sends exit and enter only for objects whose hover state changes. Going from Frame/A to Frame/B
// exits A and enters B, while Frame, an ancestor of both, hears nothing. A null now exits the
// whole chain.
void PointerRouter::updateHover(PointerEventData& data, GameObject* now) {
    GameObject* before = data.pointerEnter.get();
    if (before == now) return;
    // Exit the objects left behind, innermost first; enter the new ones, outermost first.
    for (GameObject* g = before; g && !isAncestorOrSelf(g, now); g = g->parent()) {
        if (ExecuteEvents::Execute<IPointerExitHandler>(
                g, [&](IPointerExitHandler& h) { h.OnPointerExit(data); }))
            note("exit", g);
    }
    // Changed between the two loops: exit handlers still see the old object in pointerEnter, enter
    // handlers the new one.
    data.pointerEnter = Ref<GameObject>(now);
    std::vector<GameObject*> entering;
    for (GameObject* g = now; g && !isAncestorOrSelf(g, before); g = g->parent()) entering.push_back(g);
    for (auto it = entering.rbegin(); it != entering.rend(); ++it) {
        if (ExecuteEvents::Execute<IPointerEnterHandler>(
                *it, [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); }))
            note("enter", *it);
    }
}

void PointerRouter::pointerDown(int pointerId, Vector2 position) {
    PointerEventData& data = pointers_[pointerId];
    GameObject* hit = raycast(position);
    data.pointerId = pointerId;
    // Taken before position is overwritten, since it needs the previous one.
    data.delta = position - data.position;
    data.position = position;
    data.pressPosition = position;
    data.pointerCurrentRaycast = Ref<GameObject>(hit);
    data.eligibleForClick = true;
    data.dragging = false;
    data.pressed = true;
    updateHover(data, hit);

    // A press elsewhere takes the selection from a focused text field.
    if (selected_.get() && !isAncestorOrSelf(selected_.get(), hit)) setSelected(nullptr);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    note("down", pressed);
    // An object that handles clicks but not downs must still become the press object, or pointerUp
    // would have nothing to click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    data.rawPointerPress = Ref<GameObject>(hit);
    data.pointerPress = Ref<GameObject>(pressed);
    // Looked up separately from the press, so a button inside a draggable list can take the press
    // while the list stands ready for the drag.
    data.pointerDrag = Ref<GameObject>(ExecuteEvents::GetEventHandler<IDragHandler>(hit));
}

void PointerRouter::pointerMove(int pointerId, Vector2 position) {
    PointerEventData& data = pointers_[pointerId];
    data.pointerId = pointerId;
    data.delta = position - data.position;
    data.position = position;
    // Pointers other than 0 have no hover without a press, so their idle moves skip the raycast.
    if (pointerId == 0 || data.pressed) {
        GameObject* hit = raycast(position);
        data.pointerCurrentRaycast = Ref<GameObject>(hit);
        if (pointerId == 0) updateHover(data, hit);
    }
    if (!data.pressed) return;
    GameObject* drag = data.pointerDrag.get();
    if (!drag) return;
    if (!data.dragging) {
        Vector2 moved = position - data.pressPosition;
        float threshold = static_cast<float>(dragThreshold());
        // Squares are compared to avoid a root: with a threshold of 10, a move of (6, 8) gives
        // 100, which is not below 100, so the drag begins.
        if (moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
        note("begin drag", drag);
        data.dragging = true;
        GameObject* press = data.pointerPress.get();
        // When the same object takes both press and drag, the press stays alive and a click can
        // still follow the drag.
        if (press && press != drag) {
            ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                      [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            data.eligibleForClick = false;
            // With the press object gone, pointerUp sends it no second up.
            data.pointerPress = nullptr;
            data.rawPointerPress = nullptr;
        }
    }
    ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
}

void PointerRouter::pointerUp(int pointerId, Vector2 position) {
    PointerEventData& data = pointers_[pointerId];
    // A release without a press, or a second release, does nothing.
    if (!data.pressed) return;
    // A release at a new position counts as a move first, so the drag object gets the last stretch
    // and a drag can even begin here.
    if (!(position == data.position)) pointerMove(pointerId, position);
    GameObject* hit = raycast(position);
    data.pointerCurrentRaycast = Ref<GameObject>(hit);
    GameObject* press = data.pointerPress.get();
    if (press) {
        ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        note("up", press);
    }
    // Searched upwards from the release point, so pressing a button's label and releasing on its
    // icon still clicks the button.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (press && press == clickHandler && data.eligibleForClick) {
        ExecuteEvents::Execute<IPointerClickHandler>(
            press, [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        note("click", press);
    }
    if (data.dragging) {
        if (GameObject* drag = data.pointerDrag.get()) {
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
            note("end drag", drag);
        }
    }
    // The press state is cleared only after the handlers have run, as they read it from data.
    // Position stays, for the next delta.
    data.pressed = false;
    data.dragging = false;
    data.eligibleForClick = false;
    data.pointerPress = nullptr;
    data.rawPointerPress = nullptr;
    data.pointerDrag = nullptr;
    // A finger leaves the screen: it is over nothing any more.
    if (pointerId != 0) updateHover(data, nullptr);
}

void PointerRouter::scroll(Vector2 position, Vector2 delta) {
    // The wheel belongs to the mouse, so it shares pointer 0's entry.
    PointerEventData& data = pointers_[0];
    data.position = position;
    data.scrollDelta = delta;
    GameObject* hit = raycast(position);
    GameObject* handler =
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(data); });
    note("scroll", handler);
    // Reset so that later events of this pointer do not carry an old wheel movement.
    data.scrollDelta = {};
}

}  // namespace platform
