/*
 * Finds interface objects by name or path, sends them pointer input and reads back what they show.
 * press checks the object in stages (active, on a canvas, on screen, reachable) and stops with a
 * reason at the first failure, before any event is sent. Events then go through the engine's
 * PointerRouter as pointer 0, and the router's trace becomes the result. Layout is rebuilt before
 * positions are read, so coordinates match the current state.
 */
#include "platform/ui/UiDriver.h"

#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ComponentCast.h"
#include "platform/ui/Display.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/InputState.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace platform {
namespace {

// Climbs from object to the root; a null object gives false.
bool isAncestorOrSelf(const GameObject& ancestor, const GameObject* object) {
    for (const GameObject* g = object; g; g = g->parent()) {
        if (g == &ancestor) return true;
    }
    return false;
}

// Depth first in sibling order; an active match wins over an inactive one found earlier.
GameObject* findByName(const std::vector<GameObject*>& level, std::string_view name, GameObject*& inactive) {
    for (GameObject* g : level) {
        if (g->name() == name) {
            if (g->activeInHierarchy()) return g;
            if (!inactive) inactive = g;
        }
        // Children are searched even below an inactive match, and inactive keeps the first such
        // match across the whole recursion.
        if (GameObject* found = findByName(g->children(), name, inactive)) return found;
    }
    return nullptr;
}

// Looks for the first path segment at every depth, not just among the roots, and leaves the rest
// to Transform::Find. An empty rest means the matched object itself, so "Popup/" finds the same
// object as a search for Popup. If the rest is not found below one match, the search goes on to
// later ones.
GameObject* findPathBelow(const std::vector<GameObject*>& level, std::string_view first,
                          std::string_view rest, GameObject*& inactive) {
    for (GameObject* g : level) {
        if (g->name() == first) {
            Transform* t = rest.empty() ? &g->transform() : g->transform().Find(rest);
            if (t) {
                if (t->gameObject().activeInHierarchy()) return &t->gameObject();
                if (!inactive) inactive = &t->gameObject();
            }
        }
        if (GameObject* found = findPathBelow(g->children(), first, rest, inactive)) return found;
    }
    return nullptr;
}

std::string fmtPoint(Vector2 p) {
    return fmt::format("({:.0f}, {:.0f})", p.x, p.y);
}

}  // namespace

UiDriver::UiDriver(Engine& engine) : engine_(engine) {}

GameObject* UiDriver::find(std::string_view pathOrName) const {
    GameObject* inactive = nullptr;
    GameObject* found = nullptr;
    std::size_t slash = pathOrName.find('/');
    if (slash == std::string_view::npos) {
        found = findByName(engine_.roots(), pathOrName, inactive);
    } else {
        found = findPathBelow(engine_.roots(), pathOrName.substr(0, slash), pathOrName.substr(slash + 1),
                              inactive);
    }
    // An inactive match is still returned when no active one exists, which lets press say what is
    // switched off.
    return found ? found : inactive;
}

// Sends one pointer step and reports what the router delivered. The trace is cleared first so that
// it holds this call's events alone, and the move comes first so that the pointer is already at
// the point when it goes down.
UiResult UiDriver::route(Vector2 at, bool down, bool up) {
    PointerRouter& router = engine_.service<PointerRouter>();
    router.clearTrace();
    router.pointerMove(0, at);
    if (down) router.pointerDown(0, at);
    if (up) router.pointerUp(0, at);
    UiResult r;
    r.delivered = router.trace();
    r.ok = !r.delivered.empty();
    if (!r.ok) r.why = "nothing took the pointer at " + fmtPoint(at);
    return r;
}

