#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RaycastHit.h"

namespace platform {

class Engine;
class GameObject;

// Routes pointer events to the interface: a press goes to the topmost raycast target under the pointer
// (last in draw order, inside its masks, not under a canvas group that lets presses through) and bubbles
// up its parents to the first handler. A click is delivered on release when the release is over the
// object that took the press and no drag took the pointer over; a drag begins once the pointer has
// moved the drag threshold from its press, and a drag handler other than the pressed object cancels the
// press. Pointer 0 is the mouse: it also sends enter and exit as it moves without a press.
class PointerRouter {
public:
    explicit PointerRouter(Engine& engine) : engine_(engine) {}

    void pointerDown(int pointerId, Vector2 position);
    void pointerMove(int pointerId, Vector2 position);
    void pointerUp(int pointerId, Vector2 position);
    void scroll(Vector2 position, Vector2 delta);

    // Raycast targets under the point, topmost first.
    std::vector<RaycastHit> raycastAll(Vector2 position) const;
    GameObject* raycast(Vector2 position) const;

    GameObject* selected() const { return selected_.get(); }
    // Tells the previously selected object it lost the selection.
    void setSelected(GameObject* object);
    int dragThreshold() const;
    const PointerEventData* pointer(int pointerId) const;

    // Events delivered since the last clearTrace, as "click UIRoot/Frame/YesButton", for the UI driver.
    const std::vector<std::string>& trace() const { return trace_; }
    void clearTrace() { trace_.clear(); }

private:
    void updateHover(PointerEventData& data, GameObject* now);
    void note(const char* event, GameObject* target);

    Engine& engine_;
    std::map<int, PointerEventData> pointers_;
    Ref<GameObject> selected_;
    std::vector<std::string> trace_;
};

}  // namespace platform
