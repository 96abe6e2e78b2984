#include "platform/engine/Engine.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <stdexcept>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/SystemWallClock.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {
namespace {

// How many list slots ahead of the component it calls a frame pass asks memory for.
constexpr std::size_t kAhead = 16;
// Up to this many components stay in the cache from one frame to the next, so a pass asks for none.
constexpr std::size_t kShortPass = 256;

std::vector<Engine*>& liveEngines() {
    static std::vector<Engine*> engines;
    return engines;
}

// The settings given, else the assets' settings.json read tolerantly: a broken file is logged and the
// engine starts with fallbacks for every key.
Settings startSettings(const EngineConfig& config) {
    if (config.settings) return *config.settings;
    if (config.assetsRoot.empty()) return Settings();
    std::string error;
    if (auto loaded = Settings::load({config.assetsRoot / "settings.json", std::nullopt}, error))
        return *loaded;
    spdlog::warn("engine: {}", error);
    return Settings();
}

}  // namespace

Engine::Engine(Config config)
    : config_(std::move(config)),
      ownClock_(config_.clock ? nullptr : std::make_unique<SystemWallClock>()),
      clock_(config_.clock ? config_.clock : ownClock_.get()),
      random_(config_.seed),
      routines_(std::make_unique<RoutineRunner>(time_)),
      settings_(std::make_unique<Settings>(startSettings(config_))),
      resources_(std::make_unique<Resources>(config_.assetsRoot)),
      scenes_(std::make_unique<SceneManager>(*this)),
      behaviours_(&Component::behaviourIndex_),
      updates_(&Component::updateSlot_),
      lateUpdates_(&Component::lateUpdateSlot_) {
    time_.setTargetFrameRate(config_.targetFrameRate);
    liveEngines().push_back(this);
    current_ = this;
    Time::current_ = &time_;
}

Engine::~Engine() {
    // Everything goes the normal way (OnDisable, OnDestroy), so modules can let go of what they hold.
    while (!roots_.empty()) destroyObjectNow(*roots_.back());
    while (!services_.empty()) {
        // Unlisted first, so a service going away finds neither itself nor those made after it.
        Service last = std::move(services_.back());
        services_.pop_back();
        serviceSlots_[last.slot] = nullptr;
    }
    routines_.reset();
    std::erase(liveEngines(), this);
    current_ = liveEngines().empty() ? nullptr : liveEngines().back();
    Time::current_ = current_ ? &current_->time_ : nullptr;
}

void Engine::noCurrentEngine() {
    spdlog::error("no engine is running");
    throw std::logic_error("no engine is running");
}

std::size_t Engine::newServiceSlot() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void Engine::addService(std::size_t slot, void* object, void (*destroy)(void*)) {
    services_.push_back({slot, {object, destroy}});
    if (serviceSlots_.size() <= slot) serviceSlots_.resize(slot + 1, nullptr);
    serviceSlots_[slot] = object;
}

void Engine::reportHookFailure(Component& c, const char* hookName, const char* what) {
    spdlog::error("{} of {} on {} failed: {}", hookName, c.typeInfo() ? c.typeInfo()->name() : "component",
                  c.gameObject().path(), what);
}

void Engine::step(double unscaledDelta) {
    time_.beginFrame(unscaledDelta);
    hooks_.run(FramePhase::Input);
    hooks_.run(FramePhase::Network);
    runStarts();
    runUpdates<&Component::Update>(updates_, "Update");
    hooks_.run(FramePhase::Tweens);
    routines_->resumeFrame();
    runUpdates<&Component::LateUpdate>(lateUpdates_, "LateUpdate");
    hooks_.run(FramePhase::AfterLate);
    routines_->resumeEndOfFrame();
    scenes_->endOfFrame();
    resources_->endOfFrame();
    processDestroys();
    compactBehaviours();
    hooks_.run(FramePhase::FrameEnd);
}

GameObject& Engine::createObject(std::string name) {
    return makeObject(std::move(name), false);
}

GameObject& Engine::makeObject(std::string name, bool building) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject& g = *object;
    g.building_ = building;
    g.storageIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    roots_.push_back(&g);
    g.refreshActivity();
    return g;
}

