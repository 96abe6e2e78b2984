#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/DeferredCall.h"
#include "platform/engine/MethodArg.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineHandle.h"
#include "platform/engine/TypeInfo.h"

namespace platform {

class Engine;
class GameObject;
class Transform;
class RoutineTask;
template <class T>
class TypeBuilder;

// A name written in the code as a literal (a compile-time constant, so its text has static storage).
struct LiteralName {
    template <std::size_t N>
    consteval LiteralName(const char (&literal)[N]) : text(literal, N - 1) {}
    std::string_view text;
};

// Any other text a name may come in; a character array is taken for a literal.
template <class Name>
concept CopiedName =
    !std::is_array_v<std::remove_cvref_t<Name>> && std::is_convertible_v<const Name&, std::string_view>;

// Base of everything attached to a GameObject. The engine calls the hooks:
//   Awake       once, when the object is first active in the hierarchy (at once if it is active when
//               the component is added or the object instantiated)
//   OnEnable    every time the component becomes enabled on an object active in the hierarchy
//   OnDisable   every time that ends (the object or a parent deactivated, re-parented, destroyed, or the
//               component disabled)
//   Start       once, in the Start phase of a frame, before the component's first Update
//   Update, LateUpdate   every frame while enabled on an active object, in creation order
//   OnDestroy   when the object or component is destroyed at the end of the frame (if it ever woke)
//   OnApplicationFocus / OnApplicationPause / OnApplicationQuit   application events
// Within one object the components are called in the order they were added; across objects a change
// of activity is delivered parent first. A hook that throws is logged and the frame goes on.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    Engine& engine() const;
    // The object's name.
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    // The registry entry of this component's class (nullptr when the class was never registered).
    const TypeInfo* typeInfo() const { return type_; }

    // Forwarded to the object, for brevity in components (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;

    // Starts a routine owned by this component. Its first step runs inside this call, up to its first
    // wait; later steps run once per frame from the next frame on, after every Update. Refused (logged,
    // empty handle) while the object is inactive. `name` lets StopCoroutine(name) find it.
    RoutineHandle StartCoroutine(Routine routine, std::string name = {});
    // Starts the routine registered under `name` for this component's class; through virtual dispatch a
    // subclass's routine of the same name wins. Several routines of one name may run at once.
    RoutineHandle StartCoroutine(std::string_view name);
    RoutineHandle StartCoroutine(const char* name) { return StartCoroutine(std::string_view(name)); }
    // The same, for a routine looked up once with typeInfo()->findRoutine: a component that starts its
    // routines by the hundred a frame saves the lookup.
    RoutineHandle StartCoroutine(const TypeInfo::RoutineEntry& routine);
    // A routine that only waits for the next frame and then calls `call`, kept without a coroutine
    // frame: it takes its place in start order, counts as running until the call returns, stops by
    // name or handle and with its object as routines do, and is refused the same way while the object
    // is inactive (the call then never runs). The name is copied, except a literal (below).
    template <class F, CopiedName Name = std::string_view>
    RoutineHandle CallNextFrame(F call, const Name& name = {}) {
        return startCall(makeDeferredCall(std::move(call)), name, false);
    }
    // Calls come by the thousand a frame under names written in the code: the routine keeps a literal's
    // text, which lives as long as the program, without copying it.
    template <class F>
    RoutineHandle CallNextFrame(F call, LiteralName name) {
        return startCall(makeDeferredCall(std::move(call)), name.text, true);
    }
    // Stops every routine of this component started by that name.
    void StopCoroutine(std::string_view name);
    void StopCoroutine(const RoutineHandle& routine);
    void StopAllCoroutines();
    // Routines of this component that are still running.
    std::size_t runningRoutineCount() const { return routineCount_; }

    // Calls a method registered for this component's class by name. False (logged) when there is none.
    bool Invoke(std::string_view method, const MethodArg& argument = {});

    // Lets a component that idles its Update or LateUpdate (below) into those passes again, in its
    // place in creation order: woken during a pass, it runs in that pass if its turn is still to come.
    // Harmless on a component that does not idle.
    void wakeUpdates();

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // For a component whose Update or LateUpdate has nothing to do until something it watches changes:
    // that pass leaves it out from now on, until wakeUpdates() or until it is enabled again. Whatever
    // it watches must wake it at every change, so that no frame it would have acted in is missed.
    void idleUpdate();
    void idleLateUpdate();

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineRunner;

    RoutineHandle startCall(DeferredCall* call, std::string_view name, bool nameLives);

    // The defaults tell the engine that the class does not override them, so it stops calling them
    // on that class. Private, so that no override can call them as its base and be taken for one.
    virtual void Update();
    virtual void LateUpdate();

    // The flags first: with the class's virtual table pointer they are what a frame pass reads of
    // every component, so both are in one cache line.
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableDelivered_ = false;
    bool started_ = false;
    bool inStartQueue_ = false;
    bool destroyQueued_ = false;
    GameObject* gameObject_ = nullptr;
    const TypeInfo* type_ = nullptr;
    // The routines this component owns, in start order, linked through their tasks.
    RoutineTask* firstRoutine_ = nullptr;
    RoutineTask* lastRoutine_ = nullptr;
    std::size_t routineCount_ = 0;
    // Slots in the engine's creation-order lists: every component, and those Update and LateUpdate run on.
    std::size_t behaviourIndex_ = SIZE_MAX;
    std::size_t updateSlot_ = SIZE_MAX;
    std::size_t lateUpdateSlot_ = SIZE_MAX;
};

inline Routine TypeInfo::RoutineEntry::make(Component& component) const {
    return (component.*method)();
}

}  // namespace platform

// Component's templates need GameObject; including it here keeps Component.h enough for subclasses.
#include "platform/engine/GameObject.h"