// Explains what stands between a press at this point and the object. With unreachable set, press
// sends nothing; with only why set, the press is still delivered but reported as failed; an empty
// result means the way is clear.
UiDriver::Obstacle UiDriver::obstacle(GameObject& object, Vector2 at) const {
    const PointerRouter& router = engine_.service<PointerRouter>();
    auto hits = router.raycastAll(at);
    CanvasGroup::Effect group = CanvasGroup::effectOn(object);
    // A hit on a descendant counts as reaching the object, for example a label inside a button.
    if (hits.empty() || !isAncestorOrSelf(object, hits.front().object)) {
        // Checked before the other reasons, because a group that lets rays through also explains
        // why something else, or nothing, was hit.
        if (!group.blocksRaycasts && group.blocker)
            return {true,
                    fmt::format("presses pass through {}: the CanvasGroup on {} does not block raycasts",
                                object.path(), group.blocker->gameObject().path())};
        if (hits.empty())
            return {true, fmt::format("{} has no raycast target at {}", object.path(), fmtPoint(at))};
        return {true, fmt::format("{} is covered by {}", object.path(), hits.front().object->path())};
    }
    GameObject* top = hits.front().object;
    // The search starts at the object actually hit and prefers a click handler; a handler for the
    // down event is the fallback.
    GameObject* handler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(top);
    if (!handler) handler = ExecuteEvents::GetEventHandler<IPointerDownHandler>(top);
    if (!handler) return {false, fmt::format("nothing handles presses on {}", object.path())};
    if (const auto* s = handler->GetComponent<Selectable>(); s && !s->IsInteractable()) {
        // The widget's own flag is blamed first; only when that is on does the cause lie with a
        // canvas group.
        if (!s->interactable()) return {false, fmt::format("{} is not interactable", handler->path())};
        CanvasGroup::Effect e = CanvasGroup::effectOn(*handler);
        return {false, fmt::format("{} is not interactable: the CanvasGroup on {} says so", handler->path(),
                                   e.blocker ? e.blocker->gameObject().path() : std::string("a parent"))};
    }
    return {};
}

UiResult UiDriver::press(std::string_view pathOrName) {
    GameObject* object = find(pathOrName);
    if (!object) return {false, fmt::format("no object \"{}\"", pathOrName), {}};
    return press(*object);
}

UiResult UiDriver::press(GameObject& object) {
    if (!object.activeInHierarchy()) {
        const GameObject* off = nullptr;
        for (const GameObject* g = &object; g; g = g->parent()) {
            // Overwritten on the way up, so the outermost switched-off object is named: if Popup
            // and its child Frame are both off, the message blames Popup.
            if (!g->activeSelf()) off = g;
        }
        return {false,
                fmt::format("{} is inactive: {} is switched off", object.path(), off ? off->path() : "?"),
                {}};
    }
    auto* rt = componentCast<RectTransform>(&object.transform());
    if (!rt) return {false, fmt::format("{} is not an interface object", object.path()), {}};
    const Canvas* canvas = object.GetComponentInParent<Canvas>();
    if (!canvas || !canvas->enabled())
        return {false, fmt::format("{} is not on a canvas", object.path()), {}};
    // Pending layout changes could still move the rectangle, so they are settled before its centre
    // is taken.
    LayoutRebuilder::rebuildAll(engine_);
    Vector2 at = rt->worldRect().center();
    const Display& display = engine_.service<Display>();
    // The limits are inclusive: on a display 1280 wide, x = 1280 still counts as on screen.
    if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(display.width()) ||
        at.y > static_cast<float>(display.height()))
        return {false, fmt::format("{} is off screen at {}", object.path(), fmtPoint(at)), {}};
    // A press that cannot reach the object is not delivered to whatever is there instead.
    Obstacle in = obstacle(object, at);
    if (in.unreachable) return {false, in.why, {}};
    UiResult r = route(at, true, true);
    // The press was delivered, but to something that cannot act on it, so the trace is kept while
    // the result turns into a failure.
    if (!in.why.empty()) {
        r.ok = false;
        r.why = in.why;
    }
    return r;
}

UiResult UiDriver::pointerDown(Vector2 at) {
    return route(at, true, false);
}

UiResult UiDriver::pointerUp(Vector2 at) {
    return route(at, false, true);
}

UiResult UiDriver::pointerMove(Vector2 at) {
    return route(at, false, false);
}

