#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/BehaviourList.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/FrameTime.h"
#include "platform/engine/RandomStream.h"
#include "platform/engine/Ref.h"
#include "platform/engine/RoutineRunner.h"
#include "platform/engine/WallClock.h"
#include "platform/settings/Settings.h"

namespace platform {

class Component;
class GameObject;
class Resources;
class SceneManager;
class Template;
class Transform;

// How an engine starts.
struct EngineConfig {
    std::uint64_t seed = 0;
    int targetFrameRate = 60;
    // The date and time source; nullptr uses the machine's clock.
    const WallClock* clock = nullptr;
    // Where Resources and scenes are read from.
    std::filesystem::path assetsRoot;
    // Where the preference store and other player files live.
    std::filesystem::path dataDir;
    // The device's language as the user chose it (--lang), over the settings and the environment.
    std::optional<std::string> language;
    // The program's settings; when absent, <assetsRoot>/settings.json is read (nothing without assets).
    std::optional<Settings> settings;
};

// The world and its frame loop: owns every scene object, the frame clock, the random stream, the
// routines and the hooks other modules plug in. One thread. A frame (step) runs, in order:
//   1. FramePhase::Input and FramePhase::Network callbacks (platform events, HTTP completions)
//   2. Start of components that are new since the last Start phase (also those added during it)
//   3. Update of every started, enabled component on an active object, in creation order
//   4. FramePhase::Tweens
//   5. routines (of components and of the second scheduler) in start order
//   6. LateUpdate, in creation order, then FramePhase::AfterLate
//   7. end of frame: EndOfFrame waits, scene loads, unloading of unused assets, deferred destroys;
//      then FramePhase::FrameEnd
// The most recently constructed live engine is the current one, which the static facades (Time,
// Random, Scheduler, Destroy, ...) use.
class Engine {
public:
    using Config = EngineConfig;

    Engine() : Engine(EngineConfig{}) {}
    explicit Engine(EngineConfig config);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; logs and throws std::logic_error when there is none.
    static Engine& current() {
        if (current_) return *current_;
        noCurrentEngine();
    }
    static Engine* tryCurrent() { return current_; }

    // Runs one frame that lasted `unscaledDelta` seconds.
    void step(double unscaledDelta);

    FrameTime& time() { return time_; }
    const FrameTime& time() const { return time_; }
    RandomStream& random() { return random_; }
    const WallClock& clock() const { return *clock_; }
    FrameHooks& hooks() { return hooks_; }
    RoutineRunner& routines() { return *routines_; }
    const Config& config() const { return config_; }
    Resources& resources() { return *resources_; }
    SceneManager& scenes() { return *scenes_; }
    // The settings the engine was started with (see EngineConfig::settings).
    const Settings& settings() const { return *settings_; }
    const std::filesystem::path& assetsRoot() const { return config_.assetsRoot; }
    const std::filesystem::path& dataDir() const { return config_.dataDir; }

    // A per-engine service of another module (tween runner, HTTP client, preference store, audio mixer):
    // made on first use as T(Engine&), destroyed with the engine after its objects, newest first. Finding
    // one is an index into a table, cheap enough for every call of a per-frame facade.
    template <class T>
    T& service();
    // The service if it has been made.
    template <class T>
    T* findService() const;

    // A new active root object.
    GameObject& createObject(std::string name);
    // Deferred to the end of the frame: children go with their parent. Repeated calls are harmless.
    void destroy(GameObject& object);
    void destroy(Component& component);

    // Root objects in sibling order (creation order unless moved).
    const std::vector<GameObject*>& roots() const { return roots_; }
    std::size_t objectCount() const { return objects_.size(); }
    // The first component that is a T on an active object (any object with includeInactive), in
    // creation order, skipping objects that are about to be destroyed. Transforms are not searched.
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const;