void Engine::registerBehaviour(Component& c) {
    behaviours_.add(c);
    updates_.add(c);
    lateUpdates_.add(c);
}

void Engine::queueStart(Component& c) {
    // Called after every enable delivery: a started component may run again.
    if (c.started_) {
        if (c.enableDelivered_) markReady(c);
        return;
    }
    if (c.inStartQueue_) return;
    c.inStartQueue_ = true;
    startQueue_.push_back(&c);
}

void Engine::runStarts() {
    // Components queued while this runs (made by another Start) start in the same pass.
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c) continue;
        startQueue_[i] = nullptr;
        c->inStartQueue_ = false;
        if (c->started_ || !c->enableDelivered_) continue;
        c->started_ = true;
        markReady(*c);
        callHook(*c, "Start", [c] { c->Start(); });
    }
    startQueue_.clear();
}

template <void (Component::*hook)()>
void Engine::runUpdates(BehaviourList& list, const char* hookName) {
    // Components added during the pass have not started, so they are skipped until the next frame.
    const std::size_t n = list.size();
    // Valid for as long as the marks stay as they are, which the loop checks after each call.
    const std::vector<BehaviourList::Marked>* marks = list.steadyMarks();
    if (!marks) {
        runMarked<hook>(list, 0, n, hookName);
        return;
    }
    const BehaviourList::Marked* const begin = marks->data();
    const BehaviourList::Marked* const end = begin + marks->size();
    const std::uint64_t changes = list.changes();
    // The loop twice, so that a short pass tests nothing more per component than it must.
    auto walk = [&]<bool longPass>() {
        for (const BehaviourList::Marked* at = begin; at != end; ++at) {
            // In a long pass, ask for one a few places ahead: its first line holds the virtual table
            // pointer and the flags; the hook mostly reads the fields of its own class, which start in
            // the next.
            if constexpr (longPass) {
                const Component* ahead =
                    (end - at > static_cast<std::ptrdiff_t>(kAhead) ? at + kAhead : end - 1)->component;
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
            }
            runUpdate<hook>(list, at->component, at->slot, hookName);
            if (list.changes() != changes) [[unlikely]] {
                // The marks changed meanwhile, maybe ahead of this one: they alone say who is left.
                runMarked<hook>(list, at->slot + 1, n, hookName);
                return;
            }
        }
    };
    if (marks->size() > kShortPass) {
        walk.template operator()<true>();
    } else {
        walk.template operator()<false>();
    }
}

template <void (Component::*hook)()>
void Engine::runMarked(BehaviourList& list, std::size_t from, std::size_t n, const char* hookName) {
    for (std::size_t i = list.nextReady(from, n); i < n; i = list.nextReady(i + 1, n)) {
        // Components lie all over the heap: ask for one a few slots ahead while this one runs.
        if (i + kAhead < n) {
            if (const Component* ahead = list[i + kAhead]) {
                __builtin_prefetch(ahead);
                __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
            }
        }
        runUpdate<hook>(list, list[i], i, hookName);
    }
}

template <void (Component::*hook)()>
void Engine::runUpdate(BehaviourList& list, Component* c, std::size_t slot, const char* hookName) {
    // Marked components are started; a disabled one stays unmarked until it is enabled again.
    if (!c->enableDelivered_) {
        list.unmark(slot);
        return;
    }
    callHook(*c, hookName, [c] { (c->*hook)(); });
}

void Engine::markReady(Component& c) {
    updates_.markReady(c);
    lateUpdates_.markReady(c);
}

void Engine::destroy(GameObject& object) {
    if (object.destroyQueued_) return;
    object.destroyQueued_ = true;
    destroyObjects_.emplace_back(&object);
}

void Engine::destroy(Component& component) {
    if (&component == component.gameObject_->transform_) {
        spdlog::error("the transform of {} cannot be destroyed; destroy the object instead",
                      component.gameObject().path());
        return;
    }
    if (component.destroyQueued_) return;
    component.destroyQueued_ = true;
    destroyComponents_.emplace_back(&component);
}