UiResult UiDriver::drag(Vector2 from, Vector2 to, int steps) {
    PointerRouter& router = engine_.service<PointerRouter>();
    router.clearTrace();
    router.pointerMove(0, from);
    router.pointerDown(0, from);
    // At least one step, which also keeps the division below away from zero.
    steps = std::max(steps, 1);
    for (int i = 1; i <= steps; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(steps);
        // From x = 0 to x = 100 in 4 steps the moves go to 25, 50, 75 and 100, so the pointer has
        // arrived before it is released.
        router.pointerMove(0, from + (to - from) * t);
    }
    router.pointerUp(0, to);
    UiResult r;
    r.delivered = router.trace();
    r.ok = !r.delivered.empty();
    if (!r.ok) r.why = "nothing took the drag from " + fmtPoint(from);
    return r;
}

UiResult UiDriver::drag(std::string_view pathOrName, Vector2 offset, int steps) {
    auto centre = screenCenter(pathOrName);
    if (!centre) return {false, fmt::format("no object \"{}\"", pathOrName), {}};
    // Unlike press, this does not check that the object can be reached; whatever lies at its
    // centre takes the drag.
    return drag(*centre, *centre + offset, steps);
}

UiResult UiDriver::type(std::string_view pathOrName, std::string_view text) {
    GameObject* object = find(pathOrName);
    if (!object) return {false, fmt::format("no object \"{}\"", pathOrName), {}};
    auto* field = object->GetComponent<InputField>();
    if (!field) return {false, fmt::format("{} is not a text field", object->path()), {}};
    UiResult r = press(*object);
    // A delivered press does not prove that the field took the focus, so that is tested
    // separately. The reason given by press is kept when there is one.
    if (!field->isFocused()) {
        if (r.why.empty()) r.why = fmt::format("{} did not take the focus", object->path());
        r.ok = false;
        return r;
    }
    field->typeText(text);
    // Ends the edit after the last character, so the field is not left focused.
    field->DeactivateInputField();
    return r;
}

void UiDriver::pressBack() {
    engine_.service<InputState>().queueKeyPress(KeyCode::Escape);
}

std::optional<std::string> UiDriver::text(std::string_view pathOrName) const {
    GameObject* object = find(pathOrName);
    if (!object) return std::nullopt;
    // The input field comes first, so its own content wins over a Text on the same object or on a
    // child.
    if (const auto* field = object->GetComponent<InputField>()) return field->text();
    if (const auto* t = object->GetComponent<Text>()) return t->visibleText();
    // Covers widgets whose label sits on a child, such as a button.
    if (const auto* t = object->GetComponentInChildren<Text>()) return t->visibleText();
    return std::nullopt;
}

std::optional<std::string> UiDriver::sprite(std::string_view pathOrName) const {
    GameObject* object = find(pathOrName);
    if (!object) return std::nullopt;
    if (const auto* image = object->GetComponent<Image>()) return image->sprite.name();
    return std::nullopt;
}

std::optional<Color> UiDriver::color(std::string_view pathOrName) const {
    GameObject* object = find(pathOrName);
    if (!object) return std::nullopt;
    // The colour field as set, without the tint or any canvas group's alpha.
    if (const auto* g = object->GetComponent<Graphic>()) return g->color;
    return std::nullopt;
}

bool UiDriver::isShown(std::string_view pathOrName) const {
    GameObject* object = find(pathOrName);
    if (!object || !object->activeInHierarchy()) return false;
    const Canvas* canvas = object->GetComponentInParent<Canvas>();
    if (!canvas || !canvas->enabled()) return false;
    if (CanvasGroup::effectOn(*object).alpha <= 0) return false;
    // Either alpha at zero hides the graphic: 1 * 0 is not above 0, as with the mark of a toggle
    // that is off. An object without a graphic counts as shown.
    if (const auto* g = object->GetComponent<Graphic>()) return g->enabled() && g->color.a * g->tint().a > 0;
    return true;
}

std::optional<Vector2> UiDriver::screenCenter(std::string_view pathOrName) const {
    GameObject* object = find(pathOrName);
    if (!object) return std::nullopt;
    auto* rt = componentCast<RectTransform>(&object->transform());
    if (!rt) return std::nullopt;
    LayoutRebuilder::rebuildAll(engine_);
    return rt->worldRect().center();
}

}  // namespace platform