    // Application events: the components' hooks run first (active and enabled ones, in creation order),
    // then the listeners registered on hooks().
    void sendFocus(bool hasFocus);
    void sendPause(bool paused);
    // Delivers the quit event (once) and marks the engine as quitting; drivers stop after the frame.
    void quit();
    // Asks the driver to stop after the current frame; it then calls quit().
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool quitDelivered() const { return quitDelivered_; }

private:
    friend class GameObject;
    friend class Component;
    friend class ObjectBuilder;
    friend class SceneManager;

    [[noreturn]] static void noCurrentEngine();
    // Each service class's index in serviceSlots_, the same in every engine.
    template <class T>
    static std::size_t serviceSlot() {
        static const std::size_t slot = newServiceSlot();
        return slot;
    }
    static std::size_t newServiceSlot();
    void addService(std::size_t slot, void* object, void (*destroy)(void*));

    GameObject& makeObject(std::string name, bool building);

    void registerBehaviour(Component& c);
    // Every delivery of OnEnable is followed by this call: it queues a new component's Start and lets
    // a started one run its frame hooks again.
    void queueStart(Component& c);
    void markReady(Component& c);
    void runStarts();
    // The hook is a constant, so that each call is a plain virtual call.
    template <void (Component::*hook)()>
    void runUpdates(BehaviourList& list, const char* hookName);
    template <void (Component::*hook)()>
    [[gnu::always_inline]] inline void runUpdate(BehaviourList& list, Component* c, std::size_t slot,
                                                 const char* hookName);
    void processDestroys();
    void destroyObjectNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void deleteTree(GameObject& object);
    void forgetComponent(Component& c);
    void compactBehaviours();
    static inline Engine* current_ = nullptr;  // the most recently constructed live engine

    // Runs one hook; a throwing hook is logged and the frame goes on.
    template <class Fn>
    void callHook(Component& c, const char* hookName, Fn&& call) {
        try {
            call();
        } catch (const std::exception& e) {
            reportHookFailure(c, hookName, e.what());
        }
    }
    void reportHookFailure(Component& c, const char* hookName, const char* what);
    // Delivers an application event to every enabled component on an active object, in creation order.
    void broadcast(const char* hookName, void (*deliver)(Component&, bool), bool value);

    Config config_;
    std::unique_ptr<WallClock> ownClock_;
    const WallClock* clock_;
    FrameTime time_;
    RandomStream random_;
    FrameHooks hooks_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<SceneManager> scenes_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<GameObject*> roots_;
    BehaviourList behaviours_;  // every component
    BehaviourList updates_;     // those whose class may override Update
    BehaviourList lateUpdates_;
    std::vector<Component*> startQueue_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    struct Service {
        std::size_t slot;
        std::unique_ptr<void, void (*)(void*)> object;
    };
    std::vector<Service> services_;  // in the order they were made
    std::vector<void*> serviceSlots_;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
};

}  // namespace platform

#include "platform/engine/GameObject.h"

namespace platform {

template <class T>
T& Engine::service() {
    if (T* known = findService<T>()) return *known;
    T* made = new T(*this);
    addService(serviceSlot<T>(), made, [](void* p) { delete static_cast<T*>(p); });
    return *made;
}

template <class T>
T* Engine::findService() const {
    const std::size_t slot = serviceSlot<T>();
    return slot < serviceSlots_.size() ? static_cast<T*>(serviceSlots_[slot]) : nullptr;
}

template <class T>
T* Engine::findObjectOfType(bool includeInactive) const {
    for (Component* c : behaviours_.items()) {
        if (!c) continue;
        if (auto* match = dynamic_cast<T*>(c)) {
            const GameObject& g = c->gameObject();
            if ((includeInactive || g.activeInHierarchy()) && !g.pendingDestroy()) return match;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> Engine::findObjectsOfType(bool includeInactive) const {
    std::vector<T*> result;
    for (Component* c : behaviours_.items()) {
        if (!c) continue;
        if (auto* match = dynamic_cast<T*>(c)) {
            const GameObject& g = c->gameObject();
            if ((includeInactive || g.activeInHierarchy()) && !g.pendingDestroy()) result.push_back(match);
        }
    }
    return result;
}

}  // namespace platform