void Engine::processDestroys() {
    // Hooks of the dying may destroy more; those go in the same end of frame.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& c : components) {
            if (Component* live = c.get()) destroyComponentNow(*live);
        }
        auto objects = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& g : objects) {
            if (GameObject* live = g.get()) destroyObjectNow(*live);
        }
    }
}

void Engine::destroyObjectNow(GameObject& object) {
    Ref<GameObject> self(&object);
    std::vector<GameObject*> tree{&object};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        tree[i]->destroying_ = true;
        for (GameObject* child : tree[i]->children_) tree.push_back(child);
    }
    object.refreshActivity();
    for (GameObject* g : tree) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            routines_->stopOwned(*c);
            if (c->awoken_) {
                c->awoken_ = false;
                callHook(*c, "OnDestroy", [c] { c->OnDestroy(); });
            }
        }
    }
    if (!self) return;
    object.setParentRaw(nullptr);
    std::erase(roots_, &object);
    deleteTree(object);
}

void Engine::deleteTree(GameObject& object) {
    // Children first; every handle dies before any destructor runs, so destructors see no half-dead Refs.
    std::vector<GameObject*> tree{&object};
    for (std::size_t i = 0; i < tree.size(); ++i) {
        for (GameObject* child : tree[i]->children_) tree.push_back(child);
    }
    for (GameObject* g : tree) {
        for (auto& c : g->components_) forgetComponent(*c);
        g->releaseHandle();
    }
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        GameObject* g = *it;
        std::size_t index = g->storageIndex_;
        std::unique_ptr<GameObject> owned = std::move(objects_[index]);
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->storageIndex_ = index;
        }
        objects_.pop_back();
        owned->children_.clear();
        owned.reset();
    }
}

void Engine::forgetComponent(Component& c) {
    routines_->stopOwned(c);
    behaviours_.remove(c);
    updates_.remove(c);
    lateUpdates_.remove(c);
    if (c.inStartQueue_)
        std::replace(startQueue_.begin(), startQueue_.end(), &c, static_cast<Component*>(nullptr));
    c.inStartQueue_ = false;
    c.releaseHandle();
}

void Engine::destroyComponentNow(Component& c) {
    Ref<Component> self(&c);
    if (c.enableDelivered_) {
        c.enableDelivered_ = false;
        callHook(c, "OnDisable", [&c] { c.OnDisable(); });
    }
    if (!self) return;
    routines_->stopOwned(c);
    if (c.awoken_) {
        c.awoken_ = false;
        callHook(c, "OnDestroy", [&c] { c.OnDestroy(); });
    }
    if (!self) return;
    GameObject& g = c.gameObject();
    forgetComponent(c);
    auto it =
        std::find_if(g.components_.begin(), g.components_.end(), [&](auto& p) { return p.get() == &c; });
    if (it != g.components_.end()) g.components_.erase(it);
}

void Engine::compactBehaviours() {
    behaviours_.compact();
    updates_.compact();
    lateUpdates_.compact();
}

void Engine::broadcast(const char* hookName, void (*deliver)(Component&, bool), bool value) {
    // By index: a hook may add components, which then hear of the next event.
    for (std::size_t i = 0, n = behaviours_.size(); i < n; ++i) {
        Component* c = behaviours_[i];
        if (c && c->enableDelivered_) callHook(*c, hookName, [=] { deliver(*c, value); });
    }
}

void Engine::sendFocus(bool hasFocus) {
    broadcast(
        "OnApplicationFocus", [](Component& c, bool v) { c.OnApplicationFocus(v); }, hasFocus);
    hooks_.sendFocus(hasFocus);
}

void Engine::sendPause(bool paused) {
    broadcast(
        "OnApplicationPause", [](Component& c, bool v) { c.OnApplicationPause(v); }, paused);
    hooks_.sendPause(paused);
}

void Engine::quit() {
    if (quitDelivered_) return;
    quitDelivered_ = true;
    quitRequested_ = true;
    broadcast(
        "OnApplicationQuit", [](Component& c, bool) { c.OnApplicationQuit(); }, false);
    hooks_.sendQuit();
}

}  // namespace platform
